/*
 * Remembers one vehicle item ID in the profile and puts that item's prefab into the garage.
 * Equipping goes through SetVehicle, which saves the ID and hands the prefab to the garage sensor.
 * ResetVehicle and SpawnVehicle set the prefab on the respawner directly. The respawner's current
 * prefab serves as the record of what stands in the garage, so equipping compares against it and
 * not against the saved ID.
 */
#include "items_shop/garage/garage_manager.h"

#include "core/persistence/base_profile.h"
#include "core/world/controlable_object_respawner.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "items_shop/items/game_item_vehicle.h"
#include "items_shop/items/items_manager.h"
#include "vehicles/body/garage_sensor.h"

namespace game::items_shop {

GarageManager* GarageManager::Instance() {
    return engine::Instance<GarageManager>::Find();
}

GarageManager* GarageManager::InstanceOrNull() {
    return engine::Instance<GarageManager>::Get();
}

bool GarageManager::InstanceExists() {
    return engine::Instance<GarageManager>::Exists();
}

void GarageManager::Awake() {
    engine::Instance<GarageManager>::Claim(*this);
}

void GarageManager::ClearGarageInfo() {
    core::BaseProfile::ClearValue(VehicleKey);
}

// Null without an ItemsManager, and also when the ID belongs to another kind of item, since the
// cast then fails.
GameItemVehicle* GarageManager::VehicleItem(int id) {
    ItemsManager* items = ItemsManager::Instance();
    return items != nullptr ? dynamic_cast<GameItemVehicle*>(items->GetItem(id)) : nullptr;
}

void GarageManager::Update() {
    if (firstUpdateDone) return;
    // Set before the restore, so it is tried once even if the item or the respawner is missing.
    firstUpdateDone = true;
    ResetVehicle(false);
}

engine::Prefab GarageManager::RespawnerTemplate() const {
    const core::ControlableObjectRespawner* respawner = mainRespawner.Get();
    return respawner != nullptr ? respawner->ObjectPrefab : engine::Prefab{};
}

bool GarageManager::HasSpawnedVehicle() const {
    const core::ControlableObjectRespawner* respawner = mainRespawner.Get();
    return respawner != nullptr && respawner->GetControlledObject() != nullptr;
}

void GarageManager::SetVehicle(GameItemVehicle& item) {
    if (RespawnerTemplate() == item.VehiclePrefab) return;
    // Saved before the bay is looked up, so the choice is kept in a scene that has no sensor.
    core::BaseProfile::StoreValue(static_cast<int32_t>(item.ID), VehicleKey);
    if (vehicles::GarageSensor* sensor = GarageSensor.Get()) {
        sensor->SpawnNewVehicle(item.VehiclePrefab);
    } else {
        engine::Log::Warning("GarageManager: no garage bay, the vehicle is stored only");
    }
}

void GarageManager::ResetVehicle(bool checkSpawnAvaible) {
    vehicles::GarageSensor* sensor = GarageSensor.Get();
    if (checkSpawnAvaible && sensor != nullptr && !sensor->CheckSpawnAvaible()) return;
    // A first start writes the default too.
    const int32_t id = core::BaseProfile::ResolveValue<int32_t>(VehicleKey, 0);
    GameItemVehicle* item = VehicleItem(id);
    core::ControlableObjectRespawner* respawner = mainRespawner.Get();
    if (item == nullptr || respawner == nullptr) return;
    respawner->SetNewObject(item->VehiclePrefab, core::RespawnedObjectType::None, true);
}

engine::GameObject* GarageManager::SpawnVehicle(int id) {
    core::ControlableObjectRespawner* respawner = mainRespawner.Get();
    if (respawner == nullptr) return nullptr;
    // Switched on even when the ID is no vehicle item; the respawner then keeps its earlier
    // prefab, and whatever it already controls is returned.
    respawner->GetGameObject().SetActive(true);
    if (GameItemVehicle* item = VehicleItem(id))
        respawner->SetNewObject(item->VehiclePrefab, core::RespawnedObjectType::None, true);
    return respawner->GetControlledObject();
}

}  // namespace game::items_shop
