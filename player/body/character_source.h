#pragma once

#include "engine/core/component.h"

namespace game::player {

// Marks the hero's body, so that triggers (a quest's vehicle point) can tell it from others.
class CharacterSource : public engine::Component {
public:
    using Component::Component;
};

}  // namespace game::player
