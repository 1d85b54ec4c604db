#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::missions {

class BossAnimationController;
class BossManager;
class BossWeapon;

// The boss's weapons: an attack plays the weapon's clip, whose Action event fires it.
class BossShooting : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void Atack(int32_t weaponIndex);
    // Run by the clip's Action event.
    void ActionHandler();

    engine::Ref<BossAnimationController> m_AnimationController;
    engine::Ref<BossManager> manager;
    std::vector<engine::Ref<BossWeapon>> weapons;
    engine::Ref<engine::AudioSource> m_ShootingAudio;
    int32_t m_WeaponIndex = 0;

private:
    bool warnedMissingWeapon = false;
};

}  // namespace game::missions
