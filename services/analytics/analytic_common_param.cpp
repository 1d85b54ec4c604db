/*
 * Writes two ad counters straight to stored settings; each call replaces the stored value, so
 * callers pass totals, not increments.
 */
#include "services/analytics/analytic_common_param.h"

#include "engine/settings/settings.h"

namespace game::services {

void AnalyticCommonParam::SetCountShowAdsFull(int value) {
    engine::Settings::SetInt("analy_pr_countShowAdsFull", value);
}

void AnalyticCommonParam::SetCountShowAdsGift(int value) {
    engine::Settings::SetInt("analy_pr_countShowAdsGift", value);
}

}  // namespace game::services
