#include "vehicles/body/drivable_vehicle.h"

#include "vehicles/body/vehicle_status.h"

namespace game::vehicles {

VehicleStatus* DrivableVehicle::GetVehicleStatus() {
    if (!statusLookedUp) {
        statusLookedUp = true;
        vehicleStatus.Reset(GetGameObject().GetComponentInChildren<VehicleStatus>(true));
    }
    return vehicleStatus.Get();
}

}  // namespace game::vehicles
