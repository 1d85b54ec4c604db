#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class BoxCollider;
}

namespace game::vehicles {

class DrivableVehicle;

// Marks a vehicle's main box collider, so that triggers touched by that collider know which
// vehicle it belongs to.
class VehicleSource : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The box collider of this object, looked up on first read.
    engine::BoxCollider* SourceCollider();
    // The vehicle among the parents, looked up on first read (the vehicle also sets it).
    DrivableVehicle* RootVehicle();

    engine::Ref<engine::BoxCollider> sourceCollider;
    engine::Ref<DrivableVehicle> owner;
};

}  // namespace game::vehicles
