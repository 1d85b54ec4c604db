/*
 * Reads one special condition from a JSON object and writes it back as JSON text. The constructor
 * walks two tables that pair a JSON name with a member, the numbers first and then the texts, and
 * writes straight into the members. Reading stops at the first member of the wrong kind, and what
 * was read before it stays.
 */
#include "services/common/special_condition_show.h"

#include <limits>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/fields.h"
#include "services/common/whole_number.h"

namespace game::services {
namespace {

// A 32-bit whole number, given as a number or as its text.
bool ReadWhole(const engine::Json& value, int32_t& out) {
    // A number written with a fraction, even 5.0, is not an integer to the JSON library and is
    // refused, while the text "5" is accepted.
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    if (value.is_string()) return ParseWholeNumber(value.get_ref<const std::string&>(), out);
    return false;
}

}  // namespace

SpecialConditionShow::SpecialConditionShow(const engine::Json& dicdata) {
    if (!dicdata.is_object()) {
        engine::Log::Info("roraz: fromStringData ex=the condition is not an object");
        return;
    }
    // This order, not the document's, decides what a bad member leaves behind: with a bad "end",
    // "start" is already set, "delta" keeps its default and the texts are not read.
    const std::pair<const char*, int32_t*> numbers[] = {
        {"start", &startCon}, {"end", &endCon}, {"delta", &deltal4Show}};
    for (const auto& [name, member] : numbers) {
        auto found = dicdata.find(name);
        if (found == dicdata.end()) continue;
        if (!ReadWhole(*found, *member)) {
            engine::Log::Info(std::string("roraz: fromStringData ex=") + name + " is not a whole number");
            return;
        }
    }
    const std::pair<const char*, std::string*> texts[] = {{"full", &stepFull}, {"gift", &stepGift}};
    for (const auto& [name, member] : texts) {
        auto found = dicdata.find(name);
        if (found == dicdata.end()) continue;
        if (!found->is_string()) {
            engine::Log::Info(std::string("roraz: fromStringData ex=") + name + " is not a text");
            return;
        }
        *member = found->get<std::string>();
    }
}

std::string SpecialConditionShow::toJsonOb() const {
    // Joined by hand, which fixes the order of the members.
    std::string out = "{\"start\":" + std::to_string(startCon) + ",\"end\":" + std::to_string(endCon) +
                      ",\"delta\":" + std::to_string(deltal4Show);
    // dump adds the quotes and escapes the text. "1,2" has 3 characters and is left out; "1,2,3"
    // is written.
    if (stepFull.size() > 3) out += ",\"full\":" + engine::Json(stepFull).dump();
    if (stepGift.size() > 3) out += ",\"gift\":" + engine::Json(stepGift).dump();
    return out + "}";
}

}  // namespace game::services
