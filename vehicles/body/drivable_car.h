#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "vehicles/body/drivable_vehicle.h"

namespace engine {
class WheelCollider;
}

namespace game::vehicles {

// The car kind of drivable vehicle. (So far its wheels, which a kick, a rope yank or a skill
// releases from their brakes.)
class DrivableCar : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Car; }

    std::vector<engine::Ref<engine::WheelCollider>> wheels;
};

}  // namespace game::vehicles
