/*
 * Fires a boss's smash: once the reload is over, the shot prefab is placed at the shot point and
 * its ShotWeapon gets the damage multiplier and the boss.
 */
#include "missions/bosses/boss_weapons.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "missions/bosses/boss_shots.h"

namespace game::missions {

bool Smash::IsReady() {
    return engine::Time::ScaledTime() > lastShotTime;
}

void Smash::Shot(float damageMul, BossManager* manager) {
    if (!IsReady()) return;
    // Holds the time the reload ends, not the time of the shot: fired at 10 with a reload of 1,
    // the weapon is ready after 11.
    lastShotTime = engine::Time::ScaledTime() + reloadTime;
    if (manager == nullptr) return;
    const engine::Vector3 at = m_ShotPosition ? m_ShotPosition->Position() : GetTransform().Position();
    engine::GameObject* shot = engine::Instantiate(m_ShotPrefab, at, engine::Identity(), &GetTransform().Root());
    if (shot == nullptr) return;
    if (auto* weapon = shot->GetComponent<ShotWeapon>())
        weapon->Init(damageMul, manager);
    else
        engine::Log::Warningf("Smash: the shot '{}' has no ShotWeapon", m_ShotPrefab.name);
}

}  // namespace game::missions
