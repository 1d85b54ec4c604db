/*
 * Keeps the launch count and day marker, runs the splash at start, and decides when the rating,
 * ad-wait and no-connection popups appear. Awake claims the single instance and updates the stored
 * counters; Start then shows the splash or, without one, reports loading finished itself. Several
 * thresholds are read from engine::Settings at the moment of use, under keys the remote config
 * parse also writes, so a fetched value counts from the next read.
 */
#include "services/sdk/sdk_manager.h"

#include <fmt/format.h>

#include "ads/mediation/ads_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/network_reachability.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"
#include "engine/time/clock.h"
#include "services/common/game_res.h"
#include "services/device/game_helper.h"
#include "services/splash/splash_loading_ctr.h"

namespace game::services {

namespace {

// The notifications live as long as the World, whichever manager raises them.
struct SdkEvents {
    engine::Event<> finishLoading;
    engine::Event<bool> pauseGame;
};

SdkEvents& Events() {
    return engine::Instance<SdkEvents>::Require();
}

}  // namespace

SDKManager* SDKManager::Instance() {
    return engine::Instance<SDKManager>::Get();
}

SDKManager* SDKManager::InstanceOrNull() {
    return engine::Instance<SDKManager>::Get();
}

bool SDKManager::InstanceExists() {
    return engine::Instance<SDKManager>::Exists();
}

engine::Event<>& SDKManager::CBFinishloadDing() {
    return Events().finishLoading;
}

engine::Event<bool>& SDKManager::CBPauseGame() {
    return Events().pauseGame;
}

void SDKManager::Awake() {
    // A duplicate leaves before the counters are touched; otherwise one launch would be counted
    // twice.
    if (!engine::Instance<SDKManager>::ClaimFirst(*this)) {
        engine::Destroy(&GetGameObject());
        return;
    }
    // The first launch counts as 1. It is stored at once, so checkConnection reads a count that
    // includes the current launch.
    counSessionGame = engine::Settings::GetInt("mem_gl_count_play", 0) + 1;
    engine::Settings::SetInt("mem_gl_count_play", counSessionGame);
    totalTimePlayGame = engine::Settings::GetInt("mem_tot_tim_gpla", 0);
    flagNewDay = isNewDay();
    engine::DontDestroyOnLoad(GetGameObject());
}

void SDKManager::Start() {
    // A manager that lost the claim in Awake must not run the splash or raise the finish
    // notification a second time.
    if (Instance() != this) return;
    SplashLoadingCtr* splash = splashLoadingCtr.Get();
    if (splash == nullptr) {
        // Listeners still get their notification when there is no splash; false leaves
        // isAllowShowFirstOpen as it was.
        onSplashFinishLoding(false);
        return;
    }
    splash->GetGameObject().SetActive(true);
    splash->showLoading(static_cast<float>(engine::Settings::GetInt("time_splash_scr", 4)));
}

// The flag is only ever raised here, never lowered, and it is set before Invoke so that listeners
// already see it.
void SDKManager::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
    if (isSetAllowShowFirstOpen) isAllowShowFirstOpen = true;
    CBFinishloadDing().Invoke();
}

// The first differing part decides, from year down to day: stored month 1, day 31 against month 2,
// day 1 of the same year is later, although 1 is less than 31. The -1 defaults make a first run a
// new day. A clock turned back gives false and keeps the stored date. Because success stores
// today, a second call on the same day returns false, so Awake keeps the answer in flagNewDay.
bool SDKManager::isNewDay() {
    const engine::DateTime today = engine::Clock::Now();
    const int year = engine::Settings::GetInt("mem_year_4new", -1);
    const int month = engine::Settings::GetInt("mem_month_4new", -1);
    const int day = engine::Settings::GetInt("mem_day_4new", -1);
    const bool later = year != today.Year()     ? today.Year() > year
                       : month != today.Month() ? today.Month() > month
                                                : today.Day() > day;
    if (!later) return false;
    engine::Log::Info("roraz: SdkManager new day");
    engine::Settings::SetInt("mem_day_4new", today.Day());
    engine::Settings::SetInt("mem_month_4new", today.Month());
    engine::Settings::SetInt("mem_year_4new", today.Year());
    return true;
}

// The commas around the level prevent partial matches: with the default list, level 3 looks for
// ",3," and is not found inside ",30,". A stored list therefore needs a leading and a trailing
// comma too, or its first and last levels never match.
bool SDKManager::isShowRate(int level) {
    const std::string list = engine::Settings::GetString("mem_lv_showrate", ",6,10,30,35,40,");
    std::string item(",");
    item += std::to_string(level);
    item += ',';
    return list.find(item) != std::string::npos;
}

// False means is_show_rate is already 1. True is returned even when there is no popup object to
// activate.
bool SDKManager::showRate() {
    if (engine::Settings::GetInt("is_show_rate", 0) == 1) return false;
    if (engine::GameObject* popup = ratePopControl.Get()) popup->SetActive(true);
    return true;
}

void SDKManager::onEndGame(int stateEnd, const std::string& where) {
    engine::Log::Info(fmt::format("roraz: sdkmanager onEndGame state={}, where={}", stateEnd, where));
    if (ads::AdsHelper* ads = ads::AdsHelper::Instance()) ads->checkChangeSpecialCon();
}

void SDKManager::ShowCMPiOS() {
    GameHelper::showCMP();
}

void SDKManager::showWait4ShowFull() {
    engine::GameObject* popup = PopupShowFirstAds.Get();
    // The child at index 1 is switched on below, so fewer than two children means nothing is shown
    // and the flag stays down.
    if (popup == nullptr || popup->GetTransform().ChildCount() < 2) return;
    popup->SetActive(true);
    popup->GetTransform().GetChild(1)->GetGameObject().SetActive(true);
    isShowWaitShowfull = true;
}

void SDKManager::closeWaitShowFull() {
    if (!isShowWaitShowfull) return;
    // Lowered before the popup is looked up, so the waiting state ends even if the popup has gone.
    // Without an earlier successful showWait4ShowFull the call does nothing.
    isShowWaitShowfull = false;
    engine::GameObject* popup = PopupShowFirstAds.Get();
    if (popup == nullptr || popup->GetTransform().ChildCount() < 2) return;
    popup->GetTransform().GetChild(1)->GetGameObject().SetActive(false);
    popup->SetActive(false);
}

void SDKManager::onFirstAdShow() {
    isAdsShowFirsted = true;
}

// True lets the caller go on. Offline play is tolerated only while both launches and level are
// below their limits: with the defaults, launch 9 at level 49 passes, while launch 10 or level 50
// brings the popup and false. The title and message go only to the log.
bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
    if (engine::Network::InternetReachability() != engine::NetworkReachability::NotReachable) return true;
    const int launches = engine::Settings::GetInt("mem_gl_count_play", 0);
    if (launches < engine::Settings::GetInt("cf_count_open_checkcon", 10) &&
        GameRes::LevelCommon() < engine::Settings::GetInt("cf_lv_checkcon", 50))
        return true;
    engine::Log::Info("roraz: sdk no connection popup " + title + " " + msg);
    if (engine::GameObject* popup = noConnectionPopup.Get()) popup->SetActive(true);
    return false;
}

}  // namespace game::services
