#include "vehicles/body/vehicle_status.h"

#include "city/npc/driver_status.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "player/world/entity_manager.h"

namespace game::vehicles {

void VehicleStatus::OnEnable() {
    Health.Setup();
    Dead = false;
    player::EntityManager::Instance().Register(this);
}

void VehicleStatus::Initialization(bool setUpHealth, bool registerInManager) {
    (void)registerInManager;
    HitEntity::Initialization(setUpHealth, true);
    Dead = false;
    if (!MainCollider) MainCollider.Reset(GetGameObject().GetComponent<engine::Collider>());
}

player::HitEntity* VehicleStatus::GetVehicleDriver() const {
    const DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    return vehicle != nullptr ? vehicle->CurrentDriver.Get() : nullptr;
}

}  // namespace game::vehicles
