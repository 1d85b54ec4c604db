#include "player/interactions/player_interactions_manager.h"

#include "engine/core/game_object.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::player {

PlayerInteractionsManager::PlayerInteractionsManager(engine::GameObject& owner) : Behaviour(owner) {}

void PlayerInteractionsManager::Awake() {
    engine::Instance<PlayerInteractionsManager>::Claim(*this);
}

void PlayerInteractionsManager::Setup() {
    PlayerManager* players = PlayerManager::Instance();
    const player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    if (body == nullptr || !body->IsTransformer) return;
    if (engine::GameObject* button = GetInVehicleButton.Get()) button->SetActive(false);
    if (engine::GameObject* button = GetOutVehicleButton.Get()) button->SetActive(false);
}

}  // namespace game::player
