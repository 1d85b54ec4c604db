#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"

namespace engine {
class GameObject;
}

namespace game::player {

// A debug aid that kills the hero: a key and a button, both only in development builds.
class PlayerKiller : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Kills the hero the player manager targets (nothing in a shipped build).
    void KillPlayer();

    engine::Ref<engine::GameObject> KillButton;
    engine::KeyCode KillKey = engine::KeyCode::KeypadMinus;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game::player
