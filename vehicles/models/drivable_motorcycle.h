#pragma once

#include "engine/core/ref.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

// The motorcycle kind of drivable vehicle. (So far its kind; the riding model comes with the
// motorcycles.) Its seated dummy rider is the vehicle's DummyDriver.
class DrivableMotorcycle : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
};

}  // namespace game::vehicles
