#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::items_shop {

// The clothing anchor points of a body or a ragdoll. (So far the default clothes the player
// manager copies onto the default body's ragdoll; the anchors come with the clothing items.)
class StuffHelper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<engine::Ref<engine::GameObject>> DefaultClotheses;
};

}  // namespace game::items_shop
