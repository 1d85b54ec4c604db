#pragma once

#include <cstdint>
#include <string>

#include "engine/math/types.h"
#include "player/progress/player_info_manager.h"

namespace game::missions {

// One reward of a mission, paid in the mission's list order.
class MissionReward {
public:
    virtual ~MissionReward() = default;

    virtual void Award() = 0;

    // Sprite name of the reward line.
    std::string icon;
    engine::Color iconColor{1, 1, 1, 1};
    std::string title;
};

// An amount of one wallet counter, optionally with the VIP bonus.
class SimpleReward : public MissionReward {
public:
    // Pays through the wallet and tells the in-game log (money and gems only).
    void Award() override;

    int32_t amount = 0;
    player::PlayerInfoType rewardType = player::PlayerInfoType::Money;
    bool useVipMultiply = false;
};

}  // namespace game::missions
