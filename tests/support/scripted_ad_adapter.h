#pragma once

#include <string>
#include <vector>

#include "ads/mediation/ads_base.h"

namespace testing_support {

// An ad network the test plays: it has a rewarded ad loaded when told, shows it on request
// and reports the states the test gives, when the test gives them. It is enabled from the
// start, as network type 6 unless the test gives another.
class ScriptedAdAdapter : public game::ads::AdsBase {
public:
    explicit ScriptedAdAdapter(engine::GameObject& owner) : AdsBase(owner) { adsType = 6; }

    std::string getname() const override { return "scripted"; }
    void loadGift(game::ads::AdCallBack) override { ++loads; }
    bool showGift(game::ads::AdCallBack cb) override {
        if (!isGiftLoaded) return false;
        isGiftLoaded = false;
        shown = std::move(cb);
        ++shows;
        return true;
    }
    void loadFull(game::ads::AdCallBack) override { ++fullLoads; }
    bool showFull(game::ads::AdCallBack cb) override {
        if (!isFullLoaded) return false;
        isFullLoaded = false;
        shownFull = std::move(cb);
        ++fullShows;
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
    void ReportFull(game::ads::AD_State state) {
        if (shownFull) shownFull(state);
    }

    game::ads::AdCallBack shown, shownFull;
    int shows = 0;
    int loads = 0;
    int fullShows = 0;
    int fullLoads = 0;
    struct Banner {
        int pos;
        int width;
    };
    std::vector<Banner> banners;

protected:
    void AdsAwake() override {
        isEnable = true;
        isGiftLoaded = true;
    }
};

}  // namespace testing_support
