#pragma once

#include "engine/core/transform.h"
#include "items_shop/preview/preview_ik_handler.h"
#include "player/movement/hand_target.h"

namespace game::player {

// The left-hand target on a gun the shop's preview model holds.
class PreviewHandTarget : public HandTarget<items_shop::PreviewIKHandler> {
public:
    using HandTarget::HandTarget;
};

}  // namespace game::player
