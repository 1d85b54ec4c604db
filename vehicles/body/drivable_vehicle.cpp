#include "vehicles/body/drivable_vehicle.h"

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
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

bool DrivableVehicle::AddObstacle() {
    if (obstacle) return false;
    const auto* box = GetGameObject().GetComponent<engine::BoxCollider>();
    engine::NavMeshObstacle& added = GetGameObject().AddComponent<engine::NavMeshObstacle>();
    if (box != nullptr) {
        added.size = box->Size();
        added.center = box->Center();
    }
    added.carving = true;
    obstacle.Reset(&added);
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (engine::NavMeshObstacle* added = obstacle.Get()) engine::Destroy(added);
    obstacle.Reset();
}

bool DrivableVehicle::DriverIsVulnerable() {
    const VehicleStatus* status = GetVehicleStatus();
    return status == nullptr || !status->IsArmored;
}

}  // namespace game::vehicles
