#pragma once

#include <cstdint>
#include <functional>

namespace game::ads {

// The states an advert callback receives.
enum class AD_State : int32_t {
    AD_NONE = 0,
    AD_LOAD_FAIL = 1,
    AD_LOAD_OK = 2,
    AD_LOAD_OK_WAIT = 3,
    AD_SHOW_FAIL = 4,
    AD_SHOW = 5,
    AD_SHOW_MISS_CB = 6,
    AD_REWARD_FAIL = 7,
    AD_REWARD_OK = 8,
    AD_CLOSE = 9,
};

using AdCallBack = std::function<void(AD_State)>;

}  // namespace game::ads
