#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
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

// Emits count particles from each live system.
void EmitEach(const std::vector<engine::Ref<engine::ParticleSystem>>& systems, int count);

// The particle hit effects: moved to the hit and emitting countEmit particles from each of
// m_Particles. Each kind keeps its own single instance.
template <typename Kind>
class ParticleHitEffect : public BaseHitEffect {
public:
    using BaseHitEffect::BaseHitEffect;

    static Kind* Instance() { return engine::Instance<Kind>::Get(); }
    static Kind* InstanceOrNull() { return engine::Instance<Kind>::Get(); }
    static bool InstanceExists() { return engine::Instance<Kind>::Exists(); }
    void Emit(engine::Vector3 pos) override {
        GetTransform().SetPosition(pos);
        EmitEach(m_Particles, countEmit);
    }

    std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
    int countEmit = 1;

protected:
    void Awake() override { engine::Instance<Kind>::Claim(static_cast<Kind&>(*this)); }
};

// The blood splash of hits on living bodies.
class BloodHitEffect final : public ParticleHitEffect<BloodHitEffect> {
public:
    using ParticleHitEffect::ParticleHitEffect;
};

// The sparks of hits on metal.
class SparksHitEffect final : public ParticleHitEffect<SparksHitEffect> {
public:
    using ParticleHitEffect::ParticleHitEffect;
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
