#pragma once

#include "engine/core/behaviour.h"

namespace game::interface {

// A metro entrance the hero can step into. (So far the mark the body sensor looks for; travel
// comes with the mini-map.)
class Metro : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
};

}  // namespace game::interface
