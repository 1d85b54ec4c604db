/*
 * Feeds a gun from its player's stamina: the shot count is derived from stamina on every query,
 * and firing takes stamina away. Without a player the stored cartridge count serves instead.
 */
#include "combat/weapons/energy_ammo_ranged_weapon.h"

#include <cmath>

#include "engine/time/time.h"
#include "player/body/player.h"

namespace game::combat {

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    if (const player::Player* body = player.Get()) {
        // Only whole shots count: stamina 25 at 10 per shot gives 2, and 9 gives 0.
        return static_cast<int>(std::floor(body->stats.stamina.Current / EnergyPerShot));
    }
    return ammoInCartridgeCount;
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = engine::Time::ScaledTime();
    // The order decides the answer: a friend in the sights is reported even during cooldown, and
    // cooldown hides recharging.
    if (AimsAtFriend(true)) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (AmmoInCartridgeCount() > 0) return RangedAttackState::Shoot;
    return RangedAttackState::Idle;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    if (player::Player* body = player.Get(); amount < 0 && body != nullptr) {
        body->stats.stamina.Change(-EnergyPerShot);
    } else {
        ammoInCartridgeCount = ammoInCartridgeCount + amount;
    }
    if (AmmoChangedEvent) AmmoChangedEvent(*this);
}

}  // namespace game::combat
