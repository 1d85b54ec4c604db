/*
 * Decides when an interstitial, rewarded ad or banner may appear and which network adapter serves
 * it. A show request passes the gates (removed ads, daily quota, spacing, level), then walks a
 * rotating list of adapters and after it a reserve list; the first ready one is shown. Adapter
 * answers come back through callbacks that carry a show number, so states of an abandoned show can
 * be told apart. Load turns walk the same lists one adapter at a time, moving on when a load
 * fails. Awake must register the adapters before Start builds the lists, and changed steps need
 * new lists.
 */
#include "ads/mediation/ads_helper.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "ads/mediation/ads_admob_my.h"
#include "ads/mediation/ads_process_cb.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/network_reachability.h"
#include "engine/json/fields.h"
#include "engine/platform/attribution_service.h"
#include "engine/settings/settings.h"
#include "engine/time/date_time.h"
#include "services/analytics/adjust_helper.h"
#include "services/analytics/analytic_common_param.h"
#include "services/analytics/fir_helper.h"
#include "services/api/api_manager.h"
#include "services/api/log_event_api.h"
#include "services/common/game_res.h"
#include "services/device/game_helper.h"
#include "services/sdk/sdk_manager.h"

namespace game::ads {
namespace {

using engine::Settings;

// A show that reports no end within this much real time is ended by the facade.
constexpr float kShowGiveUpSeconds = 60;
// An ad that never reported its end stops blocking new ones after this long.
constexpr int64_t kShowingLapseMs = 30000;

// The debug lines of the facade go to the services' debug log.
void Logd(const std::string& line) {
    engine::Log::Debug(line);
}

void Event(const std::string& name) {
    services::FIRhelper::logEvent(name);
}

bool Online() {
    return engine::Network::InternetReachability() != engine::NetworkReachability::NotReachable;
}

bool Contains(const std::vector<int32_t>& list, int32_t type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Joins the network types for the log, with an empty reference printed as -1; types 6 and 0 with
// "," after them give "6,0,".
std::string Types(const AdsList& list, const char* before, const char* after) {
    std::string out;
    for (const engine::Ref<AdsBase>& a : list) out += before + std::to_string(a ? a->adsType : -1) + after;
    return out;
}

const char* StateName(AD_State state) {
    static constexpr const char* kNames[] = {"AD_NONE",      "AD_LOAD_FAIL", "AD_LOAD_OK",      "AD_LOAD_OK_WAIT",
                                             "AD_SHOW_FAIL", "AD_SHOW",      "AD_SHOW_MISS_CB", "AD_REWARD_FAIL",
                                             "AD_REWARD_OK", "AD_CLOSE"};
    // The enum's number is the index, so the names must stay in the enum's order; a number past
    // the table gives "?".
    const auto i = static_cast<size_t>(state);
    return i < std::size(kNames) ? kNames[i] : "?";
}

void Call(const AdCallBack& cb, AD_State state) {
    if (cb) {
        // Runs a copy, because the callback may start a new request that replaces or clears the
        // very member it was called from.
        AdCallBack copy = cb;
        copy(state);
    }
}

services::SDKManager* Sdk() {
    return services::SDKManager::InstanceOrNull();
}

void ShowWaitScreen() {
    if (services::SDKManager* sdk = Sdk()) sdk->showWait4ShowFull();
}

void CloseWaitScreen() {
    if (services::SDKManager* sdk = Sdk()) sdk->closeWaitShowFull();
}

// The attribution events and the web event-log entry of one ad shown.
void LogShown(services::AdjustEventName kind, services::AdsTypeLog typeLog, const std::string& where) {
    services::AdjustHelper::LogEvent(kind);
    services::AdjustHelper::LogEvent(services::AdjustEventName::AdsTotal);
    services::LogEventApi::Instance()->LogAds(typeLog, where);
}

}  // namespace

AdsHelper::AdsHelper(engine::GameObject& owner) : Behaviour(owner) {}

// Milliseconds since the Unix epoch, in UTC. Settings hold 32-bit integers, so times are stored
// there as whole seconds or minutes and converted on the way in and out.
int64_t AdsHelper::NowMs() {
    return (engine::World::Current().clock.UtcTicks() - engine::DateTime::UnixEpochTicks) /
           engine::TimeSpan::TicksPerMillisecond;
}

// --- start-up ---

void AdsHelper::Awake() {
    // An instance that is not the first stays without adapters and config; Start makes the
    // matching test before it does anything.
    if (!engine::Instance<AdsHelper>::ClaimFirst(*this)) return;
    statusLogicIron = 0;
    registerAdapters();
    cfStatusRemoveAdsInterval = 1;
    countTotalShowAds = Settings::GetInt("mem_count_to_show", 0);
    // The scene's defaults go in first, so a value missing from the settings store keeps its
    // default.
    currConfig = ObjectAdsCf("default", profileDefaults);
    currConfig.loadFromSettingsStore();
    setIsAdsShowing(false);
    isShowFulled = false;
    isInitSuc = false;
    isWaitShowBanner = false;
    const int64_t now = NowMs();
    // The stored time is in seconds; -1 means that nothing was stored yet, so the first launch
    // starts the count now.
    const int32_t stored = Settings::GetInt("mem_topen_game", -1);
    if (stored < 0) {
        storeTimeOpenGame(now);
    } else {
        // Widened before the multiplication: 1700000000 seconds times 1000 would overflow 32 bits.
        timeOpenGame = static_cast<int64_t>(stored) * 1000;
        // A stored time that is not in the past, as after the clock was set back, would give an
        // elapsed time of zero or less in checkShowFull, so counting restarts from now.
        if (timeOpenGame >= now) storeTimeOpenGame(now);
    }
    // These hold the shows left today, not the shows made. Start replaces them with the stored
    // remainders.
    countFullShowOfDay = currConfig.fullTotalOfday;
    countGiftShowOfDay = currConfig.giftTotalOfday;
    fullDeltalTimeCurr = currConfig.fullDeltatime;
    // Earlier than any show: the first request is never too soon.
    tFullShow = tFull2Show = tGiftShow = now - 86400000;
}

// Memory keeps the milliseconds and the store whole seconds, so after a restart the time can read
// up to 999 ms earlier.
void AdsHelper::storeTimeOpenGame(int64_t now) {
    timeOpenGame = now;
    Settings::SetInt("mem_topen_game", static_cast<int32_t>(now / 1000));
}

// Fills the type-to-adapter table that adapterOf searches. The order of the calls matters too: it
// is the order of the circle when the config names no usable network. Clearing first keeps a
// second run from doubling entries.
void AdsHelper::registerAdapters() {
    listAds.clear();
    auto add = [this](int32_t type, const engine::Ref<AdsBase>& adapter) {
        if (adapter) listAds.emplace_back(type, adapter);
    };
    // Type 0 needs adsAdmob to be set as well, although adsAdmobMy is the adapter that gets
    // registered.
    if (adsAdmob) add(0, adsAdmobMy);
    add(10, adsAdmobMyLower);
    add(1, adsFb);
    add(2, adsVideoNet);
    add(3, adsIron);
    add(6, adsApplovinMax);
    add(11, adsApplovinMaxLow);
    add(7, adsMopb);
    add(8, adsMyTarget);
    add(9, adsMyYandex);
    add(12, adsToponMe);
}

void AdsHelper::Start() {
    if (engine::Instance<AdsHelper>::Get() != this) return;
    idxFullLoad = idxFull2Load = idxGiftLoad = 0;
    idxFullShowCircle = idxFull2ShowCircle = idxGiftShowCircle = 0;
    checkTotalShowGiftFull();
    // Has to come before buildLists, since a matching special condition replaces the parsed steps
    // from which the lists are made.
    checkSpecialCon(true);
    buildLists();
    initAds();
    // The second in-house instance gets an early interstitial when an ad at app opening is due; it
    // does not wait for the delayed first load turn.
    if (AdsBase* lower = adapterOf(10); lower != nullptr && isShowOpenAds(true) > 0) lower->loadFull(nullptr);
    Invoke("onAdsInitSuc", 7.0f, [this] { onAdsInitSuc(); });
    checkRemoveAdsInterval();
}

void AdsHelper::buildLists() {
    initListFull();
    initListFull2();
    initListGift();
}

// Takes over what is left of today's quotas from the last session. On a new day both go back to
// the configured totals and are saved at once, so a restart on the same day continues from there.
void AdsHelper::checkTotalShowGiftFull() {
    countFullShowOfDay = Settings::GetInt("mem_ads_count_showFull", currConfig.fullTotalOfday);
    countGiftShowOfDay = Settings::GetInt("mem_ads_count_showGift", currConfig.giftTotalOfday);
    if (services::SDKManager* sdk = Sdk(); sdk != nullptr && sdk->flagNewDay) {
        engine::Log::Info("roraz: ads helper reset TotalShowGift");
        countFullShowOfDay = currConfig.fullTotalOfday;
        countGiftShowOfDay = currConfig.giftTotalOfday;
        Settings::SetInt("mem_ads_count_showFull", countFullShowOfDay);
        Settings::SetInt("mem_ads_count_showGift", countGiftShowOfDay);
    }
}

void AdsHelper::initAds() {
    // The networks are started once per instance; a repeated call leaves a log line and schedules
    // no second load.
    if (initAdsCalled_) {
        engine::Log::Info("roraz: ads helper re call init ads");
        return;
    }
    initAdsCalled_ = true;
    engine::Log::Info("roraz: ads helper init ads");
    for (auto& [type, adapter] : listAds)
        if (adapter) adapter->InitAds();
    if (isShowOpenAds(true) > 0) services::GameHelper::loadAppOpenAdFull4First();
    // The first loads wait 1.1 s after the networks were started. Level 99 takes the place of the
    // player's level, so a configured start level of up to 99 does not hold them back.
    Invoke("initAdsLoad", 1.1f, [this] {
        if (isFullLoadStart) loadFull4ThisTurn(false, 99, false, nullptr);
        if (isGiftLoadStart) loadGift4ThisTurn(99, nullptr);
    });
}

void AdsHelper::setIsAdsShowing(bool isshow) {
    isAdsShowing = isshow;
    services::GameHelper::setFlagAdShowing();
}

// Start schedules this by a 7 s timer, so isInitSuc tells that the time has passed, not that a
// network has answered.
void AdsHelper::onAdsInitSuc() {
    engine::Log::Info(fmt::format("roraz: ads Adshelper onAdsInitSuc wbn={}, wbncl={}, wrect={}", isWaitShowBanner,
                                  isWaitShowCollapseBanner, isWaitShowRectBanner));
    isInitSuc = true;
    isWaitShowBanner = false;
}

void AdsHelper::configWithRegion(bool iSFromFir) {
    engine::Log::Info("roraz: ads helper cf ads=" + services::GameHelper::countryCode());
    currConfig.saveAllConfig();
    // Forced, because the new config may carry other steps: with the remembered range forgotten, a
    // matching condition counts as new and its steps are parsed again.
    checkSpecialCon(true);
    buildLists();
    if (iSFromFir) initECPMFloorAdMobMy();
    // An OpenAdShowat of -1 leaves the app-open ad's settings as they are.
    if (currConfig.OpenAdShowat != -1) {
        const std::string openId = engine::Settings::GetString("mem_df0_open_id", OpenAdIdAndroid);
        services::GameHelper::configAppOpenAd(currConfig.OpenAdShowtype, currConfig.OpenAdShowat,
                                              currConfig.OpenAdIsShowFirstOpen, currConfig.OpenAdDelTimeOpen, openId);
        if (isDisableAds(0)) hideBanner(0);
    }
}

// Does nothing when the adapter in this slot is of another class, or when there is none.
void AdsHelper::initECPMFloorAdMobMy() {
    if (auto* admob = dynamic_cast<AdsAdmobMy*>(adsAdmobMy.Get())) admob->checkFloorInitRemote();
}

void AdsHelper::parserConfigCollapse(const std::string& data) {
    // Text of up to 3 characters, such as "{}", counts as no config and leaves the table alone.
    if (data.size() <= 3) return;
    // Parsing without exceptions: malformed text gives a discarded value, which then fails the
    // object test below.
    const engine::Json placements = engine::Json::parse(data, nullptr, false);
    // Checked whole first, so a bad value leaves the table as it was.
    bool usable = placements.is_object();
    for (auto it = placements.begin(); usable && it != placements.end(); ++it) {
        usable = it->is_number_integer() && it->get<int64_t>() >= INT32_MIN && it->get<int64_t>() <= INT32_MAX;
    }
    if (!usable) {
        engine::Log::Debug("roraz: ads helper parserConfigCollapse ex=not an object of placements to integers");
        return;
    }
    // Merges into the table: placements the data does not name keep their flags, and named ones
    // are overwritten, including defaults that getCfCollapsePlacement has stored.
    for (const auto& [placement, flag] : placements.items()) listCfCollapse[placement] = flag.get<int32_t>();
}

// Meant for repeated calls: the lists are rebuilt only when the steps were parsed anew, so an
// unchanged condition costs no rebuild.
void AdsHelper::checkChangeSpecialCon() {
    if (checkSpecialCon(false)) buildLists();
}

// Rebuilds the lists even when the condition is unchanged, which takes in adapters whose isEnable
// has changed since the last build.
void AdsHelper::reinit() {
    checkSpecialCon(false);
    buildLists();
}

// Applies the first special condition whose range holds the player's counter, or goes back to the
// common steps when none applies any more. True means that the steps were parsed again and the
// caller has to rebuild the lists.
bool AdsHelper::checkSpecialCon(bool isForceNew) {
    if (isForceNew) specialStartCurr = specialEndCurr = 0;
    const bool wasSpec = isApplySpec;
    specialTypeCurr = currConfig.specialType;
    isApplySpec = false;
    // Back to the common spacing first, so the spacing of a range the player has left does not
    // linger.
    fullDeltalTimeCurr = currConfig.fullDeltatime;
    bool changed = false;
    services::SDKManager* sdk = Sdk();
    if (!currConfig.listSpecialShow.empty() && sdk != nullptr) {
        // The type picks the counter the ranges are measured in: 0 takes counSessionGame, other
        // values take totalTimePlayGame.
        const int32_t counter = currConfig.specialType == 0 ? sdk->counSessionGame : sdk->totalTimePlayGame;
        for (const services::SpecialConditionShow& con : currConfig.listSpecialShow) {
            // The start belongs to the range and the end does not: a range from 3 to 6 holds 3, 4
            // and 5, so neighbouring ranges can share a border.
            if (con.startCon > counter || counter >= con.endCon) continue;
            // Remembering the range keeps later calls inside it from parsing the same steps again:
            // with a range from 3 to 6, counter 3 parses them and counter 4 does not.
            const bool isNew = con.startCon != specialStartCurr || con.endCon != specialEndCurr;
            specialStartCurr = con.startCon;
            specialEndCurr = con.endCon;
            // A value of 1 or less leaves the common spacing in force.
            if (con.deltal4Show > 1) fullDeltalTimeCurr = con.deltal4Show;
            // A step text of up to 3 characters counts as not given. A condition without either
            // text may still change the spacing, but does not count as special steps.
            if (con.stepFull.size() > 3) {
                isApplySpec = true;
                if (isNew) {
                    currConfig.parSerStepFull(con.stepFull);
                    changed = true;
                }
            }
            if (con.stepGift.size() > 3) {
                isApplySpec = true;
                if (isNew) {
                    currConfig.parSerStepGift(con.stepGift);
                    changed = true;
                }
            }
            // The first matching range wins, so the order of the conditions matters where ranges
            // overlap.
            break;
        }
    }
    const std::string type = std::to_string(specialTypeCurr);
    // Leaving the special steps needs the common texts parsed again, because parSerStepFull and
    // parSerStepGift have put the special ones into the same config.
    if (wasSpec && !isApplySpec) {
        engine::Log::Info("roraz: ads helper change to common cf from spec type=" + type);
        currConfig.parSerStepFull(currConfig.stepShowFull);
        currConfig.parSerStepGift(currConfig.stepShowGift);
        return true;
    }
    if (!wasSpec && isApplySpec)
        engine::Log::Info("roraz: ads helper change to spec cf from common type=" + type);
    else
        engine::Log::Info(
            fmt::format("roraz: ads helper change spec logic isApplySpec={}, type={}", isApplySpec, type));
    return changed;
}

// --- gates ---

bool AdsHelper::isDisableAds(int flag) const {
    // Flag 0 asks for banners (bit 1), 1 for interstitials (bit 2), other values for rewarded ads
    // (bit 4). A set bit allows the kind: a mask of 5 allows banners and rewarded ads and disables
    // interstitials.
    const int bit = flag == 0 ? 1 : flag == 1 ? 2 : 4;
    return (currConfig.maskAdsStatus & bit) == 0;
}

void AdsHelper::setStartTimeNoAds() {
    Settings::SetInt("time_start_noads_fi", static_cast<int32_t>(NowMs() / 60000));
}

// True for up to 240 whole minutes after setStartTimeNoAds; at 241 ads are back. Without the
// stored key no such period exists.
bool AdsHelper::isNoAdsTime() const {
    if (!Settings::HasKey("time_start_noads_fi")) return false;
    const int64_t minutes = NowMs() / 60000 - Settings::GetInt("time_start_noads_fi", 0);
    if (minutes > 240) return false;
    engine::Log::Info("roraz: ads helper isNoAdsTime true");
    return true;
}

// Tells whether a bought span without ads still runs. Its start is kept in online minutes, and the
// device clock merely counts the minutes since the last online answer. For a length of 120 that
// began at 1000, an answer of 1030 leaves 90 minutes, so the span holds while fewer than 90 have
// passed since that answer.
bool AdsHelper::isRemoveAdsInterval() const {
    const int32_t length = Settings::GetInt("ads_remove_inval", 0);
    services::SDKManager* sdk = Sdk();
    if (length <= 0 || sdk == nullptr || sdk->timeOnline <= 0 || cfStatusRemoveAdsInterval != 1) return false;
    const int64_t minute = NowMs() / 60000;
    if (minute <= sdk->timeWhenGetOnline) return false;
    const int64_t left = length + Settings::GetInt("ads_remove_inval_tbegin", 0) - sdk->timeOnline;
    return left > 0 && minute - sdk->timeWhenGetOnline < left;
}

// Both times must be taken together: isRemoveAdsInterval adds the local minutes since this moment
// to the online time.
void AdsHelper::storeTimeOnline(int64_t onlineMs) {
    services::SDKManager* sdk = Sdk();
    if (sdk == nullptr) return;
    sdk->timeOnline = onlineMs / 60000;
    sdk->timeWhenGetOnline = NowMs() / 60000;
}

void AdsHelper::removeAdsWithTimeInterval(int32_t timeIntervalInHour, std::function<void(bool)> result) {
    // The answer may arrive after this component is gone, so the callback holds a reference and
    // tests it before touching a member.
    engine::Ref<AdsHelper> self(this);
    services::ApiManager::getTimeOnline([self, timeIntervalInHour, result = std::move(result)](bool ok, int64_t ms) {
        if (!self) return;
        // Without an online time no span is stored, and result hears false. A new span replaces a
        // running one instead of extending it: 2 hours are stored as 120 minutes from now.
        if (ok) {
            self->storeTimeOnline(ms);
            Settings::SetInt("ads_remove_inval", timeIntervalInHour * 60);
            if (services::SDKManager* sdk = Sdk())
                Settings::SetInt("ads_remove_inval_tbegin", static_cast<int32_t>(sdk->timeOnline));
        }
        if (result) result(ok);
    });
}

// Fetches the online time again after a restart, since a stored span cannot be judged without it.
void AdsHelper::checkRemoveAdsInterval() {
    if (Settings::GetInt("ads_remove_inval", 0) <= 0) return;
    ++countTryCheckRemoveInterval;
    engine::Ref<AdsHelper> self(this);
    services::ApiManager::getTimeOnline([self](bool ok, int64_t ms) {
        if (!self) return;
        if (ok) {
            self->storeTimeOnline(ms);
        } else if (self->countTryCheckRemoveInterval <= 3) {
            self->Invoke("checkRemoveAdsInterval", 60.0f, [f = self.Get()] { f->checkRemoveAdsInterval(); });
        }
    });
}

// Bits of key_mem_rm_ads: 1 removes interstitials and banners, while either 2 or 4 makes rewarded
// requests pay out without an ad. A value of 3 does both.
bool AdsHelper::isRewardedRemoved() const {
    const int removed = Settings::GetInt("key_mem_rm_ads", 0);
    return (removed & 2) != 0 || (removed & 4) != 0;
}

bool AdsHelper::isFullRemoved() const {
    return (Settings::GetInt("key_mem_rm_ads", 0) & 1) != 0;
}

// Gives 0 when no ad at app opening is due. Otherwise a first opening gives the configured
// cf_open_ad_show_firstopen, which may be above 1, and a later one gives 1, so callers compare
// with 0.
int AdsHelper::isShowOpenAds(bool isShowFirst) const {
    const int showat = Settings::GetInt("cf_open_ad_showat", -1);
    const int count = Settings::GetInt("mem_gl_count_play", 0);
    const int lvShow = Settings::GetInt("cf_open_ad_level_show", 3);
    const int firstopen = Settings::GetInt("cf_open_ad_show_firstopen", 0);
    const int level = services::GameRes::LevelCommon();
    engine::Log::Info(
        fmt::format("roraz: ads helper isShowOpenAds cfcountopenshow={}, countopenshow={}, cflv={}, "
                    "lv={}, cfshowfirst={}, isfirst={}",
                    showat, count, lvShow, level, firstopen, isShowFirst));
    // A showat of 0 or less switches the feature off; otherwise both the play count and the level
    // must have reached their configured values.
    if (showat <= 0 || count < showat || level < lvShow) return 0;
    if (!isShowFirst) {
        engine::Log::Info("roraz: ads helper isShowOpenAds true");
        return 1;
    }
    if (firstopen <= 0) return 0;
    engine::Log::Info("roraz: ads helper isShowOpenAds first true");
    return firstopen;
}

// Saved at once and never below 0, so a session that ends during the ad has still used its share
// of the day.
void AdsHelper::subCountShowFull() {
    countFullShowOfDay = std::max(0, countFullShowOfDay - 1);
    Settings::SetInt("mem_ads_count_showFull", countFullShowOfDay);
}

void AdsHelper::subCountShowGift() {
    countGiftShowOfDay = std::max(0, countGiftShowOfDay - 1);
    Settings::SetInt("mem_ads_count_showGift", countGiftShowOfDay);
}

void AdsHelper::clearCurrAds() {
    for (auto& [type, adapter] : listAds) {
        if (!adapter) continue;
        adapter->clearCurrFull();
        adapter->clearCurrGift();
    }
}

// --- lists ---

AdsBase* AdsHelper::adapterOf(int32_t type) const {
    // The first non-empty entry of the type wins. Null stands for a network that is not
    // registered, which the list builders skip.
    for (const auto& [t, adapter] : listAds)
        if (t == type && adapter) return adapter.Get();
    return nullptr;
}

// Compares the object itself, not its type. A null adapter is in no list, so the load turns can
// use a true answer as their permission to dereference it.
bool AdsHelper::inList(const AdsList& list, const AdsBase* adapter) {
    return adapter != nullptr && std::any_of(list.begin(), list.end(),
                                             [adapter](const engine::Ref<AdsBase>& a) { return a.Get() == adapter; });
}

void AdsHelper::initListsOf(const std::vector<int32_t>& circleTypes, const std::vector<int32_t>& reTypes,
                            AdsList& circle, AdsList& re, int& showIdx, const char* logName) {
    // Turns configured types into adapters, keeping their order and repeats: steps 6, 0, 6 give
    // type 6 two turns in a round. Types that are not registered or not enabled are left out.
    circle.clear();
    for (int32_t type : circleTypes)
        if (AdsBase* a = adapterOf(type); a != nullptr && a->isEnable) circle.emplace_back(a);
    // An empty circle takes every enabled network.
    if (circle.empty()) {
        for (const auto& [type, adapter] : listAds)
            if (adapter && adapter->isEnable) circle.push_back(adapter);
    }
    // The reserve list has no such fallback and may stay empty.
    re.clear();
    for (int32_t type : reTypes)
        if (AdsBase* a = adapterOf(type); a != nullptr && a->isEnable) re.emplace_back(a);
    engine::Log::Info(std::string("roraz: ads helper ") + logName + "=" + Types(circle, "", ",") + Types(re, "_", ""));
    // The rotation keeps its place over a rebuild unless the list became too short: index 2 stays
    // in a list of three and becomes 0 in a list of two.
    if (showIdx >= static_cast<int>(circle.size())) showIdx = 0;
}

void AdsHelper::initListFull() {
    initListsOf(currConfig.fullStepShowCircle, currConfig.fullStepShowRe, listStepShowFullCircle, listStepShowFullRe,
                idxFullShowCircle, "listfull");
}

void AdsHelper::initListGift() {
    initListsOf(currConfig.giftStepShowCircle, currConfig.giftStepShowRe, listStepShowGiftCircle, listStepShowGiftRe,
                idxGiftShowCircle, "listgift");
}

void AdsHelper::initListFull2() {
    // An empty result stays empty here, so no second interstitial follows when its steps name no
    // enabled network.
    listStepShowFull2Circle.clear();
    for (int32_t type : currConfig.full2StepShowCircle)
        if (AdsBase* a = adapterOf(type); a != nullptr && a->isEnable) listStepShowFull2Circle.emplace_back(a);
    engine::Log::Info("roraz: ads helper init ListFull2=" + Types(listStepShowFull2Circle, "", ","));
    if (idxFull2ShowCircle >= static_cast<int>(listStepShowFull2Circle.size())) idxFull2ShowCircle = 0;
}

// --- interstitials ---

int AdsHelper::requiredNumover(int level) const {
    // Both ends belong to the interval and the first match wins: with 1 to 10 listed before 10 to
    // 20, level 10 takes the value of the first. A level outside the intervals takes the default.
    for (const services::IntervalLevelShowfull& interval : currConfig.listIntervalShow)
        if (interval.startlevel <= level && level <= interval.endLevel) return interval.deltal4Show;
    return currConfig.fullDefaultNumover;
}

// Answers 1 to show, 2 when the last show is too recent, 0 when the player has not come far
// enough, and -1 when today's quota is used up. Callers treat 2 apart, since loading an ad still
// makes sense then.
int AdsHelper::checkShowFull(bool isSplash, int level, bool isCheckDeltaTime) {
    const int64_t now = NowMs();
    // A splash request is held to a distance of more than 5 s from the last interstitial, and to
    // none of the limits below.
    if (isSplash) return now - tFullShow > 5000 ? 1 : 0;
    const int64_t elapsed = now - timeOpenGame;
    // The clock went back behind the stored opening time. Counting restarts for later calls, while
    // this call is still judged by the old elapsed time.
    if (elapsed <= 0) storeTimeOpenGame(now);
    services::SDKManager* sdk = Sdk();
    const int32_t launches = sdk != nullptr ? sdk->counSessionGame : 0;
    if (launches < currConfig.fullSessionStart || level < currConfig.fullLevelStart ||
        elapsed < currConfig.fullTimeStart)
        return 0;
    if (countFullShowOfDay <= 0) return -1;
    if (!isCheckDeltaTime) return 1;
    // Exactly at the configured spacing the show is allowed: with 30000, an interstitial 29999 ms
    // ago gives 2 and one 30000 ms ago gives 1.
    return now - tFullShow < fullDeltalTimeCurr ? 2 : 1;
}

// The same answers as checkShowFull. The second kind draws on the same daily quota but has its own
// start level and its own spacing, measured from tFull2Show.
int AdsHelper::checkShowFull2(int level) const {
    if (level < currConfig.full2LevelStart) return 0;
    if (countFullShowOfDay <= 0) return -1;
    if (NowMs() - tFull2Show < currConfig.full2Deltatime) return 2;
    return 1;
}

bool AdsHelper::isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) const {
    Logd(fmt::format("ads helper isFull4Show isOpenAds={}", isOpenAds));
    const std::vector<int32_t>& excluded = currConfig.fullExcluseShowRunning;
    auto ready = [&](const AdsList& list) {
        return std::any_of(list.begin(), list.end(), [&](const engine::Ref<AdsBase>& a) {
            return a && a->getFullLoaded() > 0 && !(isExcluse && !excluded.empty() && Contains(excluded, a->adsType));
        });
    };
    if (ready(listStepShowFullCircle)) return true;
    // While the circle has adapters, the reserve list counts only for callers that ask for both
    // lists; an empty circle leaves it to the reserve.
    if (!listStepShowFullCircle.empty() && !isAll) return false;
    return ready(listStepShowFullRe);
}

bool AdsHelper::isFull24Show(bool isExcluse) const {
    const std::vector<int32_t>& excluded = currConfig.fullExcluseShowRunning;
    return std::any_of(
        listStepShowFull2Circle.begin(), listStepShowFull2Circle.end(), [&](const engine::Ref<AdsBase>& a) {
            return a && a->getFullLoaded() > 0 && !(isExcluse && !excluded.empty() && Contains(excluded, a->adsType));
        });
}

bool AdsHelper::hasFullLoaded(bool excluseImg) const {
    auto loaded = [excluseImg](const engine::Ref<AdsBase>& a) {
        return a && (a->adsType != 10 || excluseImg) && a->getFullLoaded() > 0;
    };
    return std::any_of(listStepShowFullCircle.begin(), listStepShowFullCircle.end(), loaded) ||
           std::any_of(listStepShowFullRe.begin(), listStepShowFullRe.end(), loaded);
}

void AdsHelper::setTimeShowFull() {
    // Restarts the spacing as if an interstitial had just been shown, which puts the next one off.
    tFullShow = NowMs();
}

// Foretells showFull without starting an ad or counting a request, so asking often does not bring
// the next interstitial nearer.
bool AdsHelper::checkFullWillShow(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, bool ischecknumover) {
    Logd(fmt::format("ads helper checkFullWillShow issplash={}, lv={}, isExcluse={}", isSplash, level, isExcluse));
    if (isNoAdsTime() || isFullRemoved() || isDisableAds(1)) return false;
    if (isShowOnPlaying && currConfig.fullShowPlaying != 1) return false;
    if (isAdsShowing && NowMs() - tShowAdsCheckContinue < kShowingLapseMs) return false;
    // The added 1 stands for the request that showFull would count: with 3 required, a counter of
    // 2 passes here because the next request makes it 3.
    if (!isSplash && ischecknumover && deltaloverCountFull + 1 < requiredNumover(level)) return false;
    return checkShowFull(isSplash, level, true) == 1 && isFull4Show(isSplash, true, isExcluse);
}

// Wraps requestFull to keep the tallies of the placement. A request counts as a show once an
// adapter has accepted it; should that ad then report AD_SHOW_FAIL, onFullState adds a failure as
// well.
bool AdsHelper::showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                         bool isShowLoad, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime) {
    AdPlacementCount& count = placementCounts_["full:" + showWhere];
    ++count.requests;
    const bool shown = requestFull(isSplash, level, isShowOnPlaying, isExcluse, showWhere, isShowLoad, ischecknumover,
                                   std::move(cb), isCheckDeltaTime);
    ++(shown ? count.shows : count.failures);
    return shown;
}

bool AdsHelper::requestFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse,
                            const std::string& showWhere, bool isShowLoad, bool ischecknumover, AdCallBack cb,
                            bool isCheckDeltaTime) {
    Logd(fmt::format("ads helper showFull issplash={}, lv={}, isExcluse={}", isSplash, level, isExcluse));
    if (isNoAdsTime() || isRemoveAdsInterval() || isFullRemoved() || isDisableAds(1)) {
        Logd("ads helper showFull is removed ads");
        return false;
    }
    if (isShowOnPlaying && currConfig.fullShowPlaying != 1) {
        engine::Log::Info("roraz: ads helper showFull return when not allow show on playing");
        return false;
    }
    // A raised flag blocks new ads for 30 s after the last start. Beyond that the earlier ad is
    // taken as lost, so that a missing close does not stop ads for the rest of the session.
    if (isAdsShowing) {
        if (NowMs() - tShowAdsCheckContinue < kShowingLapseMs) {
            Logd("ads helper showFull is ads showing");
            return false;
        }
        Logd("ads helper showFull isAdsShowing and overtime -> reset isAdsShowing=false");
        setIsAdsShowing(false);
    }
    if (!isSplash && ischecknumover) {
        // Requests are counted even when a later gate refuses them, and a started show sets the
        // counter to 0. With 3 required, two requests are refused and the third goes on; if no ad
        // is ready then, the fourth goes on too.
        ++deltaloverCountFull;
        if (deltaloverCountFull < requiredNumover(level)) return false;
    }
    // The networks may not have been enabled when the lists were built, so two empty lists get
    // another try.
    if (listStepShowFullCircle.empty() && listStepShowFullRe.empty()) initListFull();
    if (idxFullShowCircle >= static_cast<int>(listStepShowFullCircle.size())) idxFullShowCircle = 0;
    const int gate = checkShowFull(isSplash, level, isCheckDeltaTime);
    if (gate == 0 || gate == -1) return false;
    // An answer of 2 skips the show and goes on to the load turn, so that an ad is ready once the
    // spacing has passed.
    if (gate == 1) {
        Event("show_ads_full_call");
        if (showWhere.starts_with("OpenAds")) Event("show_ads_full_open_call");
        fullIsloadWhenErr = true;
        // Stored before the adapter is asked, because it may report a state from inside its own
        // show call.
        _cbFullShow = std::move(cb);
        levelCurr4Full = level;
        const bool exclude = isShowOnPlaying || isExcluse;
        if (showFullCircle(isSplash, showWhere, exclude ? &currConfig.fullExcluseShowRunning : nullptr, isShowLoad,
                           isShowOnPlaying, ischecknumover)) {
            onFullShownBookkeeping(false, showWhere);
            return true;
        }
        if (!Online()) Event("show_ads_full_fail_not_con");
        // A refused caller learns it from the return value; the callback is dropped so that a
        // later ad cannot reach it.
        _cbFullShow = nullptr;
    }
    loadFull4ThisTurn(isSplash, level, ischecknumover, nullptr);
    return false;
}

// Common follow-up of an accepted interstitial of either kind. A second interstitial clears both
// request counters, a first one only its own.
void AdsHelper::onFullShownBookkeeping(bool isFull2, const std::string& where) {
    fullAnswered_ = false;
    deltaloverCountFull = 0;
    if (isFull2) deltaloverCountFull2 = 0;
    const int32_t count = Settings::GetInt("count_full_4_point", 0) + 1;
    // Saved before checkLogVipAds, which reads this count back from the settings. It runs on over
    // sessions, unlike the daily quota.
    Settings::SetInt("count_full_4_point", count);
    services::AnalyticCommonParam::SetCountShowAdsFull(count);
    checkLogVipAds();
    LogShown(services::AdjustEventName::AdsFull, services::AdsTypeLog::Interstitial, where);
    Invoke("waitCheckCbFullErr", 3.0f, [this] { waitCheckCbFullErr(); });
    // Listeners get 1 for an interstitial and 2 for a rewarded ad.
    CBShowFullGift.Invoke(1);
}

bool AdsHelper::showFullCircle(bool isSplash, const std::string& where, const std::vector<int32_t>* listExcluse,
                               bool isShowLoad, bool isShowOnPlaying, bool ischecknumover) {
    (void)isSplash;
    setIsAdsShowing(false);
    // The high-priority ad counts only when its show really starts; else the circle is tried.
    if (AdsBase* admob = adsAdmobMy.Get(); admob != nullptr && admob->getFullLoaded() == 2 && statusLogicIron > 0) {
        if (showFullOn(*admob, where, false, isShowOnPlaying, ischecknumover, false, true, isShowLoad)) return true;
    }
    const int count = static_cast<int>(listStepShowFullCircle.size());
    // One full round at most, starting where the last request stopped: with three adapters and
    // index 2, the order is 2, 0, 1.
    for (int tried = 0; tried < count; ++tried) {
        if (idxFullShowCircle >= count) idxFullShowCircle = 0;
        const int index = idxFullShowCircle;
        AdsBase* adapter = listStepShowFullCircle[static_cast<size_t>(index)].Get();
        // Moved on before the show, so the next request begins with the following network even if
        // this one is used.
        idxFullShowCircle = (idxFullShowCircle + 1) % count;
        if (adapter == nullptr) continue;
        if (listExcluse != nullptr && Contains(*listExcluse, adapter->adsType)) {
            // Type 6 is a mediation service, so the network that filled the ad matters: the ad may
            // still run during an exclusion when its sub-network is not on the list.
            const bool subNetworkAllowed = adapter->adsType == 6 && adapter->getFullLoaded() > 0 &&
                                           !Contains(*listExcluse, adapter->adsFullSubType);
            if (!subNetworkAllowed) continue;
        }
        // The first ready adapter settles the request: its answer is returned, and the remaining
        // ones are not asked.
        if (adapter->getFullLoaded() > 0)
            return showFullOn(*adapter, where, false, isShowOnPlaying, ischecknumover, false, false, isShowLoad);
        // Networks passed over because they had nothing ready start loading for a later request.
        // Type 6 is left to the regular load turns unless it is the single network there is.
        if (fullIsloadWhenErr &&
            (adapter->adsType != 6 || (listStepShowFullRe.empty() && listStepShowFullCircle.size() <= 1))) {
            Logd("ads helper showFullCircle fullIsloadWhenErr=" + std::to_string(index));
            adapter->loadFull(nullptr);
        }
    }
    // Reached when no adapter of the circle was ready. The reserve is tried from its start on each
    // request, without a rotation.
    for (const engine::Ref<AdsBase>& adapter : listStepShowFullRe)
        if (adapter && adapter->getFullLoaded() > 0)
            return showFullOn(*adapter, where, true, isShowOnPlaying, ischecknumover, false, false, isShowLoad);
    return false;
}

bool AdsHelper::showFullOn(AdsBase& adapter, const std::string& where, bool isRe, bool isShowOnPlaying,
                           bool ischecknumover, bool isFull2, bool isHigh, bool isShowLoad) {
    // The number ties the callback to this show. When a newer show begins or this one is given up,
    // fullShow_ changes and late states no longer match.
    const int64_t show = ++shows_;
    fullShow_ = show;
    fullEnded_ = false;
    engine::Ref<AdsHelper> self(this);
    // Copied for the callback's log line, so the callback need not reach back to the adapter.
    const int32_t type = adapter.adsType;
    AdCallBack callback = [self, show, where, isShowOnPlaying, ischecknumover, isFull2, isRe, type](AD_State s) {
        if (!self) return;
        Logd(fmt::format("ads helper {} callback ads={}, state={}",
                         isFull2 ? "showFull2Circle"
                         : isRe  ? "showFullCircle re"
                                 : "showFullCircle",
                         type, StateName(s)));
        if (isFull2)
            self->onFull2State(show, s);
        else
            self->onFullState(show, s, where, isShowOnPlaying, ischecknumover);
    };
    // The quota is charged before the adapter is asked and credited again if it refuses, so a
    // state reported inside the call already sees this show as counted.
    subCountShowFull();
    // The flag goes up before the adapter may answer inside its own call.
    setIsAdsShowing(true);
    // Marks the running ad as an interstitial (1 is a rewarded one); onclickCloseFullGift uses it
    // to pick whose callback hears a forced end.
    typeFullGift = 0;
    // The spacing starts here and starts over at the close, so a long ad does not use up the pause
    // after it. tShowAdsCheckContinue starts the 30 s after which a raised flag lapses.
    tFullShow = tShowAdsCheckContinue = NowMs();
    if (isFull2) tFull2Show = tFullShow;
    if (!adapter.showFull(std::move(callback))) {
        setIsAdsShowing(false);
        fullEnded_ = true;
        ++countFullShowOfDay;
        Settings::SetInt("mem_ads_count_showFull", countFullShowOfDay);
        return false;
    }
    isShowFulled = true;
    // The waiting screen comes up once the adapter has accepted, and goes away on the first ad's
    // AD_SHOW or when the show ends.
    if (isShowLoad) ShowWaitScreen();
    Event("show_ads_full");
    if (isFull2) Event("show_ads_full2");
    if (where.starts_with("OpenAds")) Event("show_ads_full_open");
    Event("show_ads_full_" + std::to_string(type));
    if (isHigh) Event("show_ads_full_" + std::to_string(type) + "_high");
    Event("show_ads_total");
    logCountTotal();
    watchShow(false, show);
    return true;
}

void AdsHelper::onFullState(int64_t show, AD_State state, const std::string& where, bool isShowOnPlaying,
                            bool ischecknumover) {
    if (show != fullShow_ || fullEnded_) return;  // an ended or abandoned show
    if (state == AD_State::AD_CLOSE || state == AD_State::AD_SHOW_FAIL) {
        if (state == AD_State::AD_SHOW_FAIL) ++placementCounts_["full:" + where].failures;
        // The first show must be fully ended before showFull2 runs, because a second interstitial
        // raises the flag and clears fullEnded_ for itself; setting these afterwards would mark
        // the new show as finished.
        setIsAdsShowing(false);
        fullAnswered_ = true;
        fullEnded_ = true;
        CloseWaitScreen();
        // The first false keeps this call to restarting the spacing; the caller's callback is
        // served below.
        onclickCloseFullGift(false, true, false);
        // When a second interstitial starts, the caller's callback stays pending and hears an end
        // only after that one, so the two look like one ad to the caller.
        if (showFull2(levelCurr4Full, false, where, isShowOnPlaying, ischecknumover, nullptr)) return;
        Logd(std::string("ads helper showFullCircle callback call close = ") + (_cbFullShow ? "callback" : "none"));
        Call(_cbFullShow, state);
        return;
    }
    // States before the end, such as AD_SHOW, go straight to the caller and leave the show open.
    if (state == AD_State::AD_SHOW) CloseWaitScreen();
    Call(_cbFullShow, state);
}

void AdsHelper::onFull2State(int64_t show, AD_State state) {
    if (show != fullShow_ || fullEnded_) return;
    // The caller has already heard the first ad's opening states, so those of the second are held
    // back and just its end is passed on.
    if (state != AD_State::AD_CLOSE && state != AD_State::AD_SHOW_FAIL) return;
    setIsAdsShowing(false);
    fullAnswered_ = true;
    fullEnded_ = true;
    CloseWaitScreen();
    onclickCloseFullGift(false, true, true);
    Call(_cbFullShow, state);
}

// Restarts the spacing at a close. With isCallCb true it also ends the running ad by force: the
// flag drops and the pending callback hears AD_SHOW_FAIL.
void AdsHelper::onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2) {
    if (isFull) {
        tFullShow = NowMs();
        if (isFull2) tFull2Show = tFullShow;
    } else {
        tGiftShow = NowMs();
    }
    if (!isCallCb) return;
    engine::Log::Info("roraz: ads helper onclickCloseFullGift typeFullGift=" + std::to_string(typeFullGift));
    setIsAdsShowing(false);
    // The kind of the running ad decides here, not isFull. Setting the answered and ended marks
    // first keeps the 3 s and 60 s checks from reporting this ad again.
    if (typeFullGift == 1) {
        giftAnswered_ = true;
        giftEnded_ = true;
        Call(_cbGiftShow, AD_State::AD_SHOW_FAIL);
    } else {
        fullAnswered_ = true;
        fullEnded_ = true;
        CloseWaitScreen();
        Call(_cbFullShow, AD_State::AD_SHOW_FAIL);
    }
}

// Tries to put a second interstitial right after the first. False means that none was started, and
// onFullState then passes the first one's end to the caller.
bool AdsHelper::showFull2(int level, bool isShowLoad, const std::string& showWhere, bool isShowOnPlaying,
                          bool ischecknumover, AdCallBack cb) {
    (void)isShowLoad;  // the second kind always shows the waiting screen
    (void)cb;          // the pending callback stays the first interstitial's
    Logd("ads helper showFull2");
    if (isNoAdsTime() || isRemoveAdsInterval() || isFullRemoved() || isDisableAds(1)) {
        Logd("ads helper showFull2 is removed ads");
        return false;
    }
    // No second interstitial follows one that was shown during play.
    if (isShowOnPlaying) return false;
    const int gate = checkShowFull2(level);
    if (gate == 2) {
        // Too soon to show, but the ad for a later request can be fetched now.
        loadFull2(level, nullptr);
        return false;
    }
    if (gate != 1) return false;
    if (ischecknumover) {
        // This counter is separate from the first kind's and goes back to 0 when a second
        // interstitial starts: with full2Numover at 2, the first call is refused and the second
        // goes on.
        ++deltaloverCountFull2;
        if (deltaloverCountFull2 < currConfig.full2Numover) return false;
    }
    if (idxFull2ShowCircle >= static_cast<int>(listStepShowFull2Circle.size())) idxFull2ShowCircle = 0;
    Event("show_ads_full_call");
    Event("show_ads_full2_call");
    fullIsloadWhenErr = true;
    if (showFull2Circle(showWhere, nullptr)) {
        onFullShownBookkeeping(true, showWhere);
        return true;
    }
    if (!Online()) Event("show_ads_full_fail_not_con");
    loadFull2(levelCurr4Full, nullptr);
    return false;
}

// Walks its own list with its own index, so the rotations of the two kinds do not disturb each
// other. There is no reserve list to fall back on.
bool AdsHelper::showFull2Circle(const std::string& where, const std::vector<int32_t>* listExcluse) {
    setIsAdsShowing(false);
    const int count = static_cast<int>(listStepShowFull2Circle.size());
    for (int tried = 0; tried < count; ++tried) {
        if (idxFull2ShowCircle >= count) idxFull2ShowCircle = 0;
        const int index = idxFull2ShowCircle;
        AdsBase* adapter = listStepShowFull2Circle[static_cast<size_t>(index)].Get();
        idxFull2ShowCircle = (idxFull2ShowCircle + 1) % count;
        if (adapter == nullptr) continue;
        if (listExcluse != nullptr && Contains(*listExcluse, adapter->adsType)) continue;
        if (adapter->getFullLoaded() > 0) return showFullOn(*adapter, where, false, false, false, true, false, true);
        if (fullIsloadWhenErr && (adapter->adsType != 6 || (listStepShowFullRe.empty() && count <= 1))) {
            Logd("ads helper showFull2Circle fullIsloadWhenErr=" + std::to_string(index));
            adapter->loadFull(nullptr);
        }
    }
    return false;
}

// Runs 3 s of game time after an accepted show and reports AD_SHOW_MISS_CB if no end came by then.
// The show stays current, so its real end still reaches the same callback; callers must not take
// this state for a close.
void AdsHelper::waitCheckCbFullErr() {
    if (fullAnswered_) return;
    fullAnswered_ = true;
    Logd("ads helper waitCheckCbFullErr: AD_SHOW_MISS_CB");
    Call(_cbFullShow, AD_State::AD_SHOW_MISS_CB);
}

// --- rewarded ads ---

int AdsHelper::checkShowGift() const {
    if (countGiftShowOfDay <= 0) {
        Logd("ads helper checkShowgift over num show of day, to=" + std::to_string(currConfig.giftTotalOfday));
        return -1;
    }
    if (NowMs() - tGiftShow < currConfig.giftDeltatime) return 2;
    return 1;
}

bool AdsHelper::isGift4Show(bool isAll) const {
    Logd("ads helper isGift4Show 1");
    if (isDisableAds(2)) {
        Logd("ads helper isGift4Show is dis");
        return false;
    }
    auto ready = [](const AdsList& list) {
        return std::any_of(list.begin(), list.end(),
                           [](const engine::Ref<AdsBase>& a) { return a && a->getGiftLoaded() > 0; });
    };
    if (ready(listStepShowGiftCircle)) return true;
    // As for interstitials, the reserve list counts when the circle is empty or the caller asks
    // for both lists.
    if (!listStepShowGiftCircle.empty() && !isAll) return false;
    return ready(listStepShowGiftRe);
}

int AdsHelper::showGiftGuide(int lv, const std::string& showWhere, AdCallBack cb) {
    Event("click_guide_ads_total");
    Event("click_guide_ads_" + showWhere);
    const int answer = showGift(lv, showWhere, std::move(cb));
    // Only an answer of 0 counts as a good click; it also covers the reward paid out without an
    // ad.
    if (answer == 0) Event("click_guide_ads_ok");
    return answer;
}

// Answers 0 when an ad started or the reward was given at once, -1 when the quota or the spacing
// refuses, -2 when no ad could be started, -3 when another ad is up, and -4 when rewarded ads are
// disabled. The tallies count 0 as a show and the rest as failures.
int AdsHelper::showGift(int lv, const std::string& showWhere, AdCallBack cb) {
    AdPlacementCount& count = placementCounts_["gift:" + showWhere];
    ++count.requests;
    const int answer = requestGift(lv, showWhere, std::move(cb));
    ++(answer == 0 ? count.shows : count.failures);
    return answer;
}

int AdsHelper::requestGift(int lv, const std::string& showWhere, AdCallBack cb) {
    // Ads removed for the player: the reward comes at once, inside this call.
    if (isRewardedRemoved()) {
        // The caller's callback runs before showGift returns, so whatever it relies on must be set
        // up before the call. No quota is used and no pending callback is stored.
        if (cb) cb(AD_State::AD_REWARD_OK);
        return 0;
    }
    if (isDisableAds(2)) {
        Logd("ads helper showGift is dis");
        return -4;
    }
    if (isAdsShowing) {
        if (NowMs() - tShowAdsCheckContinue < kShowingLapseMs) {
            Logd("ads helper showGift is ads showing");
            return -3;
        }
        Logd("ads helper showGift isAdsShowing and overtime -> reset isAdsShowing=false");
        setIsAdsShowing(false);
    }
    Logd("ads helper showGift");
    if (listStepShowGiftCircle.empty() && listStepShowGiftRe.empty()) initListGift();
    if (idxGiftShowCircle >= static_cast<int>(listStepShowGiftCircle.size())) idxGiftShowCircle = 0;
    Logd("ads helper showGift 2");
    levelCurr4Gift = lv;
    const int gate = checkShowGift();
    // Too soon to show: the time is used to load an ad. A used-up quota loads nothing, and both
    // cases answer -1.
    if (gate == 2) loadGift4ThisTurn(lv, nullptr);
    if (gate != 1) return -1;
    Logd("ads helper showGift 3");
    Event("show_ads_reward_call");
    giftIsloadWhenErr = true;
    // Callback and placement must be in place before the adapter is asked: onGiftState needs both
    // and may be called from inside the show.
    _cbGiftShow = std::move(cb);
    giftWhere_ = showWhere;
    if (!showGiftCircle()) {
        if (!Online()) Event("show_ads_reward_fail_not_con");
        // The answer -2 tells the caller; the callback is cleared so that it hears nothing from a
        // later ad.
        _cbGiftShow = nullptr;
        loadGift4ThisTurn(lv, nullptr);
        return -2;
    }
    giftAnswered_ = false;
    const int32_t count = Settings::GetInt("count_gift_4_point", 0) + 1;
    Settings::SetInt("count_gift_4_point", count);
    services::AnalyticCommonParam::SetCountShowAdsGift(count);
    checkLogVipAds();
    LogShown(services::AdjustEventName::AdsGift, services::AdsTypeLog::Reward, showWhere);
    // Game time: a caller that pauses play for the ad delays this check until it resumes.
    Invoke("waitCheckCbGiftErr", 3.0f, [this] { waitCheckCbGiftErr(); });
    CBShowFullGift.Invoke(2);
    return 0;
}

bool AdsHelper::showGiftCircle() {
    setIsAdsShowing(false);
    // A level of 2 marks a high-priority ad, which goes ahead of the rotation while
    // statusLogicIron is above 0. If its show is refused, the circle still gets its turn.
    if (AdsBase* admob = adsAdmobMy.Get(); admob != nullptr && admob->getGiftLoaded() == 2 && statusLogicIron > 0) {
        Logd("ads helper showGiftCircle show admob high priority");
        if (showGiftOn(*admob, true, false)) return true;
    }
    const int count = static_cast<int>(listStepShowGiftCircle.size());
    for (int tried = 0; tried < count; ++tried) {
        if (idxGiftShowCircle >= count) idxGiftShowCircle = 0;
        const int index = idxGiftShowCircle;
        AdsBase* adapter = listStepShowGiftCircle[static_cast<size_t>(index)].Get();
        // Advanced before the show, so rewarded requests take turns among the networks: after
        // index 1 of three, the next request begins at 2.
        idxGiftShowCircle = (idxGiftShowCircle + 1) % count;
        if (adapter == nullptr) continue;
        if (adapter->getGiftLoaded() > 0) return showGiftOn(*adapter, false, false);
        // An adapter with nothing ready starts loading for later; type 6 does so here only when it
        // is the sole network listed.
        if (giftIsloadWhenErr &&
            (adapter->adsType != 6 || (listStepShowGiftRe.empty() && listStepShowGiftCircle.size() <= 1))) {
            Logd("ads helper showGiftCircle giftIsloadWhenErr=" + std::to_string(index));
            adapter->loadGift(nullptr);
        }
    }
    for (const engine::Ref<AdsBase>& adapter : listStepShowGiftRe)
        if (adapter && adapter->getGiftLoaded() > 0) return showGiftOn(*adapter, false, true);
    return false;
}

bool AdsHelper::showGiftOn(AdsBase& adapter, bool isHigh, bool isRe) {
    // Interstitials and rewarded ads draw their numbers from one counter, so no two shows share
    // one.
    const int64_t show = ++shows_;
    giftShow_ = show;
    giftEnded_ = false;
    engine::Ref<AdsHelper> self(this);
    subCountShowGift();
    setIsAdsShowing(true);
    // Marks the running ad as rewarded, so a forced end in onclickCloseFullGift goes to the
    // rewarded callback.
    typeFullGift = 1;
    tGiftShow = tShowAdsCheckContinue = NowMs();
    const int32_t type = adapter.adsType;
    if (!adapter.showGift([self, show, type, isRe](AD_State s) {
            if (!self) return;
            Logd(fmt::format("ads helper showGiftCircle {}callback ads={}, state={}", isRe ? "re " : "", type,
                             StateName(s)));
            self->onGiftState(show, s);
        })) {
        setIsAdsShowing(false);
        giftEnded_ = true;
        // A refusal counts the show back into the daily quota and saves it, as the charge before
        // the call was saved too.
        ++countGiftShowOfDay;
        Settings::SetInt("mem_ads_count_showGift", countGiftShowOfDay);
        return false;
    }
    Event("show_ads_reward");
    Event("show_ads_reward_" + std::to_string(type));
    if (isHigh) Event("show_ads_reward_" + std::to_string(type) + "_high");
    Event("show_ads_total");
    logCountTotal();
    watchShow(true, show);
    return true;
}

void AdsHelper::onGiftState(int64_t show, AD_State state) {
    // Unlike onFullState, this does not test giftEnded_: networks may report the reward after the
    // close, and an AD_REWARD_OK that follows AD_CLOSE must still be counted and passed on.
    if (show != giftShow_) return;  // a show the facade gave up on
    if (state == AD_State::AD_REWARD_OK) ++placementCounts_["gift:" + giftWhere_].rewards;
    if (state == AD_State::AD_SHOW_FAIL) ++placementCounts_["gift:" + giftWhere_].failures;
    if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
        setIsAdsShowing(false);
        // Both marks go up at the end of the ad, which silences the 3 s and 60 s checks for it.
        giftAnswered_ = true;
        giftEnded_ = true;
        onclickCloseFullGift(false, false, false);
    }
    // Kept after the end, so a late state of the same ad still reaches the caller.
    Call(_cbGiftShow, state);
}

// The rewarded counterpart of waitCheckCbFullErr: it reports a missing answer once and leaves the
// show open, so a reward or close that comes later is still delivered.
void AdsHelper::waitCheckCbGiftErr() {
    if (giftAnswered_) return;
    giftAnswered_ = true;
    Logd("ads helper waitCheckCbGiftErr: AD_SHOW_MISS_CB");
    Call(_cbGiftShow, AD_State::AD_SHOW_MISS_CB);
}

// Puts a last check of this show into the queue. Without the queue there is no check, and the 30 s
// lapse of the showing flag remains as the way out.
void AdsHelper::watchShow(bool isGift, int64_t show) {
    AdsProcessCB* queue = AdsProcessCB::InstanceOrNull();
    if (queue == nullptr) return;
    engine::Ref<AdsHelper> self(this);
    queue->Enqueue(
        [self, isGift, show] {
            if (!self) return;
            AdsHelper& f = *self;
            // Acts on the same show while it is still open; one that has ended, or was followed by
            // a newer one, is left alone.
            if (isGift ? (show != f.giftShow_ || f.giftEnded_) : (show != f.fullShow_ || f.fullEnded_)) return;
            engine::Log::Info("roraz: ads helper a show reported no end in 60 s; it ends as AD_SHOW_FAIL");
            f.setIsAdsShowing(false);
            if (isGift) {
                f.giftAnswered_ = f.giftEnded_ = true;
                // With the number cleared, late states of the abandoned ad no longer match in
                // onGiftState.
                f.giftShow_ = 0;
                f.tGiftShow = NowMs();
                Call(f._cbGiftShow, AD_State::AD_SHOW_FAIL);
                f._cbGiftShow = nullptr;
            } else {
                f.fullAnswered_ = f.fullEnded_ = true;
                // As for rewarded ads, the cleared number cuts off late states. No second
                // interstitial is tried after a show that was given up.
                f.fullShow_ = 0;
                CloseWaitScreen();
                f.tFullShow = NowMs();
                Call(f._cbFullShow, AD_State::AD_SHOW_FAIL);
                f._cbFullShow = nullptr;
            }
        },
        kShowGiveUpSeconds);
}

// Counts the shows of both kinds over all sessions and puts the number into the event name: the
// 7th gives "show_ads_total_007".
void AdsHelper::logCountTotal() {
    ++countTotalShowAds;
    Settings::SetInt("mem_count_to_show", countTotalShowAds);
    const std::string name = fmt::format("show_ads_total_{:03}", countTotalShowAds);
    Event(name);
    const int32_t n = countTotalShowAds;
    // The attribution service hears only of milestones: 3, 5, 10, 15, and from there the multiples
    // of 10, so 20 is sent and 25 is not.
    if (n == 3 || n == 5 || n == 10 || n == 15 || n % 10 == 0) engine::AttributionService::Current().LogEvent(name);
}

void AdsHelper::checkLogVipAds() {
    // An interstitial is worth 2 points and a rewarded ad 3, both counted over all sessions: 10
    // interstitials and 4 rewarded ads make 32.
    const int32_t points =
        2 * Settings::GetInt("count_full_4_point", 0) + 3 * Settings::GetInt("count_gift_4_point", 0);
    if (points <= LowPoint4LogVipAds) return;
    // Rounds down to a multiple of the step, so the points crossing it need not hit it exactly. If
    // the step were 5, 32 points would give 30 and the event "SR_030".
    const int32_t step = points / StepPoint4LogVipAds * StepPoint4LogVipAds;
    // Each step is logged once: the last one is stored, and the points only grow.
    if (step == Settings::GetInt("point_last_log_vipads", 0)) return;
    Settings::SetInt("point_last_log_vipads", step);
    Event(fmt::format("SR_{:03}", step));
}

// --- load turns ---

void AdsHelper::loadFull4ThisTurn(bool isSplash, int level, bool ischecknumover, AdCallBack cb) {
    // A new turn takes the place of the old one, whose callback is dropped without an answer.
    _cbFullLoad = nullptr;
    if (isNoAdsTime() || isFullRemoved() || isDisableAds(1)) {
        Logd("ads helper loadFull4ThisTurn is removee ads");
        Call(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // Loads one request ahead: with 3 required, a counter of 2 lets the turn begin, because the
    // next request is the one that may show.
    if (ischecknumover && !isSplash && deltaloverCountFull + 1 < requiredNumover(level)) {
        Call(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    const int64_t now = NowMs();
    // Doubling the elapsed time tests the half delay without a division: with fullTimeStart at
    // 60000, 30000 ms since opening give 60000 and pass.
    const int64_t d = 2 * (now - timeOpenGame);
    if (d <= 0) storeTimeOpenGame(now);
    services::SDKManager* sdk = Sdk();
    const int32_t launches = sdk != nullptr ? sdk->counSessionGame : 0;
    // Loading starts once half the first-launch delay has passed; showing waits for all of it.
    const bool allowed =
        countFullShowOfDay > 0 && (isSplash || (launches >= currConfig.fullSessionStart &&
                                                level >= currConfig.fullLevelStart && d >= currConfig.fullTimeStart));
    if (!allowed) {
        Call(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // Stored after the gates, which answer their refusals directly through cb.
    _cbFullLoad = std::move(cb);
    if (listStepShowFullCircle.empty() && listStepShowFullRe.empty()) initListFull();
    if (idxFullShowCircle >= static_cast<int>(listStepShowFullCircle.size())) idxFullShowCircle = 0;
    // The turn begins with the adapter the next show would ask first. Step 0 walks the circle and
    // step 1 the reserve; with an empty circle the turn starts in the reserve.
    if (!listStepShowFullCircle.empty()) {
        stepFullLoad = 0;
        idxFullLoad = idxFullShowCircle;
        countFullLoad = static_cast<int>(listStepShowFullCircle.size());
    } else {
        stepFullLoad = 1;
        idxFullLoad = 0;
        countFullLoad = static_cast<int>(listStepShowFullRe.size());
    }
    auto inEither = [this](const AdsBase* a) {
        return inList(listStepShowFullCircle, a) || inList(listStepShowFullRe, a);
    };
    // The first in-house instance loads beside the turn, whatever its place in the lists. No
    // callback is given, and when the turn comes to it, its own callback takes over the running
    // load.
    if (AdsBase* a = adsAdmobMy.Get(); inEither(a)) a->loadFull(nullptr);
    // The second in-house instance gets this extra load on the splash only.
    if (isSplash && inEither(adsAdmobLower.Get())) adsAdmobLower->loadFull(nullptr);
    // The low-priced mediation instance also needs a unit id of more than 3 characters and the
    // config's consent.
    if (AdsBase* low = adsApplovinMaxLow.Get();
        inEither(low) && low->getFullId().size() > 3 && currConfig.isLoadMaxLow == 1)
        low->loadFull(nullptr);
    loadFullCircle(isSplash, level);
    if (level > currConfig.full2LevelStart) loadFull2(level, nullptr);
}

// One step of the turn: takes the next adapter and comes back here from its callback if the load
// fails. The position lives in members, so it survives between the answers. A circle of two and a
// reserve of one make up to three loads, then AD_LOAD_FAIL.
void AdsHelper::loadFullCircle(bool isSplash, int lv) {
    // Bound before the step may change below, so the last adapter of the circle is still read from
    // the circle.
    const AdsList& list = stepFullLoad == 0 ? listStepShowFullCircle : listStepShowFullRe;
    if (countFullLoad > 0) {
        const int i = idxFullLoad;
        level4ApplovinFull = lv;
        idxFullLoad = i + 1 >= static_cast<int>(list.size()) ? 0 : i + 1;
        --countFullLoad;
        // The lists may be rebuilt while a load is under way, so the index is checked against the
        // present size.
        AdsBase* adapter = i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
        if (stepFullLoad == 0 && countFullLoad <= 0) {
            stepFullLoad = 1;
            idxFullLoad = 0;
            countFullLoad = static_cast<int>(listStepShowFullRe.size());
        }
        if (adapter != nullptr) {
            engine::Ref<AdsHelper> self(this);
            adapter->loadFull([self, isSplash, lv](AD_State s) {
                if (!self) return;
                if (s == AD_State::AD_LOAD_OK) {
                    // Moved out and cleared before the call, because the callback may start a new
                    // turn that stores a callback of its own.
                    AdCallBack cb = std::move(self->_cbFullLoad);
                    self->_cbFullLoad = nullptr;
                    Call(cb, AD_State::AD_LOAD_OK);
                    return;
                }
                // States other than AD_LOAD_OK count as a failure and send the turn to the next
                // adapter.
                self->loadFullCircle(isSplash, lv);
            });
            return;
        }
    }
    AdCallBack cb = std::move(_cbFullLoad);
    _cbFullLoad = nullptr;
    Call(cb, AD_State::AD_LOAD_FAIL);
}

void AdsHelper::loadFull2(int level, AdCallBack cb) {
    if (isNoAdsTime() || isFullRemoved() || isDisableAds(1)) {
        Logd("ads helper loadFull2 is removee ads");
        Call(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // The start level itself does not load yet: with full2LevelStart at 5, loading begins at level
    // 6.
    if (level <= currConfig.full2LevelStart) {
        Logd("ads helper loadFull2 is not pass level");
        Call(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    if (countFullShowOfDay <= 0) {
        Call(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    if (listStepShowFull2Circle.empty()) initListFull2();
    if (idxFull2ShowCircle >= static_cast<int>(listStepShowFull2Circle.size())) idxFull2ShowCircle = 0;
    if (listStepShowFull2Circle.empty()) {
        Call(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    _cbFull2Load = std::move(cb);
    // The try count equals the list's length, so a turn asks each place in the list once.
    loadFull2Circle(level, static_cast<int>(listStepShowFull2Circle.size()));
}

// Unlike the other load turns, the tries left travel as an argument and just the position is a
// member. The next turn thus goes on after the adapter tried last: with three adapters and
// position 2, the order is 2, 0, 1.
void AdsHelper::loadFull2Circle(int lv, int triesLeft) {
    const int count = static_cast<int>(listStepShowFull2Circle.size());
    if (triesLeft <= 0 || count == 0) {
        AdCallBack cb = std::move(_cbFull2Load);
        _cbFull2Load = nullptr;
        Call(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // A rebuild may have shortened the list since the last step.
    if (idxFull2Load >= count || idxFull2Load < 0) idxFull2Load = 0;
    AdsBase* adapter = listStepShowFull2Circle[static_cast<size_t>(idxFull2Load)].Get();
    idxFull2Load = (idxFull2Load + 1) % count;
    level4ApplovinFull = lv;
    if (adapter == nullptr) {
        loadFull2Circle(lv, triesLeft - 1);
        return;
    }
    engine::Ref<AdsHelper> self(this);
    adapter->loadFull([self, lv, triesLeft](AD_State s) {
        if (!self) return;
        if (s == AD_State::AD_LOAD_OK) {
            AdCallBack cb = std::move(self->_cbFull2Load);
            self->_cbFull2Load = nullptr;
            Call(cb, AD_State::AD_LOAD_OK);
            return;
        }
        self->loadFull2Circle(lv, triesLeft - 1);
    });
}

void AdsHelper::loadGift4ThisTurn(int lv, AdCallBack cb) {
    Logd("ads helper loadGift4ThisTurn 1");
    if (isDisableAds(2)) {
        Logd("ads helper loadGift4ThisTurn is dis");
        return;
    }
    _cbGiftLoad = nullptr;
    if (countGiftShowOfDay <= 0) {
        Logd("ads helper loadGift4ThisTurn over num show of day, to=" + std::to_string(currConfig.giftTotalOfday));
        return;
    }
    Logd("ads helper loadGift4ThisTurn load");
    // Stored after the gates. A callback still waiting from an earlier turn was dropped above
    // without an answer.
    _cbGiftLoad = std::move(cb);
    if (listStepShowGiftCircle.empty() && listStepShowGiftRe.empty()) initListGift();
    if (idxGiftShowCircle >= static_cast<int>(listStepShowGiftCircle.size())) idxGiftShowCircle = 0;
    if (!listStepShowGiftCircle.empty()) {
        stepGiftLoad = 0;
        // Starts where the next rewarded show will look first, so that the ad most likely to be
        // asked for is loaded first.
        idxGiftLoad = idxGiftShowCircle;
        countGiftLoad = static_cast<int>(listStepShowGiftCircle.size());
    } else {
        stepGiftLoad = 1;
        idxGiftLoad = 0;
        countGiftLoad = static_cast<int>(listStepShowGiftRe.size());
    }
    auto inEither = [this](const AdsBase* a) {
        return inList(listStepShowGiftCircle, a) || inList(listStepShowGiftRe, a);
    };
    if (AdsBase* a = adsAdmobMy.Get(); inEither(a)) a->loadGift(nullptr);
    if (AdsBase* low = adsApplovinMaxLow.Get();
        inEither(low) && low->getGiftId().size() > 3 && currConfig.isLoadMaxLow == 1)
        low->loadGift(nullptr);
    loadGiftCircle(lv);
}

// Works like loadFullCircle, with the rewarded lists and their own position: a failed load comes
// back here for the next adapter, the reserve follows the circle, and AD_LOAD_FAIL goes out when
// both are through.
void AdsHelper::loadGiftCircle(int lv) {
    Logd("ads helper loadGiftCircle idx=" + std::to_string(idxGiftLoad));
    const AdsList& list = stepGiftLoad == 0 ? listStepShowGiftCircle : listStepShowGiftRe;
    if (countGiftLoad > 0) {
        const int i = idxGiftLoad;
        level4ApplovinGift = lv;
        idxGiftLoad = i + 1 >= static_cast<int>(list.size()) ? 0 : i + 1;
        --countGiftLoad;
        AdsBase* adapter = i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
        if (stepGiftLoad == 0 && countGiftLoad <= 0) {
            stepGiftLoad = 1;
            idxGiftLoad = 0;
            countGiftLoad = static_cast<int>(listStepShowGiftRe.size());
        }
        if (adapter != nullptr) {
            engine::Ref<AdsHelper> self(this);
            adapter->loadGift([self, lv](AD_State s) {
                if (!self) return;
                // These two states mean that nothing can be shown now, so the turn goes on; other
                // states end it and reach the caller as AD_LOAD_OK.
                if (s == AD_State::AD_LOAD_FAIL || s == AD_State::AD_LOAD_OK_WAIT) {
                    self->loadGiftCircle(lv);
                    return;
                }
                AdCallBack cb = std::move(self->_cbGiftLoad);
                // Cleared before the call, so that a turn started by the callback keeps the
                // callback it stores.
                self->_cbGiftLoad = nullptr;
                Call(cb, AD_State::AD_LOAD_OK);
            });
            return;
        }
    }
    AdCallBack cb = std::move(_cbGiftLoad);
    _cbGiftLoad = nullptr;
    Call(cb, AD_State::AD_LOAD_FAIL);
}

// --- banners ---

void AdsHelper::showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int width, float dxCenter) {
    (void)orien;
    if (isNoAdsTime() || isFullRemoved() || isDisableAds(0)) return;
    // Banners have no list of their own: the interstitial circle is asked in order, and the first
    // network that draws one ends the search.
    for (const engine::Ref<AdsBase>& adapter : listStepShowFullCircle) {
        if (adapter && adapter->showBanner(static_cast<int>(location), width, dxCenter)) {
            bannerShown = true;
            return;
        }
    }
}

void AdsHelper::hideBanner(int) {
    // Which network drew the banner is not kept, so the adapters of the circle are all told to
    // hide theirs.
    bannerShown = false;
    for (const engine::Ref<AdsBase>& adapter : listStepShowFullCircle)
        if (adapter) adapter->hideBanner();
}

void AdsHelper::showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, float dxCenter,
                               float dyVertical, int dfFlagShow) {
    if (isFullRemoved() || isDisableAds(0)) return;
    // A flag of 0 switches the placement off, and the last kept request then stays as it was.
    if (getCfCollapsePlacement(placement, dfFlagShow) == 0) return;
    memPlacementRect = placement;
    bnRectLocation = location;
    bnRectWidth = width;
    bnRectDxCenter = dxCenter;
    bnRectDyVertical = dyVertical;
    // Only the in-house network draws rectangle banners; it takes the kept request when it comes.
}

// A flag already in the table wins over the caller's default. The first default of 0 or more is
// stored and holds from then on: a call with 1 followed by one with 0 gives 1 both times. A
// negative default stores nothing and answers 0 for an unknown placement.
int AdsHelper::getCfCollapsePlacement(const std::string& pl, int dfValue) {
    if (auto found = listCfCollapse.find(pl); found != listCfCollapse.end()) return found->second;
    if (dfValue < 0) return 0;
    listCfCollapse.emplace(pl, dfValue);
    return dfValue;
}

}  // namespace game::ads
