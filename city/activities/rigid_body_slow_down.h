#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::city {

// Keeps a loose child body with its main body: it never runs faster than MaxSpeed relative to
// it, and when it drifts past 1.5 times its rest distance from its parent it is put back at
// the rest distance on the same side.
class RigidBodySlowDown : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    float MaxSpeed = 3;
    engine::Ref<engine::Rigidbody> MainRigidbody;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Transform> parrantTransform;
    float StartDistanceToParant = 0;
    float distanceToParrant = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game::city
