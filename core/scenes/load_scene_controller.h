#pragma once

#include <functional>

#include "core/scenes/async_scene_loader.h"
#include "core/scenes/constants.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::core {

// Leaves the current scene for a configured one after the "start_game" interstitial.
class LoadSceneController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Asks for the interstitial; the scene loads Delay seconds after it closes or fails to
    // show, or Delay seconds from now when none is shown.
    void Load();
    // Loads SceneToLoad through Loader when set, else at once.
    void DelayLoad();
    // The loader's pretend loading.
    void FakeLoad(std::function<void()> callback);

    Constants::Scenes SceneToLoad = Constants::Scenes::Game;
    engine::Ref<AsyncSceneLoader> Loader;
    float Delay = 0;
    Constants::MenuState MenuState = Constants::MenuState::None;
};

}  // namespace game::core
