#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"

namespace engine {

class Fields;

// A record lists its fields once, in `void Visit(Fields& f)`, as f("name", member) calls.
template <class T>
concept FieldRecord = requires(T& record, Fields& fields) {
    record.Visit(fields);
};

namespace fields_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

// Logs that a record was offered something other than a JSON object.
void WarnNotAnObject(const Json& json);
}  // namespace fields_detail

// Walks a record's fields by name, either writing them into a Json object or reading them
// back. Reading takes only keys that are present and of the member's type; anything else
// leaves the member as it was and adds a warning naming the field.
//
// Stores bool, integers, float, double, std::string, enums (as their integer), nested records,
// std::vector, std::map<std::string, T>, std::optional (empty is null), glm vec2, vec3 and quat
// (as {"x", "y", "z", "w"} objects) and raw Json.
class Fields {
public:
    // A visitor that copies members into a new Json object.
    static Fields Writer();
    // A visitor that copies keys of an object into members; the source must outlive it.
    static Fields Reader(const Json& source);
    static Fields Reader(const Json&& source) = delete;

    bool IsWriting() const { return source_ == nullptr; }
    bool IsReading() const { return source_ != nullptr; }

    // Writes or reads one member under a name.
    template <class T>
    void operator()(std::string_view name, T& value);

    // The object written so far.
    const Json& Written() const { return written_; }
    Json TakeWritten() { return std::move(written_); }

    // Fields that were present but unusable while reading, as "path: reason".
    const std::vector<std::string>& Warnings() const { return warnings_; }
    // Logs each read warning.
    void LogWarnings() const;

private:
    Fields(const Json* source, std::string prefix);

    template <class T>
    static Json Encode(T& value);
    // Fills out from j when usable (containers keep the usable elements); returns whether it did.
    template <class T>
    bool Decode(const Json& j, T& out, const std::string& path);

    bool DecodeBool(const Json& j, bool& out, const std::string& path);
    bool DecodeString(const Json& j, std::string& out, const std::string& path);
    bool DecodeReal(const Json& j, double& out, bool asFloat, const std::string& path);
    // The integer in j when it fits [min, max] of the member's type.
    bool DecodeInteger(const Json& j, int64_t& signedOut, uint64_t& unsignedOut, bool& isUnsigned,
                       const std::string& path);
    // Reads an {"x", "y"(, "z", "w")} object into count floats, all or nothing.
    bool DecodeComponents(const Json& j, float* out, int count, const std::string& path);
    static Json EncodeComponents(const float* values, int count);
    void Warn(const std::string& path, std::string_view expected, const Json& found);
    void WarnRange(const std::string& path, const Json& found);

    const Json* source_ = nullptr;
    std::string prefix_;
    Json written_ = Json::object();
    std::vector<std::string> warnings_;
};

// Writes a record into a new Json object.
template <FieldRecord T>
Json ToJson(T& record) {
    Fields fields = Fields::Writer();
    record.Visit(fields);
    return fields.TakeWritten();
}

// Reads a record from a Json object, logging fields it had to skip; false (record untouched)
// when the input is not an object.
template <FieldRecord T>
bool FromJson(const Json& json, T& record) {
    if (!json.is_object()) {
        fields_detail::WarnNotAnObject(json);
        return false;
    }
    Fields fields = Fields::Reader(json);
    record.Visit(fields);
    fields.LogWarnings();
    return true;
}

// How deep JSON from outside the program may nest (the top-level object or array is level 1).
// Deeper text is refused before anything walks it: writing, copying and reading a value recurse
// once per level, so a hostile file could otherwise overflow the stack.
inline constexpr int kMaxJsonDepth = 64;

// Parses JSON text; on an error logs a warning with the parser's message (naming the origin,
// e.g. a resource path, when given) and returns nullopt. Text nested deeper than kMaxJsonDepth
// is refused with one error line. Never throws.
std::optional<Json> ParseJson(std::string_view text, std::string_view origin = {});
// ParseJson for callers that expect malformed text (an empty stored value) and report it their
// own way: the reason goes to *error instead of the log. The depth refusal is still logged,
// since only damaged or hostile input nests that deep.
std::optional<Json> TryParseJson(std::string_view text, std::string* error, std::string_view origin = {});

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    std::string key(name);
    if (IsWriting()) {
        written_[key] = Encode(value);
        return;
    }
    auto it = source_->find(key);
    if (it == source_->end()) return;
    Decode(*it, value, prefix_ + key);
}

template <class T>
Json Fields::Encode(T& value) {
    using namespace fields_detail;
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T> ||
                         std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        float xy[2] = {value.x, value.y};
        return EncodeComponents(xy, 2);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        float xyz[3] = {value.x, value.y, value.z};
        return EncodeComponents(xyz, 3);
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        float xyzw[4] = {value.x, value.y, value.z, value.w};
        return EncodeComponents(xyzw, 4);
    } else if constexpr (IsOptional<T>::value) {
        // Written as null rather than left out, so reading it back clears a non-empty default.
        return value ? Encode(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            for (bool element : value) array.push_back(element);
        } else {
            for (auto& element : value) array.push_back(Encode(element));
        }
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::object();
        for (auto& [key, element] : value) object[key] = Encode(element);
        return object;
    } else if constexpr (FieldRecord<T>) {
        Fields child = Writer();
        value.Visit(child);
        return child.TakeWritten();
    } else {
        static_assert(kUnsupported<T>, "Fields cannot store this member type");
    }
}

template <class T>
bool Fields::Decode(const Json& j, T& out, const std::string& path) {
    using namespace fields_detail;
    if constexpr (std::is_same_v<T, Json>) {
        out = j;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return DecodeBool(j, out, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return DecodeString(j, out, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = 0.0;
        if (!DecodeReal(j, v, std::is_same_v<T, float>, path)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Int =
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        int64_t s = 0;
        uint64_t u = 0;
        bool isUnsigned = false;
        if (!DecodeInteger(j, s, u, isUnsigned, path)) return false;
        if (isUnsigned ? !std::in_range<Int>(u) : !std::in_range<Int>(s)) {
            WarnRange(path, j);
            return false;
        }
        out = static_cast<T>(isUnsigned ? static_cast<Int>(u) : static_cast<Int>(s));
        return true;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        float xy[2];
        if (!DecodeComponents(j, xy, 2, path)) return false;
        out = glm::vec2(xy[0], xy[1]);
        return true;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        float xyz[3];
        if (!DecodeComponents(j, xyz, 3, path)) return false;
        out = glm::vec3(xyz[0], xyz[1], xyz[2]);
        return true;
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        float xyzw[4];
        if (!DecodeComponents(j, xyzw, 4, path)) return false;
        out = glm::quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value = out ? *out : typename T::value_type{};
        if (!Decode(j, value, path)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) {
            Warn(path, "an array", j);
            return false;
        }
        T result;
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            if (Decode(j[i], element, path + "[" + std::to_string(i) + "]")) {
                result.push_back(std::move(element));
            }
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) {
            Warn(path, "an object", j);
            return false;
        }
        T result;
        for (const auto& [key, item] : j.items()) {
            typename T::mapped_type element{};
            if (Decode(item, element, path + "." + key)) result.emplace(key, std::move(element));
        }
        out = std::move(result);
        return true;
    } else if constexpr (FieldRecord<T>) {
        if (!j.is_object()) {
            Warn(path, "an object", j);
            return false;
        }
        Fields child(&j, path + ".");
        out.Visit(child);
        warnings_.insert(warnings_.end(), child.warnings_.begin(), child.warnings_.end());
        return true;
    } else {
        static_assert(kUnsupported<T>, "Fields cannot read this member type");
    }
}

}  // namespace engine
