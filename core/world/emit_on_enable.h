/*
 * Ties a particle system's emission to this component's enabled state, leaving the particle system
 * itself in place.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace game::core {

// Switches its particle system's emission on and off with itself.
class EmitOnEnable : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<engine::ParticleSystem> emitter;

protected:
    void Awake() override {
        // An emitter already assigned is kept; otherwise the one on the same object is used, and
        // with neither, SetEmission does nothing.
        if (!emitter) emitter.Reset(GetGameObject().GetComponent<engine::ParticleSystem>());
    }
    void OnEnable() override { SetEmission(true); }
    void OnDisable() override { SetEmission(false); }

private:
    void SetEmission(bool on) {
        if (engine::ParticleSystem* p = emitter.Get()) p->emission.enabled = on;
    }
};

}  // namespace game::core
