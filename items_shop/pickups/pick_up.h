#pragma once

#include "engine/core/behaviour.h"

namespace game::items_shop {

// The pickup component of pooled pickup objects.
class PickUp : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
};

}  // namespace game::items_shop
