#pragma once

#include "city/activities/treadmill_parameters.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game::city {

// A treadmill of the scene. Its pose queries are neutral; the rotation is the all-zero
// quaternion, as the stored scenes expect, not the identity.
class TreadmillObject : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Vector3 Position() const { return {0, 0, 0}; }
    engine::Vector3 RunPosition() const { return {0, 0, 0}; }
    engine::Quaternion RunRotation() const { return {0, 0, 0, 0}; }

    engine::Ref<engine::Transform> runPosition;
    TreadmillParameters parameters;
};

}  // namespace game::city
