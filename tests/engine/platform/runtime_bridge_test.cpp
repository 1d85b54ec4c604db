/*
 * Exercises the bridge between game code and a scripted phone runtime, then the phone device built
 * on it. Handlers registered by class and method name answer the calls, and the bridge keeps a
 * record of each call for the checks. Answers travel back in three ways: as return values, through
 * proxies, or as text messages to a named game object. Messages are held until the world steps, so
 * those tests advance time before they look. The device reads its answers from a profile that the
 * tests change as they go.
 */
#include "engine/platform/runtime_bridge.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/message_receiver.h"

namespace engine {
namespace {

constexpr const char* kPlugin = "test.plugin.AdsPlugin";

TEST(RuntimeBridge, CallsReachHandlersWithTypedArgumentsAndAreRecorded) {
    World world;
    auto& bridge = world.Module<RuntimeBridge>();
    // The handler sees the object it was called on; returning id > 0 shows that a real instance
    // with an assigned id arrived.
    bridge.OnMethod(kPlugin, "showFull", [](const NativeCall& c) { return NativeValue{c.self->id > 0}; });
    bridge.OnStatic(kPlugin, "version", [](const NativeCall&) { return NativeValue{int32_t{7}}; });
    bridge.SetStaticField(kPlugin, "NAME", NativeValue{std::string("ads")});

    auto plugin = bridge.NewObject(kPlugin, {bridge.CurrentActivity()});
    ASSERT_TRUE(plugin);
    EXPECT_EQ(NativeBool(bridge.Call(plugin, "showFull")), true);
    // One argument of each kind goes in, so the record can be checked for kept types as well as
    // values.
    EXPECT_EQ(NativeInteger(
                  bridge.CallStatic(kPlugin, "version", {std::string("a"), int32_t{1}, true, 2.5f, int64_t{1} << 40})),
              7);
    EXPECT_EQ(NativeText(bridge.GetStatic(kPlugin, "NAME")), "ads");

    auto calls = bridge.CallsOf("version");
    ASSERT_EQ(calls.size(), 1u);
    // CallsOf picks calls by method name, so the constructor and showFull do not appear here.
    EXPECT_TRUE(calls[0].isStatic);
    ASSERT_EQ(calls[0].args.size(), 5u);
    // The runtime tells an int from a long and a float from a double.
    EXPECT_TRUE(std::holds_alternative<int32_t>(calls[0].args[1]));
    EXPECT_TRUE(std::holds_alternative<float>(calls[0].args[3]));
    // 1 << 40 is 1099511627776, which does not fit in 32 bits; a narrowed argument would fail
    // here.
    EXPECT_EQ(std::get<int64_t>(calls[0].args[4]), int64_t{1} << 40);
    // Construction is recorded under the name "<init>". It is first in the record although
    // handlers and a static field were set up earlier, so that setup leaves no entries.
    EXPECT_EQ(bridge.Calls().front().method, "<init>");
}

TEST(RuntimeBridge, MissingClassesAndMethodsThrowUnlessLenient) {
    World world;
    auto& bridge = world.Module<RuntimeBridge>();
    // Registering one static method makes the class known, so the later throws on kPlugin come
    // from the missing method and field, not from a missing class.
    bridge.OnStatic(kPlugin, "known", [](const NativeCall&) { return NativeValue{}; });
    EXPECT_THROW(bridge.NewObject("no.such.Class"), NativeException);
    EXPECT_THROW(bridge.CallStatic(kPlugin, "unknown"), NativeException);
    EXPECT_THROW(bridge.GetStatic(kPlugin, "FIELD"), NativeException);
    // Calling on a null object raises the same exception type as a missing name.
    EXPECT_THROW(bridge.Call(nullptr, "anything"), NativeException);
    // In lenient mode the same kinds of mistake give an empty value or a null object instead of a
    // throw.
    bridge.SetLenient(true);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bridge.CallStatic("no.such.Class", "x")));
    EXPECT_EQ(bridge.NewObject("no.such.Class"), nullptr);
}

TEST(RuntimeBridge, NativeCodeCallsBackThroughTheProxyItWasGiven) {
    World world;
    auto& bridge = world.Module<RuntimeBridge>();
    bridge.OnConstruct(kPlugin, [](const NativeCall& c) {
        // Argument 0 is the activity and argument 1 the proxy, matching the NewObject call below.
        // The stored type matters: the any_cast in loadFull must name exactly this shared_ptr
        // type, or it throws.
        c.self->state["listener"] = std::get<std::shared_ptr<NativeProxy>>(c.args.at(1));
        return NativeValue{};
    });
    bridge.OnMethod(kPlugin, "loadFull", [](const NativeCall& c) {
        auto listener = std::any_cast<std::shared_ptr<NativeProxy>>(c.self->state["listener"]);
        // Invoke runs the handler directly, which is why the test can check what was heard without
        // stepping the world.
        listener->Invoke("onFullLoaded", {NativeText(c.args.at(0))});
        return NativeValue{};
    });
    std::vector<std::string> heard;
    auto proxy = RuntimeBridge::MakeProxy("test.plugin.IFAdsPlugin");
    proxy->On("onFullLoaded", [&](const NativeArgs& args) {
        heard.push_back(NativeText(args.at(0)));
        return NativeValue{};
    });
    auto plugin = bridge.NewObject(kPlugin, {bridge.CurrentActivity(), proxy});
    bridge.Call(plugin, "loadFull", {std::string("unit-1")});
    EXPECT_EQ(heard, (std::vector<std::string>{"unit-1"}));

    LogCapture capture;
    // A callback without a handler returns an empty value and logs a warning; it does not throw,
    // so a plug-in may call names the game never listens to.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(proxy->Invoke("onUnknown")));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "roraz: "));
}

TEST(RuntimeBridge, TextMessagesFromAnyThreadReachTheNamedObjectOnTheMainThreadNextFrame) {
    LogCapture capture;
    std::vector<std::string> heard;
    std::thread::id where;
    World world;
    auto& bridge = world.Module<RuntimeBridge>();
    // The object's name is the address: SendMessage finds its target by the text "AdsBridge", then
    // the receiver's handler by the method name.
    auto& receiver = GameObject::Create("AdsBridge").AddComponent<MessageReceiver>();
    receiver.On("onGiftReward", [&](const std::string& text) {
        heard.push_back(text);
        where = std::this_thread::get_id();
    });
    // Three messages leave another thread: one that can be delivered, one to an object that does
    // not exist, and one to an object that has no handler for it.
    std::thread native([&] {
        bridge.SendMessage("AdsBridge", "onGiftReward", "coins");
        bridge.SendMessage("Nobody", "onGiftReward", "lost");
        bridge.SendMessage("AdsBridge", "onUnheard", "lost");
    });
    // Joining first means the thread has finished sending, so an empty vector shows that messages
    // wait for the step and not that they are late.
    native.join();
    EXPECT_TRUE(heard.empty());
    world.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"coins"}));
    // The handler ran on the thread that stepped the world, not on the one that sent the message.
    // Handlers may therefore touch game objects without locks.
    EXPECT_EQ(where, std::this_thread::get_id());
    // Undeliverable messages are dropped with a warning, and they do not stop the good one from
    // arriving.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "roraz: message onGiftReward for missing object Nobody"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no receiver for message onUnheard"));
}

// The device classes answer from the scripted profile, through return values, messages to the
// device's target object and callback proxies.
TEST(PhoneDevice, AnswersFromItsProfileAndRecordsWhatItWasAsked) {
    std::map<std::string, std::string> messages;
    World world;
    auto& bridge = world.Module<RuntimeBridge>();
    auto& helper = GameObject::Create("GameHelper").AddComponent<MessageReceiver>();
    for (const char* m : {"HandleGetCountryCode", "HandleGetAdsIdentify"}) {
        // The pointer m is captured by value because the loop variable is gone when the message
        // arrives; the literal it points to lives on.
        helper.On(m, [&messages, m](const std::string& t) { messages[m] = t; });
    }
    PhoneDevice& device = bridge.Device();
    device.profile.countryCode = "VN";
    device.profile.limitAdTracking = true;
    auto activity = bridge.CurrentActivity();

    EXPECT_EQ(NativeText(bridge.CallStatic(PhoneDevice::kGameUtil, "getLanguageCode", {activity})), "en");
    bridge.CallStatic(PhoneDevice::kGameUtil, "getCountryCode", {activity, false});
    bridge.CallStatic(PhoneDevice::kGameUtil, "getAdsIdentify", {activity});
    bridge.CallStatic(PhoneDevice::kGameUtil, "vibrate", {activity, int32_t{85}, int32_t{55}});
    bridge.CallStatic(PhoneDevice::kGameUtil, "appReview", {activity});
    EXPECT_GT(NativeInteger(bridge.CallStatic(PhoneDevice::kTimeUtil, "getTimeLocal", {activity})), 0);
    // The two questions asked through kGameUtil are answered by message, so nothing can arrive
    // before the world runs. Values such as the language code were returned at once.
    EXPECT_TRUE(messages.empty()) << "answers take their scripted time";
    // The extra 0.05 seconds leaves room for the frame in which the delayed answer is delivered.
    world.RunFor(device.profile.answerDelay + 0.05);
    EXPECT_EQ(messages["HandleGetCountryCode"], "VN");
    EXPECT_EQ(messages["HandleGetAdsIdentify"], "00000000-0000-0000-0000-000000000000");
    ASSERT_EQ(device.Vibrations().size(), 1u);
    // The amplitude is the first number after the activity, here 85 and not 55.
    EXPECT_EQ(device.Vibrations()[0].amplitude, 85);
    EXPECT_EQ(device.ReviewRequests(), 1);

    std::string country;
    auto callback = RuntimeBridge::MakeProxy("mygame.plugin.util.IFGetCountry");
    callback->On("ongetCountry", [&](const NativeArgs& a) {
        country = NativeText(a.at(0));
        return NativeValue{};
    });
    // An object of this class answers the same question through the proxy given to its constructor
    // instead of a message to a game object.
    auto util = bridge.NewObject(PhoneDevice::kDeviceUtil, {activity, callback});
    bridge.Call(util, "getCountryCode", {false});
    world.RunFor(device.profile.answerDelay + 0.05);
    EXPECT_EQ(country, "VN");
}

TEST(PhoneDevice, ConsentFormAndShareSheet) {
    std::vector<std::string> consent;
    World world;
    auto& bridge = world.Module<RuntimeBridge>();
    auto& ads = GameObject::Create("GameAdsHelperBridge").AddComponent<MessageReceiver>();
    ads.On("AndroidCBOnShowCMP", [&](const std::string&) { consent.push_back("shown"); });
    ads.On("AndroidCBCMP", [&](const std::string& t) { consent.push_back(t.empty() ? "refused" : "text"); });
    auto activity = bridge.CurrentActivity();
    bridge.CallStatic(PhoneDevice::kGameUtil, "ShowconsentCMP", {activity, false});
    // The profile changes before any time has passed, yet the first request still reports "shown"
    // and "text". The choice is thus made when the form is requested, not when its messages are
    // delivered.
    bridge.Device().profile.consentFormShows = false;
    bridge.CallStatic(PhoneDevice::kGameUtil, "ShowconsentCMP", {activity, false});
    world.RunFor(0.5);
    EXPECT_EQ(consent, (std::vector<std::string>{"shown", "text", "refused"}));
    // The second request was answered without a form, so it does not count.
    EXPECT_EQ(bridge.Device().ConsentFormsShown(), 1);

    auto intent = bridge.NewObject(PhoneDevice::kIntent);
    // The constants are read through the bridge as static fields, as Android code would use them,
    // so the names must exist on the scripted class.
    bridge.Call(intent, "setAction", {bridge.GetStatic(PhoneDevice::kIntent, "ACTION_SEND")});
    bridge.Call(intent, "setType", {std::string("text/plain")});
    bridge.Call(intent, "putExtra",
                {bridge.GetStatic(PhoneDevice::kIntent, "EXTRA_TEXT"), std::string("play with me")});
    // The stream extra is a parsed Uri object, not plain text; the recorded share gives it back as
    // its address.
    bridge.Call(intent, "putExtra",
                {bridge.GetStatic(PhoneDevice::kIntent, "EXTRA_STREAM"),
                 bridge.CallStatic(PhoneDevice::kUri, "parse", {std::string("https://game.test/x")})});
    // Nothing is shared while the intent is being filled in; starting the activity with it makes
    // the single entry in Shares.
    bridge.Call(activity, "startActivity", {intent});
    ASSERT_EQ(bridge.Device().Shares().size(), 1u);
    EXPECT_EQ(bridge.Device().Shares()[0].text, "play with me");
    EXPECT_EQ(bridge.Device().Shares()[0].stream, "https://game.test/x");
}

TEST(PhoneDevice, PlaysTheProfileStoredInTheSettings) {
    World world;
    // The setting is written before the test first asks for the bridge, so the profile is in place
    // however early the device reads it.
    world.Settings().SetString("standin_device", R"({"countryCode": "BR", "languageCode": "pt", "freeMemoryMb": 300})");
    auto& bridge = world.Module<RuntimeBridge>();
    EXPECT_EQ(NativeText(bridge.CallStatic(PhoneDevice::kGameUtil, "getLanguageCode", {bridge.CurrentActivity()})),
              "pt");
    EXPECT_EQ(NativeInteger(bridge.CallStatic(PhoneDevice::kGameUtil, "getFreeMem", {bridge.CurrentActivity()})), 300);
    EXPECT_EQ(bridge.Device().profile.countryCode, "BR");
}

TEST(PhoneDevice, OpensLinksThatAnAppOnThePhoneTakes) {
    World world;
    PhoneDevice& device = world.Module<RuntimeBridge>().Device();
    EXPECT_TRUE(device.OpenUrl("market://details?id=app.test"));
    device.profile.storeInstalled = false;
    // The same link that opened a moment ago is refused once the store is gone, so the profile is
    // read on every call.
    EXPECT_FALSE(device.OpenUrl("market://details?id=app.test"));
    EXPECT_FALSE(device.OpenUrl("fb://page/1"));
    EXPECT_TRUE(device.OpenUrl("https://game.test"));
    // Only accepted links are recorded: of the four tried, the refused market and fb ones are
    // absent.
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{"market://details?id=app.test", "https://game.test"}));
    device.profile.installedPackages = {"app.social"};
    EXPECT_TRUE(device.IsPackageInstalled("app.social"));
    EXPECT_FALSE(device.IsPackageInstalled("app.other"));
}

}  // namespace
}  // namespace engine
