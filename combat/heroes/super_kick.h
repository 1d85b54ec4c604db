#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::combat {

// The hero's kick of what stands in reach. (So far its reset after a hero swap; the kick
// itself comes with the abilities.)
class SuperKick : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Nothing in reach, no kick running, the button hidden.
    void Reset();

    bool isAbleToKick = false;
    bool isInKickState = false;
    engine::Ref<engine::GameObject> KickButton;
};

}  // namespace game::combat
