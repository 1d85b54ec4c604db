#pragma once

#include "engine/core/behaviour.h"

namespace game::core {

// The base of effects, without behaviour of its own.
class Effect : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
};

}  // namespace game::core
