/*
 * Tracks the vehicles standing in a trigger volume and places a requested vehicle through the
 * respawner once the volume can be emptied. The trigger callbacks fill enteredVehicles and
 * garageOccupied, and SpawnNewVehicle asks CheckSpawnAvaible whether they allow a placement. A
 * refused request stays in newVehicle, and SlowUpdate, driven from FixedUpdate, tries it again
 * while spawnRequest is set.
 */
#include "vehicles/body/garage_sensor.h"

#include <algorithm>

#include "core/pools/pool_manager.h"
#include "core/world/controlable_object_respawner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_source.h"

namespace game::vehicles {

namespace {

// The player's body sits somewhere below the object.
bool PlayerInside(const engine::GameObject& object) {
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    const player::Player* body = interactions != nullptr ? interactions->Player() : nullptr;
    return body != nullptr && body->GetTransform().IsChildOf(object.GetTransform());
}

}  // namespace

GarageSensor::GarageSensor(engine::GameObject& owner) : Behaviour(owner), slowUpdateProc([this] { SlowUpdate(); }, 1) {
    toRemovePredicate = [this](const engine::Ref<VehicleSource>& source) {
        return std::find(toRemove.begin(), toRemove.end(), source) != toRemove.end();
    };
}

void GarageSensor::FixedUpdate() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void GarageSensor::OnEnable() {
    if (newVehicle.IsSet()) SpawnNewVehicle(newVehicle);
}

void GarageSensor::OnDisable() {
    // Only the retry flag is dropped; newVehicle keeps the template, so OnEnable can take the
    // request up again.
    spawnRequest = false;
}

void GarageSensor::OnTriggerEnter(engine::Collider& other) {
    auto* source = other.GetGameObject().GetComponent<VehicleSource>();
    if (source == nullptr) return;
    const engine::Ref<VehicleSource> ref(source);
    // A source is listed once however often its entry is reported, so a single exit removes it
    // fully.
    if (std::find(enteredVehicles.begin(), enteredVehicles.end(), ref) == enteredVehicles.end())
        enteredVehicles.push_back(ref);
}

void GarageSensor::OnTriggerExit(engine::Collider& other) {
    auto* source = other.GetGameObject().GetComponent<VehicleSource>();
    if (source == nullptr) return;
    std::erase(enteredVehicles, engine::Ref<VehicleSource>(source));
}

void GarageSensor::OnTriggerStay(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<VehicleSource>() != nullptr) return;
    // A vehicle's wheels and sensors are not someone in the way: the vehicle counts by its source.
    if (other.GetGameObject().GetComponentInParent<DrivableVehicle>(true) != nullptr) return;
    garageOccupied = true;
}

void GarageSensor::SlowUpdate() {
    // The attempt must come before the flag is cleared, since it judges by the contacts gathered
    // since the previous pass.
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    garageOccupied = false;
}

bool GarageSensor::CheckSpawnAvaible() {
    core::ControlableObjectRespawner* respawner = GarageRespawner.Get();
    engine::GameObject* current = respawner != nullptr ? respawner->GetControlledObject() : nullptr;
    // The respawner's present object may be replaced only while it stands in the bay without the
    // player in it.
    if (current != nullptr) {
        if (PlayerInside(*current)) return false;
        auto* drivable = current->GetComponent<DrivableVehicle>();
        VehicleSource* source = drivable != nullptr ? drivable->GetVehicleSource() : nullptr;
        if (source == nullptr) source = current->GetComponentInChildren<VehicleSource>(true);
        if (std::find(enteredVehicles.begin(), enteredVehicles.end(), engine::Ref<VehicleSource>(source)) ==
            enteredVehicles.end())
            return false;
    }
    if (garageOccupied) return false;
    // Vehicles put away meanwhile left without an exit report.
    std::erase_if(enteredVehicles,
                  [](const engine::Ref<VehicleSource>& s) { return !s || !s->GetGameObject().ActiveInHierarchy(); });
    toRemove.clear();
    core::PoolManager* pools = core::PoolManager::Instance();
    // The sweep above has dropped empty references, so each source can be dereferenced here.
    for (const engine::Ref<VehicleSource>& source : enteredVehicles) {
        DrivableVehicle* vehicle = source->RootVehicle();
        engine::GameObject& object = vehicle != nullptr ? vehicle->GetGameObject() : source->GetGameObject();
        // A vehicle holding the player stays listed, which makes the final result false.
        if (PlayerInside(object)) continue;
        // Accepted vehicles are collected and erased after the loop, because erasing here would
        // invalidate its iterators. Of three vehicles with two accepted, one remains and the bay
        // is not free.
        if (pools != nullptr && pools->ReturnToPool(&object)) toRemove.push_back(source);
    }
    std::erase_if(enteredVehicles, toRemovePredicate);
    toRemove.clear();
    return enteredVehicles.empty();
}

void GarageSensor::SpawnNewVehicle(const engine::Prefab& prefab) {
    newVehicle = prefab;
    core::ControlableObjectRespawner* respawner = GarageRespawner.Get();
    if (respawner == nullptr) {
        engine::Log::Warning("GarageSensor: no garage respawner, the vehicle waits");
        return;
    }
    if (CheckSpawnAvaible()) {
        // SlowUpdate passes newVehicle itself as prefab, so the template must be handed over
        // before newVehicle is emptied. The last argument is true for a placement at once and
        // false for one that had been waiting, so spawnRequest is reset afterwards.
        respawner->SetNewObject(prefab, core::RespawnedObjectType::None, !spawnRequest);
        newVehicle = engine::Prefab{};
        spawnRequest = false;
        return;
    }
    respawner->ObjectPrefab = prefab;
    // A disabled sensor gets no retry flag; OnEnable starts from the stored newVehicle instead.
    if (IsActiveAndEnabled()) spawnRequest = true;
}

}  // namespace game::vehicles
