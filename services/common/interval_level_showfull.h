#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::services {

// One level interval of the interstitial request counts: from startlevel to endLevel an
// interstitial may show after deltal4Show requests. Its text form is "start,end,count"; a text
// that is not three whole numbers with start below end gives deltal4Show -1 (no interval).
struct IntervalLevelShowfull {
    int32_t startlevel = 0;
    int32_t endLevel = 0;
    int32_t deltal4Show = -1;

    IntervalLevelShowfull() = default;
    explicit IntervalLevelShowfull(std::string_view data) { fromStringData(data); }

    // Reads the text form; a number that does not parse is logged.
    void fromStringData(std::string_view data);
    // The text form.
    std::string toString() const;
};

}  // namespace game::services
