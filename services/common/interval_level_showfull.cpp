/*
 * Turns a level interval into its comma-separated text and back, leaving the count at -1 when the
 * text gives no interval.
 */
#include "services/common/interval_level_showfull.h"

#include <vector>

#include "engine/core/log.h"
#include "services/common/whole_number.h"

namespace game::services {

void IntervalLevelShowfull::fromStringData(std::string_view data) {
    // Reset first, so an early return cannot leave the count of an earlier text in place.
    deltal4Show = -1;
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = data.find(',', start);
        // Empty parts are kept: "1,5," gives three parts, and the empty last one then fails to
        // parse.
        parts.push_back(data.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 3) return;
    int32_t numbers[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        if (!ParseWholeNumber(parts[i], numbers[i])) {
            engine::Log::Info("roraz: fromStringData ex=\"" + std::string(parts[i]) + "\" is not a whole number");
            return;
        }
    }
    startlevel = numbers[0];
    endLevel = numbers[1];
    // "1,10,3" sets the count to 3; "5,5,2" stores both levels but keeps -1.
    if (startlevel < endLevel) deltal4Show = numbers[2];
}

std::string IntervalLevelShowfull::toString() const {
    return std::to_string(startlevel) + "," + std::to_string(endLevel) + "," + std::to_string(deltal4Show);
}

}  // namespace game::services
