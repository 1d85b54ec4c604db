#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/body/vehicle_type.h"

namespace game::city {
class DriverStatus;
}

namespace game::vehicles {

class VehicleStatus;

// The drivable vehicle on a vehicle's root object. (So far: its kind, its body, its damageable
// part and its driver.)
class DrivableVehicle : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The vehicle's kind.
    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    // The vehicle's rigid body, looked up on its object on first use and kept.
    engine::Rigidbody* MainRigidbody() {
        if (!mainRigidbody) mainRigidbody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
        return mainRigidbody.Get();
    }
    // The vehicle's damageable part, looked up in its children once; may be none.
    VehicleStatus* GetVehicleStatus();

    // The hit box of whoever drives it, or none.
    engine::Ref<city::DriverStatus> CurrentDriver;

private:
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<VehicleStatus> vehicleStatus;
    bool statusLookedUp = false;
};

}  // namespace game::vehicles
