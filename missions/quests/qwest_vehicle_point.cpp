/*
 * Turns the player's body entering a trigger into a quest event that carries the point's position,
 * its task and the last drivable vehicle. The point keeps no record of entries, so a repeated
 * entry is reported again.
 */
#include "missions/quests/qwest_vehicle_point.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "missions/quests/game_event_manager.h"
#include "player/body/character_source.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::missions {

void QwestVehiclePoint::SetRadius(float triggerRadius) {
    if (auto* sphere = GetGameObject().GetComponent<engine::SphereCollider>()) sphere->SetRadius(triggerRadius);
}

void QwestVehiclePoint::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<player::CharacterSource>() == nullptr) return;
    GameEventManager* quests = GameEventManager::Instance();
    if (quests == nullptr) return;
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    // The vehicle may be null, and the event is still raised, so its receivers must handle an
    // arrival without one.
    vehicles::DrivableVehicle* vehicle = interactions != nullptr ? interactions->LastDrivableVehicle.Get() : nullptr;
    quests->Event.PointReachedByVehicleEvent(GetTransform().Position(), Task, vehicle);
}

}  // namespace game::missions
