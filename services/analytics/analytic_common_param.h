#pragma once

namespace game::services {

// The common parameters the analytics events carry, kept in stored settings.
class AnalyticCommonParam {
public:
    // Stored as "analy_pr_countShowAdsFull" and "analy_pr_countShowAdsGift".
    static void SetCountShowAdsFull(int value);
    static void SetCountShowAdsGift(int value);
};

}  // namespace game::services
