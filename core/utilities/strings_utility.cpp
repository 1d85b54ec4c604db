/*
 * Shortens counter values by scaling them to thousands or millions and rounding in decimal text
 * rather than in binary floating point. FormatNumber picks the unit and the number of decimals by
 * size, and Fixed does the rounding.
 */
#include "core/utilities/strings_utility.h"

#include <cstdio>

namespace game::core {
namespace {

// value with at most `decimals` fraction digits, halves away from zero, trailing zeros dropped.
// Rounds the decimal text of the value (15 significant digits), so 1.235 rounds up as written.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text(buffer);
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    size_t dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    // Padding to one digit more than is kept means the rounding digit can be read even for a whole
    // value, whose text has no point.
    fraction.resize(static_cast<size_t>(decimals) + 1, '0');
    std::string digits = whole + fraction.substr(0, static_cast<size_t>(decimals));
    if (fraction[static_cast<size_t>(decimals)] >= '5') {
        // Carries through trailing nines. 99.999 with two decimals has the digits 9999, which turn
        // to 0000 and gain a leading 1; split again two from the end, that is 100.00, returned as
        // "100".
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[static_cast<size_t>(i)];
        }
    }
    std::string intPart = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    std::string fracPart = digits.substr(digits.size() - static_cast<size_t>(decimals));
    while (!fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();
    std::string result = (negative ? "-" : "") + intPart;
    if (!fracPart.empty()) result += "." + fracPart;
    return result;
}

}  // namespace

// From 10,000 up the text keeps two decimals, and from 100,000 one, with the same step at the
// millions: 12,345 gives "12.35k" and 123,456 gives "123.5k". Smaller and negative numbers are
// written out in full.
std::string StringsUtility::FormatNumber(int num) {
    if (num >= 100'000'000) return Fixed(num / 1'000'000.0, 1) + "M";
    if (num >= 1'000'000) return Fixed(num / 1'000'000.0, 2) + "M";
    if (num >= 100'000) return Fixed(num / 1'000.0, 1) + "k";
    if (num >= 10'000) return Fixed(num / 1'000.0, 2) + "k";
    return std::to_string(num);
}

}  // namespace game::core
