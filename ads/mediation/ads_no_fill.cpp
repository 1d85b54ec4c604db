/*
 * Answers loads within the call itself and refuses shows, dropping the stored show callback
 * without calling it or the one passed in.
 */
#include "ads/mediation/ads_no_fill.h"

#include "engine/core/log.h"

namespace game::ads {

void AdsNoFill::fail(AdCallBack cb) {
    // A null callback is accepted and simply gets no answer.
    if (cb) cb(AD_State::AD_LOAD_FAIL);
}

bool AdsNoFill::showFull(AdCallBack cb) {
    (void)cb;
    cbFullShow = nullptr;
    return false;
}

bool AdsNoFill::showGift(AdCallBack cb) {
    (void)cb;
    cbGiftShow = nullptr;
    return false;
}

void AdsToponMe::loadSplashAds() {
    engine::Log::Info("ads Topon Splash load Ads");
}

bool AdsToponMe::showSplashAds() {
    engine::Log::Info("ads Topon Splash show Ads");
    return false;
}

}  // namespace game::ads
