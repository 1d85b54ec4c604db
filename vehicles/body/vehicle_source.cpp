/*
 * Looks up a collider and its vehicle on demand and keeps what it finds; a search that finds
 * nothing is repeated on the next call.
 */
#include "vehicles/body/vehicle_source.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

engine::BoxCollider* VehicleSource::SourceCollider() {
    if (!sourceCollider) sourceCollider.Reset(GetGameObject().GetComponent<engine::BoxCollider>());
    return sourceCollider.Get();
}

DrivableVehicle* VehicleSource::RootVehicle() {
    if (!owner) owner.Reset(GetGameObject().GetComponentInParent<DrivableVehicle>(true));
    return owner.Get();
}

}  // namespace game::vehicles
