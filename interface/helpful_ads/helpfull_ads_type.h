#pragma once

#include <cstdint>

namespace game::interface {

// The kinds of help a rewarded ad can buy.
enum class HelpfullAdsType : int32_t {
    None = 0,
    Heal = 1,
    Time = 2,
    Stamina = 3,
    VehicleRepair = 4,
    Money = 5,
    Ammo = 6,
    FreeMoney = 7,
    FreeGems = 8,
    Ressurect = 9,
    Resources = 10,
};

const char* HelpfullAdsTypeName(HelpfullAdsType type);

}  // namespace game::interface
