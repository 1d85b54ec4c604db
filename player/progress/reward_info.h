#pragma once

#include <string>
#include <vector>

namespace game::player {

enum class ERewardType { Item = 0, Money = 1, Gem = 2 };

// One reward of a level or an achievement.
struct RewardInfo {
    ERewardType Type = ERewardType::Money;
    int Value = 0;
    // The catalogue identifier of an item reward (0 for currency).
    int Item = 0;
};

// The rewards of one level; id holds the level number.
struct LevelRewardInfo {
    std::string id;
    std::vector<RewardInfo> rewards;
};

}  // namespace game::player
