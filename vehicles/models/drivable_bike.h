#pragma once

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

// The bicycle kind of drivable vehicle: it carries its own driver skeleton and animator, which
// the rider's bones follow while riding. (The riding model comes with the bicycles.)
class DrivableBike : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }

    // The driver skeleton ("metarig") and its animation state machine.
    engine::Ref<engine::Transform> metarig;
    engine::Ref<engine::Animator> animator;
};

}  // namespace game::vehicles
