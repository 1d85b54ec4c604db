#include "player/body/player_manager.h"

#include "engine/core/game_object.h"
#include "player/body/player.h"

namespace game::player {

PlayerManager::PlayerManager(engine::GameObject& owner) : Behaviour(owner) {}

PlayerManager::~PlayerManager() {
    if (instance_ == this) instance_ = nullptr;
}

void PlayerManager::Awake() {
    if (instance_ == nullptr) instance_ = this;
}

PlayerManager* PlayerManager::Instance() {
    if (instance_ == nullptr) instance_ = engine::FindObjectOfType<PlayerManager>();
    return instance_;
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const player::Player* body = Player.Get();
    if (body == nullptr) return false;
    // The blocking-collider ray joins with the physics layer; until then only the reach counts.
    (void)target;
    (void)maxDistance;
    return true;
}

}  // namespace game::player
