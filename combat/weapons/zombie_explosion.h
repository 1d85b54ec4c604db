#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game::core {
class Explosion;
}

namespace game::player {
class HitEntity;
}

namespace game::combat {

// On an exploding enemy: the blast, once until it is initialised again, then its own death.
class ZombieExplosion : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void Initialize() { isExplosed = false; }
    void TriggerExplode();
    bool IsExplosed() const { return isExplosed; }

    engine::Ref<player::HitEntity> owner;
    engine::Ref<core::Explosion> explosion;
    engine::Ref<engine::ParticleSystem> fx;
    float explosionDamage = 100;
    float explosionRanage = 5;
    float explosionForce = 1000;
    engine::Ref<engine::AudioSource> audioSource;

private:
    bool isExplosed = false;
};

}  // namespace game::combat
