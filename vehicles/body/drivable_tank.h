#pragma once

#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

// The tank kind of drivable vehicle.
class DrivableTank : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
};

}  // namespace game::vehicles
