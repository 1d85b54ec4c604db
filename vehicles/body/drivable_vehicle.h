#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/body/vehicle_type.h"

namespace engine {
class NavMeshObstacle;
}

namespace game::city {
class DriverStatus;
}

namespace game::vehicles {

class DummyDriver;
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

    // A carving navigation obstacle of the box collider's size and centre, unless it has one;
    // true when it added one.
    bool AddObstacle();
    void RemoveObstacle();
    // True unless the vehicle's damageable part is armoured.
    bool DriverIsVulnerable();

    // The hit box of whoever drives it, or none.
    engine::Ref<city::DriverStatus> CurrentDriver;

    // Brake torque 10 on every wheel collider of the vehicle.
    void StopVehicle();
    // The seated passenger model, or none.
    engine::Ref<vehicles::DummyDriver> DummyDriver;

private:
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<VehicleStatus> vehicleStatus;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    bool statusLookedUp = false;
};

}  // namespace game::vehicles
