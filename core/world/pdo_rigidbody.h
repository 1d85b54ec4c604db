#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game::core {

// A prop's body wrapper.
struct PDORigidbody {
    engine::Ref<engine::Rigidbody> controlledBody;

    engine::Rigidbody* ControlledBody() const { return controlledBody.Get(); }
    // Gives the body its mass and makes it kinematic (standing at its pose).
    void Setup(int mass) {
        if (engine::Rigidbody* body = controlledBody.Get()) {
            body->SetMass(static_cast<float>(mass));
            body->SetIsKinematic(true);
        }
    }
    // Kinematic when state is true (nothing in the game calls it).
    void SetSimulation(bool state) {
        if (engine::Rigidbody* body = controlledBody.Get(); body != nullptr && state) body->SetIsKinematic(true);
    }
};

}  // namespace game::core
