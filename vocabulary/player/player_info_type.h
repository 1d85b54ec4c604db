#pragma once

namespace game::player {

// The wallet and progress counters; the member names with "PlayerInfo" are their stored keys.
enum class PlayerInfoType {
    Money = 0,
    Gems = 1,
    Experience = 2,
    LvL = 3,
    VipLvL = 4,
    UpgradePoints = 5,
    AllReceivedGems = 6,
    TotalReceivedMoney = 7,
    TotalSpentMoney = 8,
    TotalTimeInGame = 9,
};

}  // namespace game::player
