#pragma once

#include "engine/core/transform.h"
#include "interface/hud/shootin_ik_handler.h"
#include "player/movement/hand_target.h"

namespace game::player {

// The left-hand target on a gun the player holds.
class IKPointOnGun : public HandTarget<interface::ShootinIKHandler> {
public:
    using HandTarget::HandTarget;
};

}  // namespace game::player
