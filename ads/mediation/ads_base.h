#pragma once

#include <string>

#include "ads/mediation/ad_state.h"
#include "engine/core/component.h"

namespace game::ads {

// The base of every ad-network adapter; the facade drives them only through these calls.
// (Rewarded ads, interstitials and the banner so far.)
class AdsBase : public engine::Component {
public:
    explicit AdsBase(engine::GameObject& owner) : Component(owner) {}

    // The adapter's short name for logs.
    virtual std::string getname() const = 0;
    // Starts loading a rewarded ad unless one is loading or loaded; cb hears the outcome once.
    virtual void loadGift(AdCallBack cb) = 0;
    // Shows the loaded rewarded ad and reports its states to cb; false, silently, when none is loaded.
    virtual bool showGift(AdCallBack cb) = 0;
    // Above 0 when a rewarded ad is ready (2 marks a high-priority one).
    virtual int getGiftLoaded() const { return isGiftLoaded ? 1 : 0; }

    // Starts loading an interstitial unless one is loading or loaded; nothing by default.
    virtual void loadFull(AdCallBack cb) { (void)cb; }
    // Shows the loaded interstitial and reports its states to cb; false when none is loaded.
    virtual bool showFull(AdCallBack cb) {
        (void)cb;
        return false;
    }
    // Above 0 when an interstitial is ready.
    virtual int getFullLoaded() const { return isFullLoaded ? 1 : 0; }
    // Shows the banner at a position; false when the network has none.
    virtual bool showBanner(int pos, int width, float dxCenter) {
        (void)pos;
        (void)width;
        (void)dxCenter;
        return false;
    }
    // Hides the network's banner; nothing by default.
    virtual void hideBanner() {}

    // The network type (scene data).
    int adsType = 0;
    bool isGiftLoading = false;
    bool isGiftLoaded = false;
    bool isFullLoaded = false;
};

}  // namespace game::ads
