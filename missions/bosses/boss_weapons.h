#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/scenes/prefabs.h"

namespace game::missions {

class BossManager;

// One attack of a boss: the clip that plays it and the shot it fires at the clip's Action event.
class BossWeapon : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual void Shot(float damageMul, BossManager* manager) = 0;
    virtual bool IsReady() = 0;

    // Empty name: no clip, the weapon never attacks.
    engine::AnimationClip weaponAnimationClip{"", 0, false, {}};
    const engine::AudioClip* weaponShotClip = nullptr;
};

// A weapon that drops its shot at a point of the boss, then reloads.
class Smash : public BossWeapon {
public:
    using BossWeapon::BossWeapon;

    void Shot(float damageMul, BossManager* manager) override;
    bool IsReady() override;

    float reloadTime = 1;
    float lastShotTime = 0;
    engine::Ref<engine::Transform> m_ShotPosition;
    engine::Prefab m_ShotPrefab;
};

}  // namespace game::missions
