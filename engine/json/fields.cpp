/*
 * Reads and writes JSON fields, gathering problems along the way instead of stopping at the first,
 * and parses text under a nesting limit. A Fields either reads from a Json it merely points to or,
 * with a null source, fills written_; both directions work by name or by position. While reading,
 * decoders add warnings that carry the field's path, and Merge lifts those of a nested Child into
 * its parent. FinishRow comes last and accepts or refuses the row as a whole.
 */
#include "engine/json/fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

// Indexed by component number, so the counts passed to the component functions must not exceed 4.
constexpr const char* kComponentNames[4] = {"x", "y", "z", "w"};

}  // namespace

namespace fields_detail {
void WarnNotAnObject(const Json& json) {
    Log::Warningf("Fields: expected a JSON object, found {}", json.type_name());
}

void WarnNotATable(const Json& json, std::string_view table) {
    Log::Warningf("{}: expected an array of rows, found {}; skipped", table, json.type_name());
}

std::string JoinPlace(std::string_view place, std::string_view path) {
    if (place.empty()) return std::string(path);
    if (path.empty()) return std::string(place);
    std::string joined(place);
    // "units" with "hp" gives "units.hp", while "[2]" gives "units[2]" and ": expected a number"
    // follows the place directly. The empty checks above must come first, since front() needs a
    // character.
    if (path.front() != '[' && path.front() != ':') joined += '.';
    joined += path;
    return joined;
}
}  // namespace fields_detail

Fields::Fields(const Json* source, std::string prefix) : source_(source), prefix_(std::move(prefix)) {}

Fields Fields::Writer() {
    return Fields(nullptr, {});
}

Fields Fields::ArrayWriter() {
    Fields fields(nullptr, {});
    fields.positional_ = true;
    // Set at the start so that a writer given no values still yields [] and not null.
    fields.written_ = Json::array();
    return fields;
}

void Fields::Reject(std::string_view name, std::string_view reason) {
    // Does nothing when writing. When reading a row, the warning makes FinishRow refuse it.
    if (IsReading()) warnings_.push_back(prefix_ + std::string(name) + ": " + std::string(reason));
}

std::string Fields::PlaceOf(std::string_view name) const {
    return fields_detail::JoinPlace(place_, prefix_ + std::string(name));
}

void Fields::Put(std::string_view name, Json value) {
    if (positional_) {
        // The name is dropped here: the order of calls alone decides each value's index, so
        // reading has to ask in the same order.
        written_.push_back(std::move(value));
    } else {
        written_[std::string(name)] = std::move(value);
    }
}

const Json* Fields::Next(std::string_view name) {
    if (positional_) {
        // The position advances even past the end. With [5, 7] the third call gets index 2 and
        // returns null, as a missing name does.
        const size_t at = position_++;
        return at < source_->size() ? &(*source_)[at] : nullptr;
    }
    // Remembered only for rows, where NoteUnknown later compares the source's keys with the names
    // asked for.
    if (row_) named_.emplace_back(name);
    auto it = source_->find(std::string(name));
    return it == source_->end() ? nullptr : &*it;
}

void Fields::NoteUnknown() {
    if (!row_ || source_ == nullptr) return;
    if (positional_) {
        // The prefix ends in a dot that must go before an index: with "pos.", two values read and
        // four present, the leftovers are "pos[2]" and "pos[3]".
        const std::string path = prefix_.empty() ? prefix_ : prefix_.substr(0, prefix_.size() - 1);
        for (size_t k = position_; k < source_->size(); ++k) unknown_.push_back(path + "[" + std::to_string(k) + "]");
        return;
    }
    if (!source_->is_object()) return;
    for (const auto& item : source_->items()) {
        if (std::find(named_.begin(), named_.end(), item.key()) == named_.end())
            unknown_.push_back(prefix_ + item.key());
    }
}

Fields Fields::Child(const Json& source, const std::string& path, bool asArray) const {
    // The child points at the element without copying it, so the source must outlive the child.
    Fields child(&source, path + ".");
    child.row_ = row_;
    child.place_ = place_;
    child.positional_ = asArray;
    return child;
}

void Fields::Merge(Fields& child) {
    // Has to run before the copying below, as it fills the child's unknown_, and after the child's
    // fields are read, or unread names would count as unknown.
    child.NoteUnknown();
    warnings_.insert(warnings_.end(), child.warnings_.begin(), child.warnings_.end());
    unknown_.insert(unknown_.end(), child.unknown_.begin(), child.unknown_.end());
}

bool Fields::RowShapeFits(const Json& json, bool asArray, std::string_view place, std::string* refusal) {
    if (asArray ? json.is_array() : json.is_object()) return true;
    std::string text =
        std::string(place) + ": a row must be " + (asArray ? "an array" : "an object") + ", found " + json.type_name();
    // With a refusal string the caller gets the reason and nothing is logged.
    if (refusal != nullptr) {
        *refusal = std::move(text);
    } else {
        Log::Warning(text + "; skipped");
    }
    return false;
}

bool Fields::FinishRow(std::string_view place, std::string* refusal) {
    // Call this after the last field is read; names not asked for by now are taken as unknown.
    NoteUnknown();
    if (!warnings_.empty()) {
        // One line per refused row: its first fault says what to mend.
        std::string text = fields_detail::JoinPlace(place, warnings_.front());
        if (refusal != nullptr) {
            *refusal = std::move(text);
        } else {
            Log::Warning(text + "; skipped");
        }
        return false;
    }
    // Reached only by accepted rows: an unknown field is reported but does not cost the row.
    for (const std::string& key : unknown_)
        Log::Warning(fields_detail::JoinPlace(place, key) + ": unknown field; ignored");
    return true;
}

Fields Fields::Reader(const Json& source) {
    return Fields(&source, {});
}

void Fields::LogWarnings() const {
    for (const std::string& warning : warnings_) Log::Warning("Fields: " + warning);
}

bool Fields::DecodeBool(const Json& j, bool& out, const std::string& path) {
    // No conversion from 0, 1 or "true". Like the other decoders, it leaves the output untouched
    // on failure, so the caller's earlier value stays.
    if (!j.is_boolean()) {
        Warn(path, "a boolean", j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool Fields::DecodeString(const Json& j, std::string& out, const std::string& path) {
    if (!j.is_string()) {
        Warn(path, "a string", j);
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool Fields::DecodeReal(const Json& j, double& out, bool asFloat, const std::string& path) {
    // Integers pass too, so 3 decodes as 3.0. With asFloat, 1e39 is refused because a float ends
    // near 3.4e38; without it the value is kept.
    if (!j.is_number()) {
        Warn(path, "a number", j);
        return false;
    }
    double value = j.get<double>();
    // A double beyond float's range would silently become infinity.
    if (asFloat && std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
        WarnRange(path, j);
        return false;
    }
    out = value;
    return true;
}

bool Fields::DecodeInteger(const Json& j, int64_t& signedOut, uint64_t& unsignedOut, bool& isUnsigned,
                           const std::string& path) {
    // The check is on how the number is stored, so 2.0 is refused as well.
    if (j.is_number_float()) {
        // The value itself says more than "number" (1e10 and 2.5 are both refused, never cut).
        warnings_.push_back(path + ": expected an integer, found " + j.dump());
        return false;
    }
    if (!j.is_number_integer()) {
        Warn(path, "an integer", j);
        return false;
    }
    // The parser stores non-negative integers as unsigned: 7 fills unsignedOut and -7 fills
    // signedOut. Just one of them is written, so the caller must look at isUnsigned first. This
    // keeps values above the int64_t maximum intact.
    isUnsigned = j.is_number_unsigned();
    if (isUnsigned) {
        unsignedOut = j.get<uint64_t>();
    } else {
        signedOut = j.get<int64_t>();
    }
    return true;
}

bool Fields::DecodeComponents(const Json& j, float* out, int count, const std::string& path) {
    if (!j.is_object()) {
        Warn(path, "an object", j);
        return false;
    }
    // All or nothing: half a vector read is worse than the default.
    float values[4] = {};
    for (int i = 0; i < count; ++i) {
        auto it = j.find(kComponentNames[i]);
        if (it == j.end()) {
            warnings_.push_back(path + ": missing \"" + kComponentNames[i] + "\"");
            return false;
        }
        double value = 0.0;
        // The nested path names the exact component, such as "pos.y", and out is not written until
        // all components have decoded.
        if (!DecodeReal(*it, value, true, path + "." + kComponentNames[i])) return false;
        values[i] = static_cast<float>(value);
    }
    for (int i = 0; i < count; ++i) out[i] = values[i];
    return true;
}

Json Fields::EncodeComponents(const float* values, int count) {
    Json object = Json::object();
    for (int i = 0; i < count; ++i) object[kComponentNames[i]] = values[i];
    return object;
}

void Fields::Warn(const std::string& path, std::string_view expected, const Json& found) {
    warnings_.push_back(path + ": expected " + std::string(expected) + ", found " + found.type_name());
}

void Fields::WarnRange(const std::string& path, const Json& found) {
    warnings_.push_back(path + ": " + found.dump() + " is out of range");
}

namespace {

// A first pass over the text that builds nothing: stops at the first level past the limit, and
// keeps the parser's message for malformed text.
class DepthCheck final : public nlohmann::json_sax<Json> {
public:
    // Returning true tells the parser to go on; scalar values are ignored because only nesting
    // counts here.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        message = error.what();
        return false;
    }

    bool tooDeep = false;
    std::string message;

private:
    bool Enter() {
        // Counts before comparing, so exactly kMaxJsonDepth levels pass and one more is refused;
        // [[1]] reaches 2. Returning false stops the parse at once.
        tooDeep = ++depth_ > kMaxJsonDepth;
        return !tooDeep;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    int depth_ = 0;
};

// Parses with the depth check first; a refusal for depth is logged here, any other failure is
// left to the caller through `error` (empty when the depth was the reason).
std::optional<Json> ParseChecked(std::string_view text, std::string_view origin, std::string& error) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    DepthCheck check;
    bool ok = false;
    try {
        ok = Json::sax_parse(first, last, &check);
    } catch (const Json::exception& e) {
        check.message = e.what();
    }
    // Tested before ok, because stopping for depth also makes sax_parse return false, but without
    // a parser message.
    if (check.tooDeep) {
        Log::Errorf("JSON: refusing {}: nested deeper than {} levels", origin.empty() ? "text" : origin, kMaxJsonDepth);
        error.clear();
        return std::nullopt;
    }
    // The text is parsed a second time to build the tree, so a text nested too deep never gets
    // one.
    if (ok) {
        try {
            return Json::parse(first, last);
        } catch (const Json::exception& e) {
            check.message = e.what();
        }
    }
    error = check.message.empty() ? "malformed JSON" : check.message;
    return std::nullopt;
}

}  // namespace

// Leaves logging of malformed text to the caller, but a depth refusal has already been logged by
// ParseChecked. The error string is written only on failure.
std::optional<Json> TryParseJson(std::string_view text, std::string* error, std::string_view origin) {
    std::string reason;
    std::optional<Json> json = ParseChecked(text, origin, reason);
    if (!json && error) {
        *error = reason.empty() ? "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels" : reason;
    }
    return json;
}

std::optional<Json> ParseJson(std::string_view text, std::string_view origin) {
    std::string reason;
    std::optional<Json> json = ParseChecked(text, origin, reason);
    // An empty reason means the depth refusal is already in the log, so it is not reported twice.
    if (!json && !reason.empty()) {
        Log::Warningf("JSON: cannot parse {}: {}", origin.empty() ? "text" : origin, reason);
    }
    return json;
}

}  // namespace engine
