#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/platform/native_value.h"

namespace game::ads {

// What a hub of the in-house plug-in tells its listeners, always on the main thread: the
// plug-in's callbacks, each passed through the ads' callback queue first. A callback that
// arrives while nobody listens is dropped.
struct AdmobMyHubEvents {
    // No arguments.
    engine::Event<> onBNLoaded, onBNImpression, onBNClLoaded, onBNClImpression, onBNClOpen, onBNClClick, onBNClClose,
        onBNRectLoaded, onBNRectImpression, onInterstitialLoaded, onInterstitialShowed, onInterstitialDismissed,
        onRewardLoaded, onRewardShowed, onRewardDismissed, onRewardReward;
    // The error.
    engine::Event<const std::string&> onBNLoadFail, onBNClLoadFail, onBNRectLoadFail, onInterstitialLoadFail,
        onInterstitialFailedToShow, onRewardLoadFail, onRewardFailedToShow;
    // Precision type, currency code, value in micros.
    engine::Event<int32_t, const std::string&, int64_t> onBNPaid, onBNClPaid, onBNRectPaid, onInterstitialPaid,
        onRewardPaid;
};

// The body of a hub of the in-house ad plug-in: a scene object that makes the plug-in's
// platform client when it wakes as the first of its kind, forwards each command to it and
// re-publishes the plug-in's callbacks as its events. Without the plug-in on the phone the
// commands do nothing and shows answer false.
class AdsAdmobMyHub : public engine::Behaviour {
public:
    // The plug-in's class on the phone's runtime.
    static constexpr const char* kPluginClass = "mygame.plugin.myads.adsmob.AdsAdmobMy";

    void Initialize();
    void setTestDevices(const std::string& testDevices);
    void loadBanner(const std::string& adsId);
    void loadBannerCl(const std::string& adsId);
    void loadBannerRect(const std::string& adsId);
    // An empty id shows the banner the plug-in holds; the hub adds whether the screen is a tablet's.
    void showBanner(const std::string& adsId, int32_t pos, int32_t width, int32_t orien, float dxCenter);
    void showBannerCl(const std::string& adsId, int32_t pos, int32_t width, int32_t orien, float dxCenter);
    void showBannerRect(const std::string& adsId, int32_t pos, float width, float dxCenter, float dyVertical);
    void hideBanner();
    void hideBannerCl();
    void hideBannerRect();
    void destroyBannerCl();
    void loadFull(const std::string& adsId);
    void loadGift(const std::string& adsId);
    // The plug-in's answer: whether it shows its loaded ad.
    bool showFull();
    bool showGift();
    void clearCurrFull();
    void clearCurrGift();

    // Whether the plug-in's client was made.
    bool HasClient() const { return client_ != nullptr; }

protected:
    using Behaviour::Behaviour;
    // Names the object, makes the client and routes its callbacks to events.
    void Open(AdmobMyHubEvents& events, const std::string& objectName);

private:
    engine::NativeValue Send(const char* method, engine::NativeArgs args = {});

    std::shared_ptr<engine::NativeObject> client_;
};

}  // namespace game::ads
