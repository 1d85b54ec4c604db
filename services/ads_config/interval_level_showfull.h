#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::services {

// How often interstitials show over a range of levels, read from its text form
// "start,end,count"; deltal4Show is -1 when the text does not give a valid range.
class IntervalLevelShowfull {
public:
    explicit IntervalLevelShowfull(std::string_view data);

    // Reads the text: exactly three integers, and start below end; otherwise deltal4Show -1
    // (a number that does not parse is logged).
    void fromStringData(std::string_view data);
    // The text form.
    std::string toString() const;

    int32_t startlevel = 0;
    int32_t endLevel = 0;
    int32_t deltal4Show = -1;
};

}  // namespace game::services
