#pragma once

#include "engine/core/ref.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

// The tank kind of drivable vehicle.
class DrivableTank : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }

    // The turret (with its own rigid body and hinge joint to the hull), the barrel pitched on
    // it, and the muzzle where a launcher sits.
    engine::Ref<engine::GameObject> Tower;
    engine::Ref<engine::GameObject> MainGun;
    engine::Ref<engine::GameObject> MainGunOut;
};

}  // namespace game::vehicles
