#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/mediation/ad_state.h"
#include "ads/mediation/ads_base.h"
#include "ads/mediation/object_ads_cf.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::ads {

enum class AD_BANNER_POS { TOP = 0, BOTTOM = 1, CENTER = 2, TOPDOWN = 3 };
enum class App_Open_ad_Orien { Orien_Portraid = 0, Orien_Landscape = 1 };

using AdsList = std::vector<engine::Ref<AdsBase>>;

// What became of the requests at one placement, for the session's summary.
struct AdPlacementCount {
    int32_t requests = 0;
    int32_t shows = 0;
    int32_t rewards = 0;
    // Requests refused and shows that failed.
    int32_t failures = 0;
};

// The one facade through which the game asks for advertising: interstitials ("full") and
// rewarded ads ("gift") at named placements, each format walking its circle of networks and
// then its re-try list, with daily allowances, minimum intervals, level and launch gates and
// load turns for the next chance. Every callback runs on the main thread. (Banners so far only
// ask the interstitial circle's networks.)
class AdsHelper : public engine::Behaviour {
public:
    explicit AdsHelper(engine::GameObject& owner);

    // The facade, or null when the scene has none.
    static AdsHelper* Instance() { return engine::Instance<AdsHelper>::Get(); }
    static AdsHelper* InstanceOrNull() { return engine::Instance<AdsHelper>::Get(); }
    static bool InstanceExists() { return engine::Instance<AdsHelper>::Exists(); }

    // --- interstitials ---
    // Asks for an interstitial at a placement: true when one is shown (cb then hears AD_SHOW,
    // then AD_CLOSE or AD_SHOW_FAIL; AD_SHOW_MISS_CB once 3 s of game time on without an end);
    // false when refused or nothing is loaded (cb is then never called), a load turn then
    // starting when the refusal was only too soon or nothing was loaded.
    bool showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                  bool isShowLoad, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime);
    // The second kind of interstitial, which may follow one at once.
    bool showFull2(int level, bool isShowLoad, const std::string& showWhere, bool isShowOnPlaying, bool ischecknumover,
                   AdCallBack cb);
    // Whether showFull with these values would show now (no counter changes).
    bool checkFullWillShow(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, bool ischecknumover);
    // 1 show, 2 too soon, 0 not yet allowed, -1 today's allowance used up.
    int checkShowFull(bool isSplash, int level, bool isCheckDeltaTime);
    int checkShowFull2(int level) const;
    // Whether an interstitial of the circle (or, with isAll or an empty circle, the re-try list) is loaded.
    bool isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) const;
    bool isFull24Show(bool isExcluse) const;
    bool hasFullLoaded(bool excluseImg) const;
    void setTimeShowFull();
    // Ends the full-screen ad on screen from outside (the overlay's close).
    void onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2);

    // --- rewarded ads ---
    // 0 when a rewarded ad is being shown (cb hears every state) or rewarded ads are removed for
    // the player (cb hears AD_REWARD_OK at once); -4 switched off, -3 another ad showing, -1 not
    // allowed now, -2 nothing loaded. A negative answer never calls cb.
    int showGift(int lv, const std::string& showWhere, AdCallBack cb);
    int showGiftGuide(int lv, const std::string& showWhere, AdCallBack cb);
    bool isGift4Show(bool isAll) const;
    // -1 today's allowance is used up, 2 too soon after the last one, 1 allowed.
    int checkShowGift() const;

    // --- load turns ---
    // One pass over the format's circle, then its re-try list, until a network loads; cb hears
    // AD_LOAD_OK or AD_LOAD_FAIL (the rewarded turn, switched off or out of allowance, never calls it).
    void loadFull4ThisTurn(bool isSplash, int level, bool ischecknumover, AdCallBack cb);
    void loadFull2(int level, AdCallBack cb);
    void loadGift4ThisTurn(int lv, AdCallBack cb);
    // Rebuild the adapter lists from the profile (an empty circle takes every enabled network).
    void initListFull();
    void initListFull2();
    void initListGift();

    // --- start-up and configuration ---
    void initAds();
    void onAdsInitSuc();
    // Saves and applies a changed profile, then passes the app-open settings (the unit id
    // stored as "mem_df0_open_id", else OpenAdIdAndroid) to the platform app-open advert unless
    // OpenAdShowat is -1, and hides the banner when the mask switches banners off.
    void configWithRegion(bool iSFromFir);
    // The in-house network rebuilds its floor-price steps from the profile.
    void initECPMFloorAdMobMy();
    // A JSON object of placement names to integers into listCfCollapse, replacing placements of
    // the same name. A text of 3 characters or fewer changes nothing; one that is not such an
    // object (a value no integer) is logged and changes nothing.
    void parserConfigCollapse(const std::string& data);
    void checkChangeSpecialCon();
    void reinit();
    bool checkSpecialCon(bool isForceNew);
    void checkTotalShowGiftFull();
    // Whether a format is switched off by the mask (0 banners, 1 interstitials, 2 rewarded).
    bool isDisableAds(int flag) const;
    void setStartTimeNoAds();
    bool isNoAdsTime() const;
    bool isRemoveAdsInterval() const;
    // A timed ad-free period of this many hours from the online time; result hears whether the
    // online time came. Stored as "ads_remove_inval" (minutes) from "ads_remove_inval_tbegin".
    void removeAdsWithTimeInterval(int32_t timeIntervalInHour, std::function<void(bool)> result);
    // At start-up, with a timed period stored: fetch the online time, retrying 60 s apart.
    void checkRemoveAdsInterval();
    void clearCurrAds();
    void subCountShowFull();
    void subCountShowGift();
    // 1 (or the first-open setting) when app-open ads may show at this launch and level, else 0.
    int isShowOpenAds(bool isShowFirst) const;
    // Also tells the platform app-open advert whether it may show now.
    void setIsAdsShowing(bool isshow);

    // Shows the banner unless banners are removed or switched off.
    void showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int width, float dxCenter);
    // Hides the banner of every adapter (the type is not used).
    void hideBanner(int type);
    // The rectangle banner at a placement: refused while banners are off or when the
    // placement's flag is 0; otherwise the request is kept for the network that serves it.
    void showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, float dxCenter,
                        float dyVertical, int dfFlagShow);
    // The flag of a placement for the collapsible and rectangle banners: an unknown placement is
    // taken with dfValue when that is 0 or more, else answers 0 and stays unknown.
    int getCfCollapsePlacement(const std::string& pl, int dfValue);
    bool IsBannerShown() const { return bannerShown; }

    // The ms clock of ad times: the device's calendar clock.
    static int64_t NowMs();

    // The requests of each placement so far ("full:" or "gift:" before the name).
    const std::map<std::string, AdPlacementCount>& PlacementCounts() const { return placementCounts_; }

    // Raised with 1 when an interstitial, 2 when a rewarded ad has been shown.
    engine::Event<int> CBShowFullGift;

    // The adapters of the scene (each may be absent). adsAdmobMy is registered as type 0 only
    // when adsAdmob is set too.
    engine::Ref<AdsBase> adsAdmob, adsAdmobMy, adsAdmobLower, adsAdmobMyLower, adsFb, adsVideoNet, adsIron,
        adsApplovinMax, adsApplovinMaxLow, adsMopb, adsMyTarget, adsMyYandex, adsToponMe;
    // The placements' banner flags.
    std::map<std::string, int> listCfCollapse;
    // The last rectangle banner asked for.
    std::string memPlacementRect;
    AD_BANNER_POS bnRectLocation = AD_BANNER_POS::BOTTOM;
    float bnRectWidth = 0;
    float bnRectDxCenter = 0;
    float bnRectDyVertical = 0;

    // The adapters by network type, in registration order.
    std::vector<std::pair<int32_t, engine::Ref<AdsBase>>> listAds;
    // What the profile's absent keys read as (data under content/).
    AdsProfileDefaults profileDefaults;
    ObjectAdsCf currConfig{"default"};
    // Scene settings: load an ad of the format once the networks start; load the next after a close.
    bool isFullLoadStart = true;
    bool isGiftLoadStart = true;
    bool isFullLoadWhenClose = true;
    bool isGiftLoadWhenClose = true;
    // The app-open unit id of the build (data under content/).
    std::string OpenAdIdAndroid;
    int32_t LowPoint4LogVipAds = 15;
    int32_t StepPoint4LogVipAds = 5;

    // Interstitials.
    AdsList listStepShowFullCircle, listStepShowFullRe, listStepShowFull2Circle;
    int idxFullShowCircle = 0, idxFull2ShowCircle = 0;
    int idxFullLoad = 0, stepFullLoad = 0, countFullLoad = 0, idxFull2Load = 0;
    bool fullIsloadWhenErr = false;
    int deltaloverCountFull = 100;
    int deltaloverCountFull2 = 100;
    int countFullShowOfDay = 200;
    int levelCurr4Full = 0;
    int level4ApplovinFull = 0;
    bool isShowFulled = false;
    int64_t tFullShow = 0;
    int64_t tFull2Show = 0;
    int32_t fullDeltalTimeCurr = 30000;

    // Rewarded ads.
    AdsList listStepShowGiftCircle, listStepShowGiftRe;
    int idxGiftShowCircle = 0;
    int idxGiftLoad = 0, stepGiftLoad = 0, countGiftLoad = 0;
    bool giftIsloadWhenErr = false;
    int countGiftShowOfDay = 200;
    int levelCurr4Gift = 0;
    int level4ApplovinGift = 0;
    int64_t tGiftShow = 0;

    // Shared.
    bool isAdsShowing = false;
    int64_t tShowAdsCheckContinue = 0;
    int32_t statusLogicIron = 0;
    int typeFullGift = 0;
    bool isInitSuc = false;
    bool isWaitShowBanner = false;
    bool isWaitShowCollapseBanner = false;
    bool isWaitShowRectBanner = false;
    int64_t timeOpenGame = 0;
    int32_t countTotalShowAds = 0;
    int32_t cfStatusRemoveAdsInterval = 1;
    int32_t countTryCheckRemoveInterval = 0;
    int32_t specialTypeCurr = 0, specialStartCurr = 0, specialEndCurr = 0;
    bool isApplySpec = false;

protected:
    void Awake() override;
    void Start() override;

private:
    bool requestFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                     bool isShowLoad, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime);
    int requestGift(int lv, const std::string& showWhere, AdCallBack cb);
    bool isRewardedRemoved() const;
    bool isFullRemoved() const;
    // The request count an interstitial at this level needs.
    int requiredNumover(int level) const;
    void registerAdapters();
    void buildLists();
    void initListsOf(const std::vector<int32_t>& circleTypes, const std::vector<int32_t>& reTypes, AdsList& circle,
                     AdsList& re, int& showIdx, const char* logName);
    AdsBase* adapterOf(int32_t type) const;
    static bool inList(const AdsList& list, const AdsBase* adapter);

    bool showFullCircle(bool isSplash, const std::string& where, const std::vector<int32_t>* listExcluse,
                        bool isShowLoad, bool isShowOnPlaying, bool ischecknumover);
    bool showFull2Circle(const std::string& where, const std::vector<int32_t>* listExcluse);
    bool showFullOn(AdsBase& adapter, const std::string& where, bool isRe, bool isShowOnPlaying, bool ischecknumover,
                    bool isFull2, bool isHigh, bool isShowLoad);
    void onFullState(int64_t show, AD_State state, const std::string& where, bool isShowOnPlaying, bool ischecknumover);
    void onFull2State(int64_t show, AD_State state);
    void onFullShownBookkeeping(bool isFull2, const std::string& where);
    void waitCheckCbFullErr();

    bool showGiftCircle();
    bool showGiftOn(AdsBase& adapter, bool isHigh, bool isRe);
    void onGiftState(int64_t show, AD_State state);
    void waitCheckCbGiftErr();

    void loadFullCircle(bool isSplash, int lv);
    void loadFull2Circle(int lv, int triesLeft);
    void loadGiftCircle(int lv);

    // Ends a show that never reported its end (60 s of real time).
    void watchShow(bool isGift, int64_t show);
    void logCountTotal();
    void checkLogVipAds();
    void storeTimeOpenGame(int64_t now);
    void storeTimeOnline(int64_t onlineMs);

    AdCallBack _cbFullLoad, _cbFullShow, _cbFull2Load, _cbGiftLoad, _cbGiftShow;
    // Whether the pending show callback has heard the ad's end (or the 3-s check).
    bool fullAnswered_ = true, giftAnswered_ = true;
    // The show in progress of each kind, so that late states of an abandoned one are dropped.
    int64_t fullShow_ = 0, giftShow_ = 0, shows_ = 0;
    bool fullEnded_ = true, giftEnded_ = true;
    std::map<std::string, AdPlacementCount> placementCounts_;
    std::string giftWhere_;
    bool bannerShown = false;
    bool initAdsCalled_ = false;
    int64_t noAdsMinute_ = -1;
};

}  // namespace game::ads
