/*
 * Reads an ad condition from a JSON object and writes it back as JSON text. The converters throw
 * on a member of the wrong kind and fromStringData catches and logs it, so members read earlier
 * stay and later ones are not reached.
 */
#include "services/ads_config/special_condition_show.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/json/fields.h"

namespace game::services {

namespace {

// A text must be a number from end to end: "12" gives 12, while "12a", " 12", "+12" and an empty
// text throw. A JSON 12.0 throws too, being a floating-point number.
int32_t ToInt(const engine::Json& value, const char* name) {
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int32_t v = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty()) return v;
    }
    throw std::invalid_argument(std::string(name) + " is not a 32-bit integer: " + value.dump());
}

std::string ToText(const engine::Json& value, const char* name) {
    // A JSON null counts as an empty text, not as an error.
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    throw std::invalid_argument(std::string(name) + " is not a text: " + value.dump());
}

// A JSON string; bytes that are not UTF-8 become replacement characters instead of throwing.
std::string Quoted(const std::string& text) {
    return engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace

SpecialConditionShow::SpecialConditionShow(const engine::Json& dicdata) {
    fromStringData(dicdata);
}

void SpecialConditionShow::fromStringData(const engine::Json& dicdata) {
    // Only the count and texts are reset; startCon and endCon keep their values when a second read
    // lacks them.
    deltal4Show = 0;
    stepFull.clear();
    stepGift.clear();
    try {
        if (!dicdata.is_object()) throw std::invalid_argument("not an object: " + dicdata.dump());
        // The order decides what survives an error: with start 1, end "x" and delta 5, startCon
        // becomes 1 and deltal4Show stays 0.
        if (dicdata.contains("start")) startCon = ToInt(dicdata["start"], "start");
        if (dicdata.contains("end")) endCon = ToInt(dicdata["end"], "end");
        if (dicdata.contains("delta")) deltal4Show = ToInt(dicdata["delta"], "delta");
        if (dicdata.contains("full")) stepFull = ToText(dicdata["full"], "full");
        if (dicdata.contains("gift")) stepGift = ToText(dicdata["gift"], "gift");
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("roraz: fromStringData ex=") + e.what());
    }
}

std::string SpecialConditionShow::toJsonOb() const {
    // Written member by member to keep the stored order; texts are escaped, so a quote in a
    // remote step text cannot break the stored profile.
    std::string out = "{\"start\":" + std::to_string(startCon) + ",\"end\":" + std::to_string(endCon) +
                      ",\"delta\":" + std::to_string(deltal4Show);
    // Shorter texts are left out, so they come back empty when the output is read again: "1,2" is
    // dropped, "1,20" is kept.
    if (stepFull.size() > 3) out += ",\"full\":" + Quoted(stepFull);
    if (stepGift.size() > 3) out += ",\"gift\":" + Quoted(stepGift);
    return out + "}";
}

}  // namespace game::services
