#pragma once

#include "core/scenes/load_scene_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace content {

// Until the front end's main menu lands: presses the menu's free-play button a while after the
// menu first opens in a run, as the scripted session's player would; later visits are left to
// the player (the level map).
class MenuStart : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<game::core::LoadSceneController> controller;
    float afterSeconds = 1;

protected:
    void Start() override;
};

}  // namespace content
