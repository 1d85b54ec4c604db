/*
 * Turns fetched texts and parsed JSON values into the integers, numbers, texts and objects the
 * parse works with. A value of the wrong shape ends in one helper that throws, so a caller gets a
 * usable result or leaves by RemoteValueError. Whole remote texts go through Int, Number or
 * Object; members of a parsed object go through the Json readings, which refuse fractions where
 * Int cuts them off.
 */
#include "services/remote_config/remote_values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json/fields.h"

namespace game::services {

namespace {

// The start of a value for an error line: remote texts may be long.
std::string Shown(const std::string& text) {
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

[[noreturn]] void Fail(std::string_view what, std::string_view expected, const std::string& found) {
    throw RemoteValueError(std::string(what) + " is not " + std::string(expected) + ": " + Shown(found));
}

}  // namespace

// A key present with empty text gives the same result as an absent one, so callers skip both with
// one empty() test.
std::string RemoteValueReader::Text(const RemoteValues& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

int32_t RemoteValueReader::Int(std::string_view key, const std::string& text) {
    double number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Truncation comes before the range test, so "2147483647.5" passes as 2147483647 and "-3.9"
    // gives -3. The end test refuses trailing text such as "12abc". from_chars accepts "nan",
    // which slips through both range comparisons, so isfinite must stop it before the cast.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(number) ||
        std::trunc(number) < std::numeric_limits<int32_t>::min() ||
        std::trunc(number) > std::numeric_limits<int32_t>::max())
        Fail(key, "a whole number a setting holds", text);
    return static_cast<int32_t>(std::trunc(number));
}

double RemoteValueReader::Number(std::string_view key, const std::string& text) {
    double number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) Fail(key, "a number", text);
    return number;
}

engine::Json RemoteValueReader::Object(std::string_view key, const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which is no object, so bad
    // syntax and a wrong top level fail at the same test.
    engine::Json json = engine::Json::parse(text, nullptr, false);
    if (!json.is_object()) Fail(key, "a JSON object", text);
    return json;
}

int32_t RemoteValueReader::JsonInt(const engine::Json& value, std::string_view what) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            // Read as unsigned because a value above the int64_t maximum would not survive a
            // signed read.
            const uint64_t v = value.get<uint64_t>();
            if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(v);
        } else {
            const int64_t v = value.get<int64_t>();
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(v);
        }
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int32_t v = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return v;
    }
    // Floats land here too, even 3.0. The replace handler keeps dump from throwing its own
    // exception on invalid UTF-8, which a catch of RemoteValueError would miss.
    Fail(what, "a 32-bit integer", value.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

std::string RemoteValueReader::JsonText(const engine::Json& value, std::string_view what) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    Fail(what, "a text", value.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

// Hands back the argument itself, so the result lives only as long as the value passed in.
const engine::Json& RemoteValueReader::JsonObject(const engine::Json& value, std::string_view what) {
    if (!value.is_object()) Fail(what, "an object", value.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
    return value;
}

}  // namespace game::services
