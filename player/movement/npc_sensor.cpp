/*
 * Feeds the combat controller with targets as colliders enter and leave the NPC's trigger.
 * Entities, drivers and vehicles are looked up in the collider's parents, so a hit on a child part
 * still finds its owner. Both handlers do nothing until the controller is initialised.
 */
#include "player/movement/npc_sensor.h"

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/driver_status.h"
#include "core/scenes/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "player/body/hit_entity.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"

namespace game::player {

// Null stands for both a missing controller and one not yet initialised, so callers need a single
// check.
city::SmartHumanoidController* NPCSensor::Controller() const {
    city::SmartHumanoidController* controller = SmartNpcController.Get();
    return controller != nullptr && controller->IsInited() ? controller : nullptr;
}

void NPCSensor::OnTriggerEnter(engine::Collider& other) {
    city::SmartHumanoidController* controller = Controller();
    if (controller == nullptr) return;
    engine::GameObject& object = other.GetGameObject();
    if (auto* entity = object.GetComponentInParent<HitEntity>()) controller->AddTarget(entity, false);
    auto* vehicle = object.GetComponentInParent<vehicles::DrivableVehicle>();
    // An empty vehicle is skipped here and can become a target only through VehiclesAsTargets
    // below.
    if (vehicle != nullptr && vehicle->CurrentDriver) {
        // A vulnerable driver is targeted in person; otherwise the vehicle's status stands in for
        // him.
        if (vehicle->DriverIsVulnerable()) {
            controller->AddTarget(vehicle->CurrentDriver.Get(), true);
        } else {
            controller->AddTarget(vehicle->GetVehicleStatus(), false);
        }
    }
    // Independent of the driver case above, so an occupied vehicle can be handed to the controller
    // by both.
    if (controller->VehiclesAsTargets && vehicle != nullptr) {
        vehicles::VehicleStatus* status = vehicle->GetVehicleStatus();
        if (status == nullptr && core::GameManager::ShowDebugs()) {
            engine::Log::Info(vehicle->GetGameObject().Name() + " has no vehicle status");
        }
        controller->AddTarget(status, true);
    }
}

void NPCSensor::OnTriggerExit(engine::Collider& other) {
    city::SmartHumanoidController* controller = Controller();
    if (controller == nullptr) return;
    auto* entity = other.GetGameObject().GetComponentInParent<HitEntity>();
    if (entity == nullptr) return;
    controller->RemoveTarget(entity, true);
    // The log line needs both this sensor's flag and the global debug switch.
    if (DebugLog && core::GameManager::ShowDebugs())
        engine::Log::Info(entity->GetGameObject().Name() + " lost from sight");
}

}  // namespace game::player
