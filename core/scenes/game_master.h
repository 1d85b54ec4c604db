#pragma once

#include <vector>

#include "core/scenes/root_module.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::core {

enum class EGameMode { ZorvikToiletTPS = 0, Transformer = 1 };

// One mode's module tree: the mode and the root module template to build for it.
struct GameRoot {
    EGameMode GameMode = EGameMode::ZorvikToiletTPS;
    engine::Prefab rootModule;
};

// Decides the game mode once from the remote flag and builds that mode's module tree, so one
// scene can carry the objects of either mode without holding both.
class GameMaster : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The last game master created, or null.
    static GameMaster* Instance() { return engine::Instance<GameMaster>::Get(); }
    static GameMaster* InstanceOrNull() { return engine::Instance<GameMaster>::Get(); }
    static bool InstanceExists() { return engine::Instance<GameMaster>::Exists(); }
    // The mode chosen in the current World (the toilet-enemy mode until a master decides).
    static EGameMode GameMode();

    // Transformer when the A/B flag says so, else the toilet-enemy mode.
    void GetGameMode();
    // Clones the root module of the first entry for the chosen mode; nothing when none.
    void InitializeGameRoot();

    std::vector<GameRoot> gameRoots;
    engine::Ref<RootModule> currentRootModule;

protected:
    void Awake() override;
    void Start() override { InitializeGameRoot(); }
};

}  // namespace game::core
