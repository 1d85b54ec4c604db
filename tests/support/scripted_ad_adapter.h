#pragma once

#include <string>
#include <vector>

#include "ads/mediation/ads_base.h"

namespace testing_support {

// An ad network the test plays: it has a rewarded ad loaded when told, shows it on request
// and reports the states the test gives, when the test gives them.
class ScriptedAdAdapter : public game::ads::AdsBase {
public:
    explicit ScriptedAdAdapter(engine::GameObject& owner) : AdsBase(owner) { isGiftLoaded = true; }

    std::string getname() const override { return "scripted"; }
    void loadGift(game::ads::AdCallBack) override { ++loads; }
    bool showGift(game::ads::AdCallBack cb) override {
        if (!isGiftLoaded) return false;
        isGiftLoaded = false;
        shown = std::move(cb);
        ++shows;
        return true;
    }
    // Banners are always there to show; each request is kept (position, width).
    bool showBanner(int pos, int width, float) override {
        banners.push_back({pos, width});
        return true;
    }
    // The network reports a state of the ad on screen.
    void Report(game::ads::AD_State state) {
        if (shown) shown(state);
    }

    game::ads::AdCallBack shown;
    int shows = 0;
    int loads = 0;
    struct Banner {
        int pos;
        int width;
    };
    std::vector<Banner> banners;
};

}  // namespace testing_support
