#include "player/interactions/player_interactions_manager.h"

#include "engine/core/game_object.h"

namespace game::player {

PlayerInteractionsManager::PlayerInteractionsManager(engine::GameObject& owner) : Behaviour(owner) {}

PlayerInteractionsManager::~PlayerInteractionsManager() {
    if (instance_ == this) instance_ = nullptr;
}

void PlayerInteractionsManager::Awake() {
    instance_ = this;
}

PlayerInteractionsManager* PlayerInteractionsManager::Instance() {
    if (instance_ == nullptr) instance_ = engine::FindObjectOfType<PlayerInteractionsManager>();
    return instance_;
}

}  // namespace game::player
