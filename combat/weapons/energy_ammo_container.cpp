#include "combat/weapons/energy_ammo_container.h"

#include <cmath>

#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::combat {

void EnergyAmmoContainer::Awake() {
    if (!IsPlayer) return;
    if (player::PlayerManager* players = player::PlayerManager::Instance()) stamina = players->Player;
}

void EnergyAmmoContainer::Start() {
    // Made with the city, it may wake before the hero's manager has found the hero.
    if (IsPlayer && !stamina) Awake();
}

int32_t EnergyAmmoContainer::GetAmmoCount() const {
    const player::Player* body = stamina.Get();
    if (!IsPlayer || body == nullptr) return ammoCount;
    return static_cast<int32_t>(std::floor(body->stats.stamina.Current));
}

}  // namespace game::combat
