/*
 * Drives scripted ad plug-ins the way a game would: a class name is installed over an ad network,
 * an object of it is made through the bridge, and commands are sent by method name. Loads need
 * world time to finish, so the tests advance the world between a command and its checks. Answers
 * come back through a callback proxy whose handlers append to a vector, so both the set and the
 * order of callbacks are compared. Scripts given to the network beforehand decide whether a load
 * fills and what revenue it reports.
 */
#include "engine/platform/native_ad_plugin.h"

#include <gtest/gtest.h>

#include "engine/platform/ad_networks.h"
#include "engine/platform/runtime_bridge.h"

namespace engine {
namespace {

constexpr const char* kClass = "test.plugin.AdsInHouse";

// A callback object that writes down every call the plug-in makes, with its arguments.
std::shared_ptr<NativeProxy> Recorder(std::vector<std::string>& calls) {
    // Each handler keeps a reference to the caller's vector, so the vector must outlive the proxy;
    // the tests declare it before the World for that reason.
    auto proxy = RuntimeBridge::MakeProxy("test.plugin.IFAdsInHouse");
    for (const auto& f : NativeAdPluginLayout::InHouse().formats) {
        for (const std::string* name : {&f.onLoaded, &f.onLoadFail, &f.onShowed, &f.onFailedToShow, &f.onClosed,
                                        &f.onClicked, &f.onImpression, &f.onReward, &f.onPaid}) {
            // An event with an empty name in the layout gets no handler.
            if (name->empty()) continue;
            // The name is copied into the handler, which then does not depend on the loop's
            // pointer.
            proxy->On(*name, [&calls, method = *name](const NativeArgs& args) {
                std::string line = method;
                // Each argument is appended with its type, so a paid event reads "onGiftPaidEvent
                // int 3 text "USD" long 6442450944". An int sent where a long is due would change
                // the line and fail the comparison.
                for (const auto& a : args) line += " " + DescribeNative(a);
                calls.push_back(line);
                return NativeValue{};
            });
        }
    }
    return proxy;
}

TEST(NativeAdPlugin, CommandsDriveTheNetworkAndCallbacksUseThePluginsNamesAndTypes) {
    std::vector<std::string> calls;
    World world;
    auto& networks = world.Module<AdNetworks>();
    AdUnitScript script;
    // 3 * 2147483648 = 6442450944, the number expected in the paid events below.
    script.revenueMicros = int64_t{3} << 31;  // beyond 32 bits: must arrive as a long
    script.precision = 3;
    networks.Get("house").SetDefaultScript(script);
    world.Module<NativeAdPlugins>().Install(kClass, "house");
    auto& bridge = world.Module<RuntimeBridge>();
    auto plugin = bridge.NewObject(kClass, {bridge.CurrentActivity(), Recorder(calls)});

    bridge.Call(plugin, "Initialize");
    bridge.Call(plugin, "loadGift", {std::string("gift-unit")});
    // No time has passed since loadGift, so nothing is loaded yet and the show is refused.
    EXPECT_FALSE(NativeBool(bridge.Call(plugin, "showGift")));
    world.RunFor(1);
    EXPECT_TRUE(NativeBool(bridge.Call(plugin, "showGift")));
    world.RunFor(5);
    // The names are compared letter for letter, including their unusual spelling, because a proxy
    // finds its handler by that exact text. The reward comes before the dismissal.
    EXPECT_EQ(calls, (std::vector<std::string>{"onGiftLoaded", "onGiftShowed", "onGiftImpresstion",
                                               "onGiftPaidEvent int 3 text \"USD\" long 6442450944", "onGiftReward",
                                               "onGiftDismissed"}));

    calls.clear();
    // A banner needs no separate load command: this one call leads to the loaded, open and
    // impression callbacks.
    bridge.Call(plugin, "showBanner", {std::string("bn-unit"), int32_t{1}, int32_t{320}, int32_t{0}, false, 0.0f});
    world.RunFor(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"onBannerLoaded", "onBannerOpen", "onBannerImpression",
                                               "onBannerPaidEvent int 3 text \"USD\" long 6442450944"}));
    EXPECT_TRUE(world.Module<NativeAdPlugins>().NetworkOf(kClass)->IsShowing(AdFormat::Banner));
    bridge.Call(plugin, "hideBanner");
    // Hiding takes effect within the call, with no world step in between.
    EXPECT_FALSE(world.Module<NativeAdPlugins>().NetworkOf(kClass)->IsShowing(AdFormat::Banner));
}

TEST(NativeAdPlugin, TwoObjectsOfOneClassAreIndependentInstances) {
    std::vector<std::string> first, second;
    World world;
    AdUnitScript noFill;
    noFill.fillProbability = 0;
    // The script is set on the network named at Install, before the objects exist, and is expected
    // to reach the second object's own network as well.
    world.Module<AdNetworks>().Get("house").SetScript("empty", noFill);
    world.Module<NativeAdPlugins>().Install(kClass, "house");
    auto& bridge = world.Module<RuntimeBridge>();
    auto a = bridge.NewObject(kClass, {bridge.CurrentActivity(), Recorder(first)});
    auto b = bridge.NewObject(kClass, {bridge.CurrentActivity(), Recorder(second)});
    bridge.Call(a, "loadFull", {std::string("full")});
    bridge.Call(b, "loadFull", {std::string("empty")});
    world.RunFor(1);
    EXPECT_EQ(first, (std::vector<std::string>{"onFullLoaded"}));
    EXPECT_EQ(second, (std::vector<std::string>{"onFullLoadFail text \"3: No fill\""}));
    // Instances are numbered from 1 in the order they were made, so a is 1 and b is 2. Each holds
    // only the result of its own load.
    EXPECT_TRUE(world.Module<NativeAdPlugins>().NetworkOf(kClass, 1)->IsLoaded(AdFormat::Interstitial));
    EXPECT_FALSE(world.Module<NativeAdPlugins>().NetworkOf(kClass, 2)->IsLoaded(AdFormat::Interstitial));
}

TEST(NativeAdPlugin, ANativeAdPluginCallsBackOnlyItsTwoCallbacks) {
    std::vector<std::string> calls;
    World world;
    AdUnitScript noFill;
    noFill.fillProbability = 0;
    world.Module<AdNetworks>().Get("natives").SetScript("dry", noFill);
    world.Module<NativeAdPlugins>().Install("test.plugin.Natives", "natives", NativeAdPluginLayout::NativeOnly());
    auto& bridge = world.Module<RuntimeBridge>();
    auto proxy = RuntimeBridge::MakeProxy("test.plugin.IFNatives");
    // Only these two names get handlers, so the vector can hold nothing but "loaded" and "failed".
    proxy->On("onNativeLoaded", [&](const NativeArgs&) {
        calls.push_back("loaded");
        return NativeValue{};
    });
    proxy->On("onNativeLoadFail", [&](const NativeArgs&) {
        calls.push_back("failed");
        return NativeValue{};
    });
    auto plugin = bridge.NewObject("test.plugin.Natives", {bridge.CurrentActivity(), proxy});
    bridge.Call(plugin, "showNative", {std::string("native-1"), 10.0f, 20.0f, 300.0f, 250.0f});
    world.RunFor(1);
    EXPECT_TRUE(world.Module<NativeAdPlugins>().NetworkOf("test.plugin.Natives")->IsShowing(AdFormat::Native));
    bridge.Call(plugin, "hideNative");
    EXPECT_FALSE(world.Module<NativeAdPlugins>().NetworkOf("test.plugin.Natives")->IsShowing(AdFormat::Native));
    bridge.Call(plugin, "destroyNative");
    // The unit "dry" never fills, so this second show must end in the failure callback.
    bridge.Call(plugin, "showNative", {std::string("dry"), 0.0f, 0.0f, 1.0f, 1.0f});
    world.RunFor(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "failed"}));
}

}  // namespace
}  // namespace engine
