#pragma once

#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

// The helicopter kind of drivable vehicle. (So far its kind and whether it stands on the
// ground; the flight model comes with the helicopters.)
class DrivableHelicopter : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    // Without a pilot brain it stands; with one, its ground contact decides.
    bool IsGrounded() const { return !controller || OnGround; }
};

}  // namespace game::vehicles
