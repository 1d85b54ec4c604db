#include "services/common/interval_level_showfull.h"

#include <charconv>
#include <vector>

#include "engine/core/log.h"

namespace game::services {
namespace {

// A whole number with optional spaces around it, as the remote texts write them.
bool ParseWhole(std::string_view text, int32_t& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void IntervalLevelShowfull::fromStringData(std::string_view data) {
    deltal4Show = -1;
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = data.find(',', start);
        parts.push_back(data.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 3) return;
    int32_t numbers[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        if (!ParseWhole(parts[i], numbers[i])) {
            engine::Log::Info("roraz: fromStringData ex=\"" + std::string(parts[i]) + "\" is not a whole number");
            return;
        }
    }
    startlevel = numbers[0];
    endLevel = numbers[1];
    if (startlevel < endLevel) deltal4Show = numbers[2];
}

std::string IntervalLevelShowfull::toString() const {
    return std::to_string(startlevel) + "," + std::to_string(endLevel) + "," + std::to_string(deltal4Show);
}

}  // namespace game::services
