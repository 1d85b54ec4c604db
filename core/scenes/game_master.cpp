#include "core/scenes/game_master.h"

#include "engine/core/game_object.h"
#include "engine/scenes/scene_system.h"
#include "items_shop/ab_test/ab_test_configure.h"

namespace game::core {

GameMaster::~GameMaster() {
    if (instance == this) instance = nullptr;
}

void GameMaster::Awake() {
    engine::DontDestroyOnLoad(GetGameObject());
    instance = this;
    GetGameMode();
}

void GameMaster::GetGameMode() {
    gameMode =
        items_shop::ABTestConfigure::IsTransformerGameMode() ? EGameMode::Transformer : EGameMode::ZorvikToiletTPS;
}

void GameMaster::InitializeGameRoot() {
    for (const GameRoot& root : gameRoots) {
        if (root.GameMode != gameMode) continue;
        engine::GameObject* clone = engine::Instantiate(root.rootModule);
        currentRootModule.Reset(clone != nullptr ? clone->GetComponent<RootModule>() : nullptr);
        return;
    }
}

}  // namespace game::core
