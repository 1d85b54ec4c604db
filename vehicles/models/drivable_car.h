#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

// The car kind of drivable vehicle. (So far its wheels, whose brakes a yank or a kick lets go;
// the driving model comes with the cars.)
class DrivableCar : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Car; }

    std::vector<engine::Ref<engine::WheelCollider>> wheels;
};

}  // namespace game::vehicles
