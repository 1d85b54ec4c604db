#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/body/vehicle_type.h"

namespace game::vehicles {

// The drivable vehicle on a vehicle's root object. (So far: its kind and its body.)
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

private:
    engine::Ref<engine::Rigidbody> mainRigidbody;
};

}  // namespace game::vehicles
