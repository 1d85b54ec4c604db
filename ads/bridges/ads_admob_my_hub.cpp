/*
 * Connects the game to the ad plug-in in both directions. Open builds a callback proxy, ties each
 * plug-in callback name to an event and hands the proxy to a new plug-in client; the public
 * commands then go through Send to that client. Callbacks travel the other way: a route copies the
 * arguments out, Post puts the call on the ads callback queue, and the event is raised when the
 * queue runs it. A missing client or a refused call ends in an empty value and not in an
 * exception.
 */
#include "ads/bridges/ads_admob_my_hub.h"

#include <algorithm>
#include <utility>

#include "ads/mediation/ads_process_cb.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/native_proxy.h"
#include "engine/platform/runtime_bridge.h"
#include "engine/render/screen.h"

namespace game::ads {
namespace {

// Passes a plug-in callback to the main thread; with no queue in the scene it is dropped.
void Post(std::function<void()> raise) {
    // The queue is looked up for each callback, so one that appears later in the scene is picked
    // up and a destroyed one is not kept.
    if (AdsProcessCB* queue = AdsProcessCB::InstanceOrNull()) {
        queue->Enqueue(std::move(raise));
        return;
    }
    engine::Log::Warning("roraz: an ad plug-in callback came with no ads callback queue in the scene; dropped");
}

// The handler holds the event by reference, and so does the queued call, so the event must outlive
// both the proxy and whatever still waits in the queue. The plug-in gets its empty answer at once,
// before listeners have run.
void Route(engine::NativeProxy& proxy, const char* method, engine::Event<>& event) {
    proxy.On(method, [&event](const engine::NativeArgs&) {
        Post([&event] { event.Invoke(); });
        return engine::NativeValue{};
    });
}

void Route(engine::NativeProxy& proxy, const char* method, engine::Event<const std::string&>& event) {
    proxy.On(method, [&event](const engine::NativeArgs& args) {
        // The text is taken out here and moved into the queued call, because args belongs to the
        // plug-in's call and that has returned by the time the event is raised. A callback without
        // arguments gives an empty error.
        std::string error = args.empty() ? std::string() : engine::NativeText(args[0]);
        Post([&event, error = std::move(error)] { event.Invoke(error); });
        return engine::NativeValue{};
    });
}

void Route(engine::NativeProxy& proxy, const char* method, engine::Event<int32_t, const std::string&, int64_t>& event) {
    proxy.On(method, [&event](const engine::NativeArgs& args) {
        // Reads an argument by position and gives an empty value for one that was not passed, so a
        // short argument list cannot be read past its end.
        auto at = [&args](size_t i) { return i < args.size() ? args[i] : engine::NativeValue{}; };
        const auto precision = static_cast<int32_t>(engine::NativeInteger(at(0)));
        std::string currency = engine::NativeText(at(1));
        // Micros are millionths of the currency unit: 1250000 stands for 1.25. They stay 64-bit
        // because an int32_t would run out at about 2147 units.
        const int64_t micros = engine::NativeInteger(at(2));
        Post(
            [&event, precision, currency = std::move(currency), micros] { event.Invoke(precision, currency, micros); });
        return engine::NativeValue{};
    });
}

// A screen whose longer side is under 1.65 times its shorter one is a tablet's.
bool IsTablet() {
    // Taking the smaller and larger side makes the answer the same in portrait and landscape. 2048
    // by 1536 gives 1.33, a tablet; 2400 by 1080 gives 2.22, a phone. A side of zero answers false
    // before the division.
    const int shorter = std::min(engine::Screen::Width(), engine::Screen::Height());
    const int longer = std::max(engine::Screen::Width(), engine::Screen::Height());
    return shorter > 0 && static_cast<float>(longer) / static_cast<float>(shorter) < 1.65f;
}

}  // namespace

// Call it once the caller has claimed its place as the first of its type. The routes keep
// references into events, so the set passed in has to live longer than the proxy.
void AdsAdmobMyHub::Open(AdmobMyHubEvents& events, const std::string& objectName) {
    GetGameObject().SetName(objectName);
    // The dollar sign is how the Java runtime names a nested class, here CallBack inside the
    // plug-in's class.
    auto proxy = engine::RuntimeBridge::MakeProxy(std::string(kPluginClass) + "$CallBack");
    engine::NativeProxy& p = *proxy;
    // The strings are the plug-in's own method names and must match it letter for letter. Its
    // "Full" callbacks feed the interstitial events and its "Gift" callbacks the reward events.
    // All routes are in place before the client is made, so a callback raised during its
    // construction already has a handler.
    Route(p, "onBannerLoaded", events.onBNLoaded);
    Route(p, "onBannerLoadFail", events.onBNLoadFail);
    Route(p, "onBannerImpression", events.onBNImpression);
    Route(p, "onBannerPaidEvent", events.onBNPaid);
    Route(p, "onBannerClLoaded", events.onBNClLoaded);
    Route(p, "onBannerClLoadFail", events.onBNClLoadFail);
    Route(p, "onBannerClImpression", events.onBNClImpression);
    Route(p, "onBannerClOpen", events.onBNClOpen);
    Route(p, "onBannerClClick", events.onBNClClick);
    Route(p, "onBannerClClose", events.onBNClClose);
    Route(p, "onBannerClPaidEvent", events.onBNClPaid);
    Route(p, "onBannerRectLoaded", events.onBNRectLoaded);
    Route(p, "onBannerRectLoadFail", events.onBNRectLoadFail);
    Route(p, "onBannerRectImpression", events.onBNRectImpression);
    Route(p, "onBannerRectPaidEvent", events.onBNRectPaid);
    Route(p, "onFullLoaded", events.onInterstitialLoaded);
    Route(p, "onFullLoadFail", events.onInterstitialLoadFail);
    Route(p, "onFullShowed", events.onInterstitialShowed);
    Route(p, "onFullFailedToShow", events.onInterstitialFailedToShow);
    Route(p, "onFullDismissed", events.onInterstitialDismissed);
    Route(p, "onFullPaidEvent", events.onInterstitialPaid);
    Route(p, "onGiftLoaded", events.onRewardLoaded);
    Route(p, "onGiftLoadFail", events.onRewardLoadFail);
    Route(p, "onGiftShowed", events.onRewardShowed);
    Route(p, "onGiftFailedToShow", events.onRewardFailedToShow);
    Route(p, "onGiftDismissed", events.onRewardDismissed);
    Route(p, "onGiftReward", events.onRewardReward);
    Route(p, "onGiftPaidEvent", events.onRewardPaid);
    // The impressions of full-screen ads are not listened to.
    proxy->On("onFullImpresstion", [](const engine::NativeArgs&) { return engine::NativeValue{}; });
    proxy->On("onGiftImpresstion", [](const engine::NativeArgs&) { return engine::NativeValue{}; });

    engine::RuntimeBridge& bridge = engine::RuntimeBridge::Current();
    try {
        // On an exception client_ stays null, which HasClient reports and Send checks, so the game
        // runs on without this plug-in.
        client_ = bridge.NewObject(kPluginClass, {bridge.CurrentActivity(), proxy});
    } catch (const engine::NativeException& ex) {
        engine::Log::Warning(std::string("roraz: ") + objectName + " has no ad plug-in: " + ex.what());
    }
}

// The single way to the client for all commands. The call's result is returned directly, while
// anything the plug-in reports later arrives through the routes set in Open.
engine::NativeValue AdsAdmobMyHub::Send(const char* method, engine::NativeArgs args) {
    if (!client_) return engine::NativeValue{};
    try {
        return engine::RuntimeBridge::Current().Call(client_, method, args);
    } catch (const engine::NativeException& ex) {
        engine::Log::Warning(std::string("roraz: ad plug-in refused ") + method + ": " + ex.what());
        return engine::NativeValue{};
    }
}

void AdsAdmobMyHub::Initialize() {
    Send("Initialize");
}
void AdsAdmobMyHub::setTestDevices(const std::string& testDevices) {
    Send("setTestDevices", {testDevices});
}
void AdsAdmobMyHub::loadBanner(const std::string& adsId) {
    Send("loadBanner", {adsId});
}
void AdsAdmobMyHub::loadBannerCl(const std::string& adsId) {
    Send("loadBannerCl", {adsId});
}
void AdsAdmobMyHub::loadBannerRect(const std::string& adsId) {
    Send("loadBannerRect", {adsId});
}
void AdsAdmobMyHub::showBanner(const std::string& adsId, int32_t pos, int32_t width, int32_t orien, float dxCenter) {
    // The tablet test runs on each show and goes last in the argument list, after the caller's own
    // values.
    Send("showBanner", {adsId, pos, width, orien, dxCenter, IsTablet()});
}
void AdsAdmobMyHub::showBannerCl(const std::string& adsId, int32_t pos, int32_t width, int32_t orien, float dxCenter) {
    Send("showBannerCl", {adsId, pos, width, orien, dxCenter, IsTablet()});
}
void AdsAdmobMyHub::showBannerRect(const std::string& adsId, int32_t pos, float width, float dxCenter,
                                   float dyVertical) {
    Send("showBannerRect", {adsId, pos, width, dxCenter, dyVertical, IsTablet()});
}
void AdsAdmobMyHub::hideBanner() {
    Send("hideBanner");
}
void AdsAdmobMyHub::hideBannerCl() {
    Send("hideBannerCl");
}
void AdsAdmobMyHub::hideBannerRect() {
    Send("hideBannerRect");
}
void AdsAdmobMyHub::destroyBannerCl() {
    Send("destroyBannerCl");
}
void AdsAdmobMyHub::loadFull(const std::string& adsId) {
    Send("loadFull", {adsId});
}
void AdsAdmobMyHub::loadGift(const std::string& adsId) {
    Send("loadGift", {adsId});
}
bool AdsAdmobMyHub::showFull() {
    // With no client or a refused call, Send's empty value is what gets converted here.
    return engine::NativeBool(Send("showFull"));
}
bool AdsAdmobMyHub::showGift() {
    return engine::NativeBool(Send("showGift"));
}
void AdsAdmobMyHub::clearCurrFull() {
    Send("clearCurrFull");
}
void AdsAdmobMyHub::clearCurrGift() {
    Send("clearCurrGift");
}

}  // namespace game::ads
