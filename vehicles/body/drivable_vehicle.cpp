#include "vehicles/body/drivable_vehicle.h"

#include "engine/physics/wheel_collider.h"
#include "vehicles/body/vehicle_status.h"

namespace game::vehicles {

VehicleStatus* DrivableVehicle::GetVehicleStatus() {
    if (!statusLookedUp) {
        statusLookedUp = true;
        vehicleStatus.Reset(GetGameObject().GetComponentInChildren<VehicleStatus>(true));
    }
    return vehicleStatus.Get();
}

void DrivableVehicle::StopVehicle() {
    for (engine::WheelCollider* wheel : GetGameObject().GetComponentsInChildren<engine::WheelCollider>(true))
        wheel->SetBrakeTorque(10);
}

}  // namespace game::vehicles
