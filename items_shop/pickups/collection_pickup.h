#pragma once

#include "engine/core/behaviour.h"

namespace game::items_shop {

// Marks a collection item.
class CollectionPickup : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
};

}  // namespace game::items_shop
