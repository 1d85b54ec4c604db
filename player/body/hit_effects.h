#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace game::player {

// A hit effect placed where a hit lands. The particle emitters join with the render layer;
// until then an emission moves the effect and counts the particles it would emit.
class BaseHitEffect : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Emits at the position.
    virtual void Emit(engine::Vector3 pos) = 0;

    int countEmit = 1;
    // Particles emitted so far.
    int emitted = 0;
};

// The blood splash of hits on living bodies.
class BloodHitEffect : public BaseHitEffect {
public:
    using BaseHitEffect::BaseHitEffect;
    ~BloodHitEffect() override;

    static BloodHitEffect* Instance() { return instance_; }
    void Emit(engine::Vector3 pos) override;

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
    void Emit(engine::Vector3 pos) override;

protected:
    void Awake() override { instance_ = this; }

private:
    static inline SparksHitEffect* instance_ = nullptr;
};

}  // namespace game::player
