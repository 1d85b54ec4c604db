/*
 * Converts a level range between its comma-separated text and three numbers, with a deltal4Show of
 * -1 marking a range that is not valid.
 */
#include "services/ads_config/interval_level_showfull.h"

#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "services/common/whole_number.h"

namespace game::services {

namespace {

// Empty parts are kept, so the count is separators plus one: "5,,3" gives three parts and an empty
// text gives one. The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

IntervalLevelShowfull::IntervalLevelShowfull(std::string_view data) {
    fromStringData(data);
}

void IntervalLevelShowfull::fromStringData(std::string_view data) {
    // Set first, so each early return leaves the range invalid while startlevel and endLevel keep
    // their earlier values.
    deltal4Show = -1;
    const std::vector<std::string_view> parts = Split(data, ',');
    if (parts.size() != 3) return;
    int32_t start = 0, end = 0, delta = 0;
    for (auto [part, into] : {std::pair{parts[0], &start}, std::pair{parts[1], &end}, std::pair{parts[2], &delta}}) {
        if (!ParseWholeNumber(part, *into)) {
            engine::Log::Info("roraz: fromStringData ex=not an integer: \"" + std::string(part) + "\"");
            return;
        }
    }
    startlevel = start;
    endLevel = end;
    // "10,20,3" stores 3; "20,20,3" stores both levels but -1.
    deltal4Show = start < end ? delta : -1;
}

std::string IntervalLevelShowfull::toString() const {
    return std::to_string(startlevel) + "," + std::to_string(endLevel) + "," + std::to_string(deltal4Show);
}

}  // namespace game::services
