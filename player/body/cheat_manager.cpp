/*
 * Runs the cheat panel's commands on the hero, the wallet, the level and the mini-map. Each
 * command passes the Allowed check first, directly or through another command, and then quietly
 * does nothing if the object it needs is absent. The hero and the map are looked up once, in
 * Start.
 */
#include "player/body/cheat_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "interface/minimap/mini_map.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/level_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::player {

void CheatManager::Awake() {
    if (engine::GameObject* panel = cheatPanel.Get()) panel->SetActive(engine::World::Current().DevelopmentBuild());
}

void CheatManager::Start() {
    if (PlayerManager* players = PlayerManager::Instance()) player = players->Player;
    miniMap.Reset(interface::MiniMap::Instance());
}

// Logs a warning on every refused call, so a cheat triggered without the panel leaves a trace.
bool CheatManager::Allowed() const {
    if (engine::World::Current().DevelopmentBuild()) return true;
    engine::Log::Warning("CheatManager: cheats run only in development builds");
    return false;
}

void CheatManager::AddExperience() {
    if (!Allowed()) return;
    if (LevelManager* levels = LevelManager::Instance()) levels->AddExperience(expForAdd, false);
}

void CheatManager::AddHealth() {
    if (!Allowed()) return;
    if (Player* body = player.Get()) {
        // The same amount goes in for both arguments.
        body->Health.Setup(static_cast<float>(healthForAdd), static_cast<float>(healthForAdd));
    }
}

void CheatManager::ResetStamina() {
    if (!Allowed()) return;
    if (Player* body = player.Get()) {
        // Max is set before Setup, so that Setup works with the new limit.
        body->stats.stamina.Max = static_cast<float>(staminaForAdd);
        body->stats.stamina.Setup();
    }
}

void CheatManager::AddMoney() {
    if (!Allowed()) return;
    if (PlayerInfoManager* wallet = PlayerInfoManager::Instance()) {
        wallet->ChangeInfoValue(PlayerInfoType::Money, moneyForAdd, false);
    }
}

void CheatManager::AddGems() {
    if (!Allowed()) return;
    if (PlayerInfoManager* wallet = PlayerInfoManager::Instance()) {
        wallet->ChangeInfoValue(PlayerInfoType::Gems, GemsForAdd, false);
    }
}

void CheatManager::GetWeapon() {
    // Has no check of its own because AddMoney makes it; a second one would log the refusal twice.
    AddMoney();
}

void CheatManager::Teleport() {
    if (!Allowed()) return;
    const interface::MiniMap* map = miniMap.Get();
    const engine::GameObject* mark = map != nullptr ? map->UserMark.Get() : nullptr;
    if (mark == nullptr) return;
    engine::RaycastHit hit;
    // Starts well above the mark and looks down: a mark at height 20 gives a ray from 1020.
    const engine::Vector3 from = mark->GetTransform().Position() + engine::Vector3(0, 1000, 0);
    // The mask ~0 has every layer bit set, so a roof can be hit as well as the ground. Without a
    // hit the hero stays put.
    if (!engine::Physics::Raycast(from, {0, -1, 0}, hit, engine::Physics::Infinity, ~0)) return;
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance()) {
        interactions->TeleportPlayerToPosition(hit.point);
    }
}

}  // namespace game::player
