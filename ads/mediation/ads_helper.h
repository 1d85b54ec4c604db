#pragma once

#include <map>
#include <string>
#include <vector>

#include "ads/mediation/ad_state.h"
#include "ads/mediation/ads_base.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::ads {

enum class AD_BANNER_POS { TOP = 0, BOTTOM = 1 };
enum class App_Open_ad_Orien { Orien_Portrait = 0, Orien_Landscape = 1 };

// The one facade through which the game asks for advertising. So far: rewarded ads,
// interstitials through one circle of networks, and the banner.
class AdsHelper : public engine::Behaviour {
public:
    explicit AdsHelper(engine::GameObject& owner);

    // The facade, or null when the scene has none.
    static AdsHelper* Instance() { return engine::Instance<AdsHelper>::Get(); }
    static AdsHelper* InstanceOrNull() { return engine::Instance<AdsHelper>::Get(); }
    static bool InstanceExists() { return engine::Instance<AdsHelper>::Exists(); }

    // Asks for a rewarded ad at a placement: 0 when it is being shown (cb then hears its
    // states) or when rewarded ads are removed for the player (cb hears AD_REWARD_OK at
    // once); -4 switched off, -3 another ad showing, -1 not allowed now, -2 nothing loaded.
    int showGift(int lv, const std::string& showWhere, AdCallBack cb);
    // Whether a rewarded ad could be shown now.
    bool isGift4Show(bool isAll) const;
    // -1 today's allowance is used up, 2 too soon after the last one, 1 allowed.
    int checkShowGift() const;
    // Whether a format is switched off by the mask (0 banners, 1 interstitials, 2 rewarded).
    bool isDisableAds(int flag) const;
    // Asks every adapter of the rewarded circle that has nothing to load one.
    void loadGift4ThisTurn(int lv, AdCallBack cb);

    // Asks for an interstitial at a placement: true when one is shown (cb then hears its
    // states: AD_SHOW, then AD_CLOSE or AD_SHOW_FAIL, or AD_SHOW_MISS_CB 3 s on without an
    // end); false when it is switched off, not allowed now, too soon or nothing is loaded
    // (cb is then never called).
    bool showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse, const std::string& showWhere,
                  bool isShowLoad, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime);
    // Whether an interstitial of the circle is loaded.
    bool isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) const;
    // 1 show, 2 too soon, -1 today's allowance used up.
    int checkShowFull(bool isSplash, int level, bool isCheckDeltaTime) const;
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
    // Whether a banner has been asked for and shown.
    bool IsBannerShown() const { return bannerShown; }

    // The placements' banner flags.
    std::map<std::string, int> listCfCollapse;
    // The last rectangle banner asked for.
    std::string memPlacementRect;
    AD_BANNER_POS bnRectLocation = AD_BANNER_POS::BOTTOM;
    float bnRectWidth = 0;
    float bnRectDxCenter = 0;
    float bnRectDyVertical = 0;

    // The adapters tried in turn for interstitials and banners (scene data).
    std::vector<engine::Ref<AdsBase>> listStepShowFullCircle;
    int idxFullShowCircle = 0;
    int fullShowPlaying = 0;
    int fullDefaultNumover = 0;
    int fullDeltatime = 30000;  // ms
    int countFullShowOfDay = 200;
    int deltaloverCountFull = 100;
    double tFullShow = -1e12;  // ms of real time

    // The adapters tried in turn for rewarded ads (scene data).
    std::vector<engine::Ref<AdsBase>> listStepShowGiftCircle;
    int idxGiftShowCircle = 0;
    int giftTotalOfday = 200;
    int giftDeltatime = 5000;  // ms
    int countGiftShowOfDay = 200;
    int maskAdsStatus = 15;
    bool isAdsShowing = false;
    int levelCurr4Gift = 0;
    double tGiftShow = -1e12;  // ms of real time
    double tShowAdsCheckContinue = 0;

protected:
    void Awake() override;

private:
    bool isRewardedRemoved() const;
    bool showGiftCircle();
    void onGiftState(AD_State state);
    void waitCheckCbGiftErr();
    static double NowMs();

    bool showFullCircle();
    void onFullState(AD_State state);
    void waitCheckCbFullErr();
    void loadFull4ThisTurn();
    bool isFullRemoved() const;

    AdCallBack _cbFullShow;
    bool fullAnswered_ = true;
    bool bannerShown = false;
    AdCallBack _cbGiftShow;
    bool giftAnswered_ = true;
};

}  // namespace game::ads
