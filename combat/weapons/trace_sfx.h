#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class ParticleSystem;
}

namespace game::combat {

// A tracer streak: every particle system below it fires one particle.
class TraceSFX : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Moves to pos, faces direction and emits one particle from each emitter.
    void Emit(engine::Vector3 pos, engine::Vector3 direction);

    std::vector<engine::Ref<engine::ParticleSystem>> emmiters;

protected:
    void Awake() override;
};

}  // namespace game::combat
