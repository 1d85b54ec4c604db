#pragma once

#include <cstdint>

namespace game::services {

// The common parameters the analytics events carry, kept in the settings store. (So far the two
// ad counters the ad facade gives.)
class AnalyticCommonParam {
public:
    // Stores the interstitials shown, ever, as "analy_pr_countShowAdsFull".
    static void countShowAdsFull(int32_t value);
    // Stores the rewarded ads shown, ever, as "analy_pr_countShowAdsGift".
    static void countShowAdsGift(int32_t value);
};

}  // namespace game::services
