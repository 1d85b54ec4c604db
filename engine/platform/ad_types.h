#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/json/fields.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner, Rectangle, Native, AppOpen };
inline constexpr int kAdFormatCount = 6;

// "interstitial", "rewarded", "banner", "rectangle", "native", "app_open".
const char* AdFormatName(AdFormat format);
// Full-screen formats close; the others stay on screen until hidden.
bool IsFullScreen(AdFormat format);

// Where a banner sits and whether it may fold away.
struct BannerPlacement {
    int32_t position = 0;  // the caller's own code (top, bottom ...)
    bool collapsible = false;
};

// The revenue of one paid impression.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    int32_t precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
    std::string adUnit;
    std::string network;
    AdFormat format = AdFormat::Interstitial;
};

// The callbacks of one format of one network; unset ones are skipped. All run on the main
// thread at the start of a frame.
struct AdListener {
    std::function<void(const std::string& adUnit)> onLoaded;
    std::function<void(const std::string& adUnit, int32_t code, const std::string& message)> onFailedToLoad;
    std::function<void(const std::string& adUnit)> onShown;
    std::function<void(const std::string& adUnit, int32_t code, const std::string& message)> onFailedToShow;
    std::function<void(const std::string& adUnit)> onClicked;
    std::function<void(const std::string& adUnit)> onClosed;
    std::function<void(const std::string& adUnit, const std::string& type, int32_t amount)> onRewardEarned;
    std::function<void(const AdValue& value)> onPaid;
};

// How one ad unit behaves. Seconds are of real time.
struct AdUnitScript {
    double fillProbability = 1;
    double loadLatency = 0.5;
    int32_t noFillCode = 3;
    std::string noFillMessage = "No fill";
    bool showFails = false;
    int32_t showFailCode = 1;
    std::string showFailMessage = "The ad could not be shown";
    // A shown full-screen ad closes after this long; below 0 it stays until CloseShown.
    double closeAfter = 3;
    // A click this long after the show; below 0 no click.
    double clickAfter = -1;
    int64_t revenueMicros = 2500;
    std::string currency = "USD";
    int32_t precision = 1;
    std::string rewardType = "reward";
    int32_t rewardAmount = 1;
    // A rewarded ad earns its reward once it has been on screen this long before it closes.
    double rewardAfter = 0;

    void Visit(Fields& f);
};

// One thing a network did, as its history keeps it.
struct AdEventRecord {
    AdFormat format;
    std::string event;  // "loaded", "failed_to_load", "shown", "failed_to_show", "paid", "clicked", "reward", "closed"
    std::string adUnit;
};

}  // namespace engine
