/*
 * Plays the phone for the game: it answers runtime calls from the device profile and records what
 * the game asks the phone to do. Install registers the class and method names on the runtime
 * bridge, and the handlers read the profile when called, so a changed profile shows in later
 * answers. Some answers are returned directly, others arrive after answerDelay as a message or a
 * proxy call. Sharing is pieced together over several calls: the intent object gathers values in
 * its state until startActivity turns them into one share record.
 */
#include "engine/platform/phone_device.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/runtime_bridge.h"
#include "engine/platform/service_scheduler.h"
#include "engine/time/clock.h"

namespace engine {

namespace {

// The argument at an index, or null when the caller passed fewer.
const NativeValue& Arg(const NativeCall& call, size_t index) {
    // One shared null that outlives the call, so a reference to it can be returned.
    static const NativeValue none;
    return index < call.args.size() ? call.args[index] : none;
}

}  // namespace

void DeviceProfile::Visit(Fields& f) {
    f("countryCode", countryCode);
    f("languageCode", languageCode);
    f("advertisingId", advertisingId);
    f("limitAdTracking", limitAdTracking);
    f("storeInstalled", storeInstalled);
    f("installedPackages", installedPackages);
    f("freeMemoryMb", freeMemoryMb);
    f("openAdLoaded", openAdLoaded);
    f("messageTarget", messageTarget);
    f("consentTarget", consentTarget);
    f("answerDelay", answerDelay);
    f("consentFormShows", consentFormShows);
    f("consentString", consentString);
    f("localTimeMillis", localTimeMillis);
}

// Both getAdsIdentify handlers take the identifier from here, so the tracking limit holds for each
// of them.
std::string PhoneDevice::AdvertisingId() const {
    return profile.limitAdTracking ? "00000000-0000-0000-0000-000000000000" : profile.advertisingId;
}

bool PhoneDevice::OpenUrl(const std::string& url) {
    auto starts = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
    bool taken = starts("https://") || starts("http://") || (starts("market://") && profile.storeInstalled);
    if (!taken) {
        Log::Infof("roraz: no app opens a link of that kind");
        return false;
    }
    openedUrls_.push_back(url);
    return true;
}

bool PhoneDevice::IsPackageInstalled(const std::string& package) const {
    return std::find(profile.installedPackages.begin(), profile.installedPackages.end(), package) !=
           profile.installedPackages.end();
}

// The text and the delay are fixed now, so a profile changed while the answer is pending does not
// alter it.
void PhoneDevice::SendLater(const std::string& target, const std::string& method, const std::string& text) {
    World::Current().Module<ServiceScheduler>().After(
        profile.answerDelay, [this, target, method, text] { bridge_.SendMessage(target, method, text); });
}

int64_t PhoneDevice::LocalTimeMillis() const {
    // Zero means "follow the clock", so any other value freezes the time.
    if (profile.localTimeMillis != 0) return profile.localTimeMillis;
    // Ticks since the Unix epoch, 10,000 to a millisecond: 25,000,000 ticks past it give 2,500.
    return (Clock::UtcNow().UtcTicks() - DateTime::UnixEpochTicks) / 10'000;
}

void PhoneDevice::Install() {
    RuntimeBridge& b = bridge_;
    const std::string game = kGameUtil;
    auto none = [](const NativeCall&) { return NativeValue{}; };

    // Answers twice: at once through the return value, and later by message for a game that waits
    // for the handler.
    b.OnStatic(game, "getCountryCode", [this](const NativeCall&) {
        SendLater(profile.messageTarget, "HandleGetCountryCode", profile.countryCode);
        return NativeValue{profile.countryCode};
    });
    b.OnStatic(game, "getLanguageCode", [this](const NativeCall&) { return NativeValue{profile.languageCode}; });
    // The identifier comes only by message; the direct return is null.
    b.OnStatic(game, "getAdsIdentify", [this](const NativeCall&) {
        SendLater(profile.messageTarget, "HandleGetAdsIdentify", AdvertisingId());
        return NativeValue{};
    });
    // Reads the second and third arguments; one that is missing or not an integer counts as 0.
    b.OnStatic(game, "vibrate", [this](const NativeCall& c) {
        vibrations_.push_back(
            {static_cast<int32_t>(NativeInteger(Arg(c, 1))), static_cast<int32_t>(NativeInteger(Arg(c, 2)))});
        return NativeValue{};
    });
    b.OnStatic(game, "appReview", [this](const NativeCall&) {
        ++reviewRequests_;
        return NativeValue{};
    });
    // Either way the game gets "AndroidCBCMP", so a caller waiting for it can go on. When the form
    // shows, "AndroidCBOnShowCMP" is scheduled first with the same delay, so the order of arrival
    // rests on the scheduler keeping equal delays in order.
    b.OnStatic(game, "ShowconsentCMP", [this](const NativeCall&) {
        if (!profile.consentFormShows) {
            SendLater(profile.consentTarget, "AndroidCBCMP", "");
            return NativeValue{};
        }
        ++consentFormsShown_;
        SendLater(profile.consentTarget, "AndroidCBOnShowCMP", "");
        SendLater(profile.consentTarget, "AndroidCBCMP", profile.consentString);
        return NativeValue{};
    });
    b.OnStatic(game, "getFreeMem", [this](const NativeCall&) { return NativeValue{profile.freeMemoryMb}; });
    b.OnStatic(game, "isOpenAdLoaded", [this](const NativeCall&) { return NativeValue{profile.openAdLoaded}; });
    b.OnStatic(game, "setupPushNotify", [this](const NativeCall& c) {
        // Each call replaces the text kept from the one before.
        notifications_ = NativeText(Arg(c, 1));
        return NativeValue{};
    });
    b.OnStatic(game, "switchFlash", [this](const NativeCall& c) {
        // Only a real bool switches the flash on; int 1 reads as false.
        flashOn_ = NativeBool(Arg(c, 1));
        return NativeValue{};
    });
    // Calls that only need to be heard (the record keeps their arguments).
    for (const char* method : {"setRemoveAds4OpenAds", "configAppOpenAd", "showAppOpenAd", "setAllowShowOpen",
                               "fixBannerBug", "setupEnviromentNotify", "ScreenInfo"}) {
        b.OnStatic(game, method, none);
    }

    // The 64-bit result makes this a long to the runtime, not an int.
    b.OnStatic(kTimeUtil, "getTimeLocal", [this](const NativeCall&) { return NativeValue{LocalTimeMillis()}; });

    // The instance-method device class answers through the callback proxy it was made with.
    const std::string device = kDeviceUtil;
    b.OnConstruct(device, [](const NativeCall& c) {
        // Something is stored even when no proxy was passed, a null pointer of the same type, so
        // the any_cast in getCountryCode finds the type it names.
        c.self->state["callback"] = std::get_if<std::shared_ptr<NativeProxy>>(&Arg(c, 1)) != nullptr
                                        ? std::get<std::shared_ptr<NativeProxy>>(Arg(c, 1))
                                        : std::shared_ptr<NativeProxy>();
        return NativeValue{};
    });
    b.OnMethod(device, "getCountryCode", [this](const NativeCall& c) {
        auto callback = std::any_cast<std::shared_ptr<NativeProxy>>(c.self->state["callback"]);
        if (callback) {
            std::string code = profile.countryCode;
            // The proxy and the code are captured by value, which keeps the proxy alive until the
            // delayed answer even if the object made with it is gone.
            World::Current().Module<ServiceScheduler>().After(
                profile.answerDelay, [callback, code] { callback->Invoke("ongetCountry", {code}); });
        }
        return NativeValue{profile.countryCode};
    });
    b.OnMethod(device, "getLanguageCode", [this](const NativeCall&) { return NativeValue{profile.languageCode}; });
    // Unlike getCountryCode of this class, the answer goes to the message target and not to the
    // proxy.
    b.OnMethod(device, "getAdsIdentify", [this](const NativeCall&) {
        SendLater(profile.messageTarget, "HandleGetAdsIdentify", AdvertisingId());
        return NativeValue{};
    });
    InstallIntent();
}

void PhoneDevice::InstallIntent() {
    RuntimeBridge& b = bridge_;
    const std::string intent = kIntent;
    // The game reads these names and hands them back to setAction and putExtra. startActivity
    // looks the extras up by the same texts, so the two must agree.
    b.SetStaticField(intent, "ACTION_SEND", NativeValue{std::string("android.intent.action.SEND")});
    b.SetStaticField(intent, "EXTRA_SUBJECT", NativeValue{std::string("android.intent.extra.SUBJECT")});
    b.SetStaticField(intent, "EXTRA_TEXT", NativeValue{std::string("android.intent.extra.TEXT")});
    b.SetStaticField(intent, "EXTRA_STREAM", NativeValue{std::string("android.intent.extra.STREAM")});
    // Returning the object itself lets the game chain its calls, as Android's Intent does.
    auto self = [](const NativeCall& c) { return NativeValue{c.self}; };
    b.OnMethod(intent, "setAction", [self](const NativeCall& c) {
        c.self->state["action"] = NativeText(Arg(c, 0));
        return self(c);
    });
    b.OnMethod(intent, "setType", [self](const NativeCall& c) {
        c.self->state["type"] = NativeText(Arg(c, 0));
        return self(c);
    });
    b.OnMethod(intent, "putExtra", [self](const NativeCall& c) {
        const NativeValue& value = Arg(c, 1);
        std::string text = NativeText(value);
        // A link made by Uri.parse is an object, so its text is taken from its state. A value that
        // is neither text nor such an object is stored as empty text.
        if (auto uri = std::get_if<std::shared_ptr<NativeObject>>(&value); uri && *uri && (*uri)->state.count("uri")) {
            text = std::any_cast<std::string>((*uri)->state["uri"]);
        }
        // The "extra:" prefix keeps extras apart from "action" and "type" in the same state map.
        c.self->state["extra:" + NativeText(Arg(c, 0))] = text;
        return self(c);
    });
    // The chooser is the intent itself, so startActivity reads the same state with or without one;
    // the title is ignored.
    b.OnStatic(intent, "createChooser", [](const NativeCall& c) { return Arg(c, 0); });
    b.OnStatic(kUri, "parse", [&b](const NativeCall& c) {
        auto uri = b.NewObject(kUri);
        uri->state["uri"] = NativeText(Arg(c, 0));
        return NativeValue{uri};
    });
    b.OnMethod("android.app.Activity", "startActivity", [this](const NativeCall& c) {
        auto target = std::get_if<std::shared_ptr<NativeObject>>(&Arg(c, 0));
        if (target == nullptr || !*target) throw NativeException("startActivity without an intent");
        // A value the game never set reads as empty text, so a share without a stream is still
        // recorded. Entries must hold std::string, or any_cast throws.
        auto read = [&](const std::string& key) {
            auto it = (*target)->state.find(key);
            return it == (*target)->state.end() ? std::string() : std::any_cast<std::string>(it->second);
        };
        shares_.push_back({read("type"), read("extra:android.intent.extra.SUBJECT"),
                           read("extra:android.intent.extra.TEXT"), read("extra:android.intent.extra.STREAM")});
        return NativeValue{};
    });
}

}  // namespace engine
