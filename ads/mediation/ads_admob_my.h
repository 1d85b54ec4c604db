#pragma once

#include <string>

#include "ads/mediation/ads_base.h"
#include "ads/mediation/ads_ecpm.h"
#include "engine/core/event.h"

namespace game::ads {

class ObjectAdsCf;

// The adapter of the in-house plug-in's first instance (network type 0): each format walks a
// floor-price waterfall of unit ids from the mediation profile, highest floor first, with the
// format's default id last; the step that loaded decides whether the ad is high priority.
// Requests go to the hub AdsAdmobMyBridge and its answers come back as the hub's events.
// (Interstitials and rewarded ads; banners are still the base's.)
class AdsAdmobMy : public AdsBase {
public:
    using AdsBase::AdsBase;

    std::string getname() const override { return "adsmobMy"; }
    void InitAds() override;
    void clearCurrFull() override;
    int getFullLoaded() const override;
    void tryLoadFull() override;
    void loadFull(AdCallBack cb) override;
    bool showFull(AdCallBack cb) override;
    void clearCurrGift() override;
    int getGiftLoaded() const override;
    void tryloadGift() override;
    void loadGift(AdCallBack cb) override;
    bool showGift(AdCallBack cb) override;

    // Rebuilds each list whose remote text names an id it lacks.
    void checkFloorInitRemote();

    ListAdsGroup listBannerGroup, listBannerClGroup, listBannerRectGroup;
    ListAdsECPM listFullEcpm, listGiftEcpm;
    bool isBannerHigh = false, isFullHigh = false, isGiftHigh = false;
    bool bnnmisnew = true, bnclisnew = true, bnrectisnew = true, fullisnew = true, giftisnew = true;
    bool isdoinit = true;
    // The test-device id registered with the plug-in (data under content/; never logged).
    std::string testDeviceId;

protected:
    void AdsAwake() override;
    // The in-house network's unit ids: "ca-app-pub-" digits "/" digits.
    bool isIdOfNetwork(const std::string& adid) const override;

private:
    void initBanner(const ObjectAdsCf& cf);
    void initBannerCollapse(const ObjectAdsCf& cf);
    void initBannerRect(const ObjectAdsCf& cf);
    void initFull(const ObjectAdsCf& cf);
    void initGift(const ObjectAdsCf& cf);

    void onFullLoaded();
    void onFullLoadFail(const std::string& error);
    void onFullShowed();
    void onFullFailedToShow(const std::string& error);
    void onFullDismissed();
    void onGiftLoaded();
    void onGiftLoadFail(const std::string& error);
    void onGiftShowed();
    void onGiftFailedToShow(const std::string& error);
    void onGiftDismissed();
    // Gives the hub the test device once, as soon as there is a hub.
    void sendTestDevices();
    // Queues one answer to a show callback.
    static void Answer(const AdCallBack& cb, AD_State state);

    engine::Subscription subs_[14];
    bool testDevicesSent_ = false;
};

}  // namespace game::ads
