/*
 * Passes trigger contacts on to other systems. Entering a talker's collider may start a greeting,
 * while staying in contact keeps reporting vehicles to the interactions manager and the metro
 * entrance to the metro manager. The managers and the player may be absent, and each is checked
 * before use.
 */
#include "player/movement/character_sensor.h"

#include "city/npc/talking_object.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "interface/metro/metro.h"
#include "interface/metro/metro_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::player {

void CharacterSensor::OnTriggerEnter(engine::Collider& other) {
    city::TalkingObject* talker = other.GetGameObject().GetComponentInParent<city::TalkingObject>();
    if (talker != nullptr && talker->IsGreetingAvaible()) talker->TalkPhraseOfType(city::PhraseType::Greeting);
}

void CharacterSensor::OnTriggerStay(engine::Collider& other) {
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    PlayerManager* players = PlayerManager::Instance();
    const Player* body = players != nullptr ? players->Player.Get() : nullptr;
    if (auto* vehicle = other.GetGameObject().GetComponentInParent<vehicles::DrivableVehicle>()) {
        if (interactions != nullptr) {
            // While the player is moving to a car, a touched vehicle is reported as an obstacle on
            // the way instead of as a new nearest vehicle.
            if (body != nullptr && body->MoveToCar) {
                interactions->AddObstacle(vehicle);
            } else {
                interactions->NewNearestVehicle(vehicle);
            }
        }
    }
    auto* metro = other.GetGameObject().GetComponentInParent<interface::Metro>();
    // A flying player gets no metro button and leaves CurrentMetro unchanged; a missing player
    // does not block either.
    if (metro == nullptr || (body != nullptr && body->IsFlying())) return;
    if (interactions != nullptr) {
        if (engine::GameObject* button = interactions->GetInMetroButton.Get()) button->SetActive(true);
    }
    if (interface::MetroManager::InstanceExists())
        interface::MetroManager::Instance().CurrentMetro.Reset(&metro->GetGameObject());
}

}  // namespace game::player
