#pragma once

#include "core/scenes/async_scene_loader.h"
#include "core/scenes/constants.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game::core {

// Switches scenes from code and keeps a player position across a switch.
class SwitchSceneManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The latest manager created, or null.
    static SwitchSceneManager* Instance() { return engine::Instance<SwitchSceneManager>::Get(); }
    static SwitchSceneManager* InstanceOrNull() { return engine::Instance<SwitchSceneManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<SwitchSceneManager>::Exists(); }

    // Loads the scene through the instance's loader when set, else at once.
    static void SwitchScreen(Constants::Scenes scene);
    static void SavePlayerPosition(const engine::Vector3& point);
    static void RemovePlayerPosition();

    engine::Ref<AsyncSceneLoader> loader;
    engine::Vector3 playerPosition{0};
    bool isSave = false;

protected:
    void Awake() override { engine::Instance<SwitchSceneManager>::Claim(*this); }
    // Development builds only: F2 opens the mini-game, F3 the city.
    void Update() override;
};

}  // namespace game::core
