#include "services/ads_config/interval_level_showfull.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace game::services {

namespace {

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

// The whole part as a decimal int32 (surrounding spaces allowed), or false.
bool ParseInt(std::string_view part, int32_t& out) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    const char* end = part.data() + part.size();
    const auto [ptr, ec] = std::from_chars(part.data(), end, out);
    return ec == std::errc() && ptr == end && !part.empty();
}

}  // namespace

IntervalLevelShowfull::IntervalLevelShowfull(const std::string& data) {
    fromStringData(data);
}

void IntervalLevelShowfull::fromStringData(const std::string& data) {
    deltal4Show = -1;
    const std::vector<std::string_view> parts = Split(data, ',');
    if (parts.size() != 3) return;
    int32_t start = 0, end = 0, delta = 0;
    for (auto [part, into] : {std::pair{parts[0], &start}, std::pair{parts[1], &end}, std::pair{parts[2], &delta}}) {
        if (!ParseInt(part, *into)) {
            engine::Log::Info("roraz: fromStringData ex=not an integer: \"" + std::string(part) + "\"");
            return;
        }
    }
    startlevel = start;
    endLevel = end;
    deltal4Show = start < end ? delta : -1;
}

}  // namespace game::services
