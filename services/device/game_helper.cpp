/*
 * Offers the game its device and app-open calls, keeping a little state for the World's lifetime
 * and passing the platform work to the runtime bridge or GameHelperAndroid. The permission sent by
 * setFlagAdShowing is worked out at the moment of the call, so it must be called again after the
 * advert state or isAlowShowOpen changes.
 */
#include "services/device/game_helper.h"

#include "ads/mediation/ads_helper.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/platform/native_value.h"
#include "engine/platform/phone_device.h"
#include "engine/platform/runtime_bridge.h"
#include "engine/settings/settings.h"
#include "services/device/game_helper_android.h"

namespace game::services {

namespace {

struct GameHelperState {
    std::string countryCode;
    bool isAlowShowOpen = true;
    // Set once the consent form has been asked for. It is not stored, so a new World starts with
    // false.
    bool isShowCMP = false;
};

// Returns the shared state by reference; countryCode and isAlowShowOpen pass references into it
// on, so callers can write through them.
GameHelperState& State() {
    return engine::Instance<GameHelperState>::Require();
}

}  // namespace

bool GameHelper::checkLvXaDu() {
    return true;
}

int64_t GameHelper::CurrentTimeMilisReal() {
    return engine::NativeInteger(
        engine::RuntimeBridge::Current().CallStatic(engine::PhoneDevice::kTimeUtil, "getTimeLocal"));
}

bool GameHelper::isRequestIDFA() {
    // The stored value is logged but has no part in the answer.
    engine::Log::Info("roraz: requestIDFA lvshowrequest=" +
                      std::to_string(engine::Settings::GetInt("lv_show_request_idfa", 0)));
    return false;
}

void GameHelper::requestIDFA() {
    engine::Settings::SetInt("lv_show_request_idfa", -1);
}

void GameHelper::configAppOpenAd(int typeShow, int showAt, int isShowFirst, int deltaTime, const std::string& adId) {
    GameHelperAndroid::configAppOpenAd(typeShow, showAt, isShowFirst, deltaTime, adId);
}

void GameHelper::loadAppOpenAdFull4First() {
    ads::AdsHelper* ads = ads::AdsHelper::Instance();
    // The null test must stay first, as the facade is used by the next condition.
    if (ads == nullptr || ads->isShowOpenAds(true) <= 0 || engine::Settings::GetInt("cf_open_ad_type", 0) == 0) return;
    ads->loadFull4ThisTurn(true, 99, false, nullptr);
}

void GameHelper::setFlagAdShowing() {
    const ads::AdsHelper* ads = ads::AdsHelper::Instance();
    // With a facade, an advert on screen gives false whatever isAlowShowOpen says.
    GameHelperAndroid::setAllowShowOpen(ads == nullptr || (!ads->isAdsShowing && isAlowShowOpen()));
}

bool GameHelper::showCMP() {
    GameHelperState& state = State();
    if (state.isShowCMP || engine::Settings::GetInt("mem_show_CMP", 0) > 0) {
        engine::Log::Info("roraz: showCMP no form");
        return false;
    }
    // Set before the bridge is called, so a call that fails is not repeated in this run.
    state.isShowCMP = true;
    engine::RuntimeBridge& bridge = engine::RuntimeBridge::Current();
    bridge.CallStatic(engine::PhoneDevice::kGameUtil, "ShowconsentCMP", {bridge.CurrentActivity(), false});
    return true;
}

std::string& GameHelper::countryCode() {
    return State().countryCode;
}

bool& GameHelper::isAlowShowOpen() {
    return State().isAlowShowOpen;
}

}  // namespace game::services
