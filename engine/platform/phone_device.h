#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"

namespace engine {

class RuntimeBridge;

// What the scripted phone says about itself. Defaults are those of an ordinary phone in the
// United States with ad tracking allowed.
struct DeviceProfile {
    std::string countryCode = "US";
    std::string languageCode = "en";
    std::string advertisingId = "5b3e9c2a-7d41-4f08-9e6a-2c1d0b8f4a77";
    bool limitAdTracking = false;                // the advertising id then reads as all zeros
    bool storeInstalled = true;                  // the app store is on the phone (it opens "market://" links)
    std::vector<std::string> installedPackages;  // other apps on the phone, by package
    int32_t freeMemoryMb = 1536;
    bool openAdLoaded = false;  // the device plug-in's own app-open ad
    // Where the device's text messages go, and how long its answers take (seconds).
    std::string messageTarget = "GameHelper";
    std::string consentTarget = "GameAdsHelperBridge";
    double answerDelay = 0.1;
    // The consent form: shown at all, and the consent text it hands back ("" = refused).
    bool consentFormShows = true;
    std::string consentString =
        "CPzZ0AAPzZ0AAAGABCENBFCsAP_AAH_AAAYgJhtf_X__b3_j-_5_f_t0eY1P9_7__-0zjhfdl-8N3f_X_"
        "L8X52M7vF36tq4KuR4ku3LBIQdlHOHcTUmw6okVryPsbk2cr7NKJ7PEmnMbOydYGH9_n1_z-ZKY7___f_7z_v-v___3____7-3f3__5_3---_"
        "e_V_99zfn9_____9vP___9v-_9_3________3_r9_7_D_-f_87_XW-"
        "8E1ACTDQuIAuwJCQm0DCKBACIKwgIoEAAAAJA0QEALgwKdgYBLrCRACBFAAcEAIQAUZAAgAAEgAQiACQIoEAAEAgEAAIAEAgEADAwADgAtBAIA"
        "AQHQMUwoAFAsIEiMiIUwIQoEggJbKBBKCoQVwgCLDAigERsFAAgCQEVgACAsXgMASAlYkECXUG0AABAAgFFKFQik_"
        "MAQ4Jmy1V4om0ZWkAaPwCIAAA";
    // The device's own clock, milliseconds since 1970; 0 reads the World's wall clock.
    int64_t localTimeMillis = 0;

    void Visit(Fields& f);
};

// The scripted phone behind the runtime bridge: answers the calls of the device plug-in
// classes from its profile and records what the game asked of it (vibrations, reviews,
// shares, consent forms, notifications).
class PhoneDevice {
public:
    // The device plug-in classes the game calls.
    static constexpr const char* kGameUtil = "mygame.plugin.util.GameUtil";
    static constexpr const char* kTimeUtil = "mygame.plugin.util.TimeUtil";
    static constexpr const char* kDeviceUtil = "mygame.plugin.util.DeviceUtil";
    static constexpr const char* kIntent = "android.content.Intent";
    static constexpr const char* kUri = "android.net.Uri";

    struct Vibration {
        int32_t amplitude;
        int32_t milliseconds;
    };
    struct Share {
        std::string type;
        std::string subject;
        std::string text;
        std::string stream;
    };

    explicit PhoneDevice(RuntimeBridge& bridge) : bridge_(bridge) {}

    DeviceProfile profile;

    // The advertising id as the phone reports it (zeros when tracking is limited).
    std::string AdvertisingId() const;
    // Opens a link in another app (the store, a browser) and records it; false when no app on
    // the phone takes it (a store link without the store, an unknown scheme).
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    bool IsPackageInstalled(const std::string& package) const;

    const std::vector<Vibration>& Vibrations() const { return vibrations_; }
    int ReviewRequests() const { return reviewRequests_; }
    int ConsentFormsShown() const { return consentFormsShown_; }
    const std::vector<Share>& Shares() const { return shares_; }
    // The last notification list the game scheduled (a JSON text), empty when none.
    const std::string& ScheduledNotifications() const { return notifications_; }
    bool FlashOn() const { return flashOn_; }

private:
    friend class RuntimeBridge;
    // Registers the device classes with the bridge.
    void Install();
    void InstallIntent();
    void SendLater(const std::string& target, const std::string& method, const std::string& text);
    int64_t LocalTimeMillis() const;

    RuntimeBridge& bridge_;
    std::vector<Vibration> vibrations_;
    std::vector<Share> shares_;
    std::vector<std::string> openedUrls_;
    std::string notifications_;
    int reviewRequests_ = 0;
    int consentFormsShown_ = 0;
    bool flashOn_ = false;
};

}  // namespace engine
