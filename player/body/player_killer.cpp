/*
 * Leads the debug key to KillPlayer, which checks the build itself, so a direct call does nothing
 * in a shipped build either.
 */
#include "player/body/player_killer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "player/body/hit_entity.h"
#include "player/body/player_manager.h"

namespace game::player {

void PlayerKiller::Awake() {
    if (engine::GameObject* button = KillButton.Get()) button->SetActive(engine::World::Current().DevelopmentBuild());
}

void PlayerKiller::Update() {
    // The key is a debug key: a shipped build never reads it.
    if (engine::InputState::Current().GetDebugKeyDown(KillKey)) KillPlayer();
}

void PlayerKiller::KillPlayer() {
    if (!engine::World::Current().DevelopmentBuild()) return;
    PlayerManager* players = PlayerManager::Instance();
    if (players == nullptr) return;
    // The target may be a driver or a ragdoll's status instead of the body, and is null when there
    // is none.
    if (HitEntity* target = players->PlayerAsTarget()) target->Die();
}

}  // namespace game::player
