#pragma once

#include "engine/core/transform.h"
#include "player/movement/hand_target.h"
#include "player/movement/shootin_ik_handler.h"

namespace game::player {

// The left-hand target on a gun the player holds.
class IKPointOnGun : public HandTarget<interface::ShootinIKHandler> {
public:
    using HandTarget::HandTarget;
};

}  // namespace game::player
