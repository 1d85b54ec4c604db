/*
 * Gives ad formats their text names, separates the full-screen ones, and maps an ad unit script's
 * fields to their JSON keys.
 */
#include "engine/platform/ad_types.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Rectangle:
            return "rectangle";
        case AdFormat::Native:
            return "native";
        case AdFormat::AppOpen:
            return "app_open";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "unknown";
}

// AdNetwork relies on this to decide which formats refuse a load while showing, close by
// themselves and cannot be hidden.
bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

// The keys are the ones script JSON has to use, so renaming one breaks existing scripts.
void AdUnitScript::Visit(Fields& f) {
    f("fillProbability", fillProbability);
    f("loadLatency", loadLatency);
    f("noFillCode", noFillCode);
    f("noFillMessage", noFillMessage);
    f("showFails", showFails);
    f("showFailCode", showFailCode);
    f("showFailMessage", showFailMessage);
    f("closeAfter", closeAfter);
    f("clickAfter", clickAfter);
    f("revenueMicros", revenueMicros);
    f("currency", currency);
    f("precision", precision);
    f("rewardType", rewardType);
    f("rewardAmount", rewardAmount);
    f("rewardAfter", rewardAfter);
}

}  // namespace engine
