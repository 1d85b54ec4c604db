#pragma once

#include <cstdint>
#include <string>

#include "ads/mediation/ad_state.h"
#include "engine/core/component.h"

namespace game::ads {

// The base of every ad-network adapter; the facade keeps them by network type and drives them
// only through these calls. Network types: 0 the in-house plug-in's first instance, 1, 2, 3, 7
// and 12 networks kept disabled, 6 and 11 a mediation service, 8 and 9 placeholders, 10 the
// in-house plug-in's second instance.
class AdsBase : public engine::Component {
public:
    explicit AdsBase(engine::GameObject& owner) : Component(owner) {}

    // The adapter's short name for logs.
    virtual std::string getname() const = 0;

    // Starts the network (the facade's start-up).
    virtual void InitAds() {}

    // Drops the loaded interstitial.
    virtual void clearCurrFull() {}
    // One load attempt of the interstitial.
    virtual void tryLoadFull() {}
    // Starts loading an interstitial unless one is loading or loaded; cb (which replaces an
    // earlier one) hears AD_LOAD_OK or AD_LOAD_FAIL exactly once.
    virtual void loadFull(AdCallBack cb) = 0;
    // Shows the loaded interstitial and reports its states to cb; false, silently, when none is loaded.
    virtual bool showFull(AdCallBack cb) = 0;
    // Above 0 when an interstitial is ready (2 marks a high-priority one).
    virtual int getFullLoaded() const { return isFullLoaded ? 1 : 0; }

    virtual void clearCurrGift() {}
    virtual void tryloadGift() {}
    // As loadFull, for a rewarded ad (AD_LOAD_OK_WAIT counts as a failure).
    virtual void loadGift(AdCallBack cb) = 0;
    // As showFull; rewarded ads also report AD_REWARD_OK or AD_REWARD_FAIL.
    virtual bool showGift(AdCallBack cb) = 0;
    virtual int getGiftLoaded() const { return isGiftLoaded ? 1 : 0; }

    // Shows the banner at a position; false when the network has none.
    virtual bool showBanner(int pos, int width, float dxCenter) {
        (void)pos;
        (void)width;
        (void)dxCenter;
        return false;
    }
    // Hides the network's banner; nothing by default.
    virtual void hideBanner() {}

    // Remote overrides of the unit ids: an id of 3 characters or fewer changes nothing, one not
    // in the network's form is logged (never the id) and ignored; else it is used at once and
    // stored for later sessions.
    void setBannerId(const std::string& adid);
    void setFullId(const std::string& adid);
    void setGiftId(const std::string& adid);
    const std::string& getFullId() const { return fullId; }
    const std::string& getGiftId() const { return giftId; }

    // What an adapter calls when its interstitial or rewarded ad closes or fails to show: the
    // facade loads the next one 2 s later when the profile asks for it.
    void onFullClose();
    void onGiftClose();

    // The network type (scene data).
    int32_t adsType = 0;
    // Load attempts per request.
    int32_t toTryLoad = 1;
    // The unit ids the scene gives (data under content/).
    std::string android_app_id, android_bn_id, android_bncl_id, android_native_id, android_full_id, android_gift_id;
    // The ids in use: the scene's, or a stored override.
    std::string appId, bannerId, bannerCollapseId, nativeId, fullId, giftId;
    // The network is ready for use; set by the adapter.
    bool isEnable = false;

    bool isFullLoading = false;
    bool isFullLoaded = false;
    int32_t FullTryLoad = 0;
    AdCallBack cbFullLoad;
    AdCallBack cbFullShow;
    // The sub-network that filled the interstitial.
    int32_t adsFullSubType = 0;

    bool isGiftLoading = false;
    bool isGiftLoaded = false;
    int32_t GiftTryLoad = 0;
    bool isRewardCom = false;
    AdCallBack cbGiftLoad;
    AdCallBack cbGiftShow;

protected:
    // The ids, with their stored overrides, and the cleared states; then AdsAwake.
    void Awake() override;
    // The adapter's own set-up when it wakes.
    virtual void AdsAwake() {}
    // Whether an id from the store or the services has this network's form.
    virtual bool isIdOfNetwork(const std::string& adid) const {
        (void)adid;
        return true;
    }

private:
    // An override of one kind ("bn", "full", "gift").
    void setId(const char* kind, const std::string& adid, std::string& id);
    std::string storedId(const char* kind, const std::string& sceneId) const;
};

}  // namespace game::ads
