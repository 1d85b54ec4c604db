#include "vehicles/body/vehicle_status.h"

#include "player/world/entity_manager.h"

namespace game::vehicles {

void VehicleStatus::OnEnable() {
    Health.Setup();
    Dead = false;
    player::EntityManager::Instance().Register(this);
}

}  // namespace game::vehicles
