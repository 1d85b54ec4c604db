/*
 * Picks the game mode in Awake and builds the matching module tree in Start, so the choice is made
 * before the tree is built. The mode is held apart from the component, so GameMode has an answer
 * even without a master.
 */
#include "core/scenes/game_master.h"

#include "engine/core/game_object.h"
#include "engine/scenes/scene_system.h"
#include "items_shop/ab_test/ab_test_configure.h"

namespace game::core {
namespace {

// The mode outlives the master that chose it, but not its World.
struct ChosenGameMode {
    EGameMode mode = EGameMode::ZorvikToiletTPS;
};

}  // namespace

EGameMode GameMaster::GameMode() {
    return engine::Instance<ChosenGameMode>::Require().mode;
}

void GameMaster::Awake() {
    engine::DontDestroyOnLoad(GetGameObject());
    engine::Instance<GameMaster>::Claim(*this);
    GetGameMode();
}

void GameMaster::GetGameMode() {
    engine::Instance<ChosenGameMode>::Require().mode =
        items_shop::ABTestConfigure::IsTransformerGameMode() ? EGameMode::Transformer : EGameMode::ZorvikToiletTPS;
}

void GameMaster::InitializeGameRoot() {
    for (const GameRoot& root : gameRoots) {
        if (root.GameMode != GameMode()) continue;
        engine::GameObject* clone = engine::Instantiate(root.rootModule);
        // A failed clone, or one without a RootModule, leaves currentRootModule null.
        currentRootModule.Reset(clone != nullptr ? clone->GetComponent<RootModule>() : nullptr);
        return;
    }
}

}  // namespace game::core
