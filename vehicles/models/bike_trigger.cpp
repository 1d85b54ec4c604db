/*
 * Throws the rider off when the sensor's volume meets something foreign. Init caches the brain
 * that the parent vehicle holds at that moment, and OnTriggerEnter passes each contact through a
 * chain of exclusions before it asks that brain to drop the rider. Contacts do not refresh the
 * cached brain, so Init has to run again after another one is attached.
 */
#include "vehicles/models/bike_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/models/vehicle_controller.h"

namespace game::vehicles {

void BikeTrigger::Awake() {
    collisionSensorLayerNumber = engine::LayerMask::NameToLayer("CollisionSensor");
}

void BikeTrigger::Init() {
    DrivableVehicle* vehicle = GetGameObject().GetComponentInParent<DrivableVehicle>(true);
    controller.Reset(vehicle != nullptr ? vehicle->controller.Get() : nullptr);
}

void BikeTrigger::OnTriggerEnter(engine::Collider& other) {
    // Another sensor's volume (an NPC's sight) is nothing the rider runs into.
    if (other.IsTrigger()) return;
    engine::GameObject& touched = other.GetGameObject();
    if (touched.GetComponentInParent<player::Player>(true) != nullptr) return;
    if (collisionSensorLayerNumber >= 0 && touched.Layer() == collisionSensorLayerNumber) return;
    // The vehicle's own parts are no foreign contact.
    const DrivableVehicle* own = GetGameObject().GetComponentInParent<DrivableVehicle>(true);
    // Without the null test, a sensor outside any vehicle would match every object outside any
    // vehicle, null against null, and ignore it.
    if (own != nullptr && touched.GetComponentInParent<DrivableVehicle>(true) == own) return;
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (interactions == nullptr || !interactions->inVehicle) return;
    VehicleController* brain = controller.Get();
    if (brain == nullptr || !brain->IsActiveAndEnabled()) return;
    brain->DropFrom();
}

}  // namespace game::vehicles
