#include "combat/weapons/ranged_weapon.h"

#include <algorithm>

#include "engine/time/time.h"

namespace game::combat {

RangedAttackState RangedWeapon::GetRangedAttackState() {
    LastGetStateTime = engine::Time::ScaledTime();
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (AmmoInCartridgeCount() > 0) return RangedAttackState::Shoot;
    CheckRecharge();
    return IsRecharging && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

void RangedWeapon::CheckRecharge() {
    if (!IsRecharging && (AmmoOutOfCartridgeCount > 0 || !IsFiniteAmmo) &&
        ammoInCartridgeCount < AmmoCartridgeCapacity) {
        StartRoutine(Recharge());
    }
}

engine::Routine RangedWeapon::Recharge() {
    IsRecharging = true;
    rechargeStartTime = engine::Time::ScaledTime();
    co_await engine::WaitForSeconds{RechargeDelay};
    RechargeFinish();
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        const int reserve = AmmoOutOfCartridgeCount;
        const int moved = reserve < 0 ? 0 : std::min(AmmoCartridgeCapacity - ammoInCartridgeCount, reserve);
        ammoInCartridgeCount += moved;
        AmmoOutOfCartridgeCount -= moved;
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
}

void RangedWeapon::OnDisable() {
    if (IsRecharging) RechargeFinish();
}

}  // namespace game::combat
