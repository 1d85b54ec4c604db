/*
 * Trims a text and parses it as a decimal 32-bit number, reporting success apart from the value.
 */
#include "services/common/whole_number.h"

#include <charconv>

namespace game::services {

bool ParseWholeNumber(std::string_view text, int32_t& out) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars reads a minus sign but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" stops at the x and is refused; 2147483648 comes back as an out-of-range error.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace game::services
