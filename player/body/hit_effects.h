#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/particle_system.h"

namespace game::player {

// A hit effect placed where a hit lands.
class BaseHitEffect : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Emits at the position.
    virtual void Emit(engine::Vector3 pos) = 0;

    std::vector<engine::Ref<engine::ParticleSystem>> emmiters;
};

// The blood splash of hits on living bodies.
class BloodHitEffect : public BaseHitEffect {
public:
    using BaseHitEffect::BaseHitEffect;
    ~BloodHitEffect() override;

    static BloodHitEffect* Instance() { return instance_; }
    // Moves to pos and emits countEmit particles from each of m_Particles.
    void Emit(engine::Vector3 pos) override;

    std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
    int countEmit = 1;

protected:
    void Awake() override { instance_ = this; }

private:
    static inline BloodHitEffect* instance_ = nullptr;
};

// The sparks of hits on metal.
class SparksHitEffect : public BaseHitEffect {
public:
    using BaseHitEffect::BaseHitEffect;
    ~SparksHitEffect() override;

    static SparksHitEffect* Instance() { return instance_; }
    // Moves to pos and emits countEmit particles from each of m_Particles.
    void Emit(engine::Vector3 pos) override;

    std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
    int countEmit = 1;

protected:
    void Awake() override { instance_ = this; }

private:
    static inline SparksHitEffect* instance_ = nullptr;
};

// A weapon's muzzle flash: every particle system below it fires one particle.
class GunSFX : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Moves to pos, faces direction and emits one particle from each emitter.
    void Emit(engine::Vector3 pos, engine::Vector3 direction);

    std::vector<engine::Ref<engine::ParticleSystem>> emmiters;

protected:
    void Awake() override;
};

}  // namespace game::player
