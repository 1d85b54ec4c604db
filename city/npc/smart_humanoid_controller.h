#pragma once

#include "engine/core/behaviour.h"

namespace game::city {

// The fighting NPC controller. (So far: the maniac mark, which makes it attack on its own.)
class SmartHumanoidController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    bool IsManiac = false;
};

}  // namespace game::city
