#pragma once

#include <string>
#include <utility>

#include "ads/mediation/ads_base.h"

namespace game::ads {

// An adapter of a network the game does not carry: every load is answered AD_LOAD_FAIL at once,
// every show is false without an answer, nothing is ever loaded, and starting it does nothing,
// so it never becomes enabled and the circles leave it out.
class AdsNoFill : public AdsBase {
public:
    AdsNoFill(engine::GameObject& owner, std::string name) : AdsBase(owner), name_(std::move(name)) {}

    std::string getname() const override { return name_; }
    void loadFull(AdCallBack cb) override { fail(std::move(cb)); }
    void loadGift(AdCallBack cb) override { fail(std::move(cb)); }
    bool showFull(AdCallBack cb) override;
    bool showGift(AdCallBack cb) override;
    int getFullLoaded() const override { return 0; }
    int getGiftLoaded() const override { return 0; }

private:
    void fail(AdCallBack cb);

    std::string name_;
};

// The disabled networks (types 1, 2, 3, 7 and 12).
class AdsFB : public AdsNoFill {
public:
    explicit AdsFB(engine::GameObject& owner) : AdsNoFill(owner, "fb") { adsType = 1; }
};
class AdsVideoNet : public AdsNoFill {
public:
    explicit AdsVideoNet(engine::GameObject& owner) : AdsNoFill(owner, "videonet") { adsType = 2; }
};
class AdsIron : public AdsNoFill {
public:
    explicit AdsIron(engine::GameObject& owner) : AdsNoFill(owner, "iron") { adsType = 3; }
};
class AdsMoPub : public AdsNoFill {
public:
    explicit AdsMoPub(engine::GameObject& owner) : AdsNoFill(owner, "MoPub") { adsType = 7; }
};
class AdsToponMe : public AdsNoFill {
public:
    explicit AdsToponMe(engine::GameObject& owner) : AdsNoFill(owner, "topon") { adsType = 12; }
    // The splash ad of the app-open logic: never shown.
    void loadSplashAds();
    bool showSplashAds();
};

// The placeholders: the official plug-in's adapter (the facade's adsAdmob) and the myTarget
// and Yandex networks (types 8 and 9), which serve nothing.
class AdsAdmob : public AdsNoFill {
public:
    explicit AdsAdmob(engine::GameObject& owner) : AdsNoFill(owner, "adsmob") {}
};
class AdsMyTarget : public AdsNoFill {
public:
    explicit AdsMyTarget(engine::GameObject& owner) : AdsNoFill(owner, "adsmobMy") { adsType = 8; }
};
class AdsMyYandex : public AdsNoFill {
public:
    explicit AdsMyYandex(engine::GameObject& owner) : AdsNoFill(owner, "adsmobMy") { adsType = 9; }
};

}  // namespace game::ads
