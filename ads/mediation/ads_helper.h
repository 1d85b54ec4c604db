#pragma once

#include <string>
#include <vector>

#include "ads/mediation/ad_state.h"
#include "ads/mediation/ads_base.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::ads {

// The one facade through which the game asks for advertising. So far: rewarded ads.
class AdsHelper : public engine::Behaviour {
public:
    explicit AdsHelper(engine::GameObject& owner);
    ~AdsHelper() override;

    // The facade, or null when the scene has none.
    static AdsHelper* Instance;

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

    AdCallBack _cbGiftShow;
    bool giftAnswered_ = true;
};

}  // namespace game::ads
