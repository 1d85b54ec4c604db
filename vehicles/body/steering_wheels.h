#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"

namespace game::vehicles {

// The list of a vehicle's steered wheel colliders, read by whoever drives it.
class SteeringWheels : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<engine::Ref<engine::WheelCollider>> Wheels;
};

}  // namespace game::vehicles
