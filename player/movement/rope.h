#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::player {

// The line of the hero's rope from the hand to its target. (So far the hand marker it leaves
// from, which the hero loader sets; the drawing comes with the rope.)
class Rope : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<engine::Transform> HookPlaceholder;
};

}  // namespace game::player
