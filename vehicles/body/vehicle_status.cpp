#include "vehicles/body/vehicle_status.h"

#include "city/npc/driver_status.h"
#include "engine/core/game_object.h"
#include "player/world/entity_manager.h"

namespace game::vehicles {

void VehicleStatus::OnEnable() {
    Health.Setup();
    Dead = false;
    player::EntityManager::Instance().Register(this);
}

player::HitEntity* VehicleStatus::GetVehicleDriver() const {
    const DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    return vehicle != nullptr ? vehicle->CurrentDriver.Get() : nullptr;
}

}  // namespace game::vehicles
