#include "items_shop/garage/garage_manager.h"

#include "core/persistence/base_profile.h"
#include "core/world/controlable_object_respawner.h"
#include "engine/core/game_object.h"

namespace game::items_shop {

void GarageManager::ClearGarageInfo() {
    core::BaseProfile::ClearValue(VehicleKey);
}

engine::GameObject* GarageManager::SpawnVehicle(int id) {
    (void)id;
    core::ControlableObjectRespawner* respawner = mainRespawner.Get();
    if (respawner == nullptr) return nullptr;
    respawner->GetGameObject().SetActive(true);
    return respawner->GetControlledObject();
}

}  // namespace game::items_shop
