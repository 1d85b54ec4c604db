#include "player/interactions/player_interactions_manager.h"

#include "engine/core/game_object.h"

namespace game::player {

PlayerInteractionsManager::PlayerInteractionsManager(engine::GameObject& owner) : Behaviour(owner) {}

void PlayerInteractionsManager::Awake() {
    engine::Instance<PlayerInteractionsManager>::Claim(*this);
}

}  // namespace game::player
