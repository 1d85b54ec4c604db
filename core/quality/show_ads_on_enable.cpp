/*
 * Requests the ad on each enable while IsShow() is true and an AdsHelper instance exists.
 */
#include "core/quality/show_ads_on_enable.h"

#include "ads/mediation/ads_helper.h"

namespace game::core {

void ShowAdsOnEnable::OnEnable() {
    if (!IsShow()) return;
    if (ads::AdsHelper* ads = ads::AdsHelper::Instance())
        ads->showFull(false, 99, false, false, "helpfull", false, true, nullptr, true);
}

}  // namespace game::core
