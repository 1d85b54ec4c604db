#pragma once

#include "engine/core/behaviour.h"

namespace game::core {

// The city scene's game manager (its start-up work comes with scene loading).
class GameManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Switches on the diagnostic log lines of many components; a developer switch for the whole
    // run, not game state.
    static inline bool ShowDebugs = false;
};

}  // namespace game::core
