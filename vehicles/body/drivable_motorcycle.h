#pragma once

#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

// The motorcycle kind of drivable vehicle; its seated rider is the vehicle's dummy driver.
class DrivableMotorcycle : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
};

}  // namespace game::vehicles
