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

#include "engine/json/enum_names.h"
#include "engine/json/json_fwd.h"

namespace engine {

class Fields;

// A record lists its fields once, in `void Visit(Fields& f)`, as f("name", member) calls.
template <class T>
concept FieldRecord = requires(T& record, Fields& fields) {
    record.Visit(fields);
};

// A record whose JSON form is an array of its fields in Visit order rather than an object
// ("static constexpr bool kAsArray = true;").
template <class T>
concept ArrayRecord = FieldRecord<T> && requires {
    requires T::kAsArray;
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
// Logs that a table was offered something other than a JSON array of rows.
void WarnNotATable(const Json& json, std::string_view table);
// "<place>.<path>", without the dot before an index or where either is empty.
std::string JoinPlace(std::string_view place, std::string_view path);
}  // namespace fields_detail

// Walks a record's fields by name, either writing them into a Json object or reading them
// back. Reading takes only keys that are present and of the member's type; anything else
// leaves the member as it was and adds a warning naming the field.
//
// The same walk reads the rows of data tables (ReadRow, ReadRows below), more strictly: there
// any warning refuses the row, a Required field must be present, and keys no field names are
// noted as unknown.
//
// Stores bool, integers, float, double, std::string, enums (by their names when they have
// EnumNames, else as their integer), nested records, std::vector, std::map<std::string, T>,
// std::optional (empty is null), glm vec2, vec3 and quat (as {"x", "y", "z", "w"} objects) and
// raw Json.
class Fields {
public:
    // A visitor that copies members into a new Json object.
    static Fields Writer();
    // A visitor that appends members to a new Json array, in Visit order (ArrayRecord).
    static Fields ArrayWriter();
    // A visitor that copies keys of an object into members; the source must outlive it.
    static Fields Reader(const Json& source);
    static Fields Reader(const Json&& source) = delete;

    bool IsWriting() const { return source_ == nullptr; }
    bool IsReading() const { return source_ != nullptr; }

    // Writes or reads one member under a name; a missing key leaves it as it was.
    template <class T>
    void operator()(std::string_view name, T& value);
    // The same for a member a row cannot do without: a missing key refuses the row.
    template <class T>
    void Required(std::string_view name, T& value);
    // A list that is a table of its own: each element is read as a row (ReadRow), and a bad one
    // is logged and left out without refusing the row that holds the list. Reading, whether the
    // list was there (a list of the wrong kind refuses the row).
    template <FieldRecord T>
    bool Rows(std::string_view name, std::vector<T>& rows);
    // Where a field of the row being read stands ("<place>.<field>"), for a row's own log lines.
    std::string PlaceOf(std::string_view name) const;
    // The last member of an ArrayRecord: takes every element left (elsewhere a plain member).
    template <class T>
    void Rest(std::string_view name, std::vector<T>& values);
    // A row's own check of a value it read failed: like a wrong-typed field, it refuses the row.
    void Reject(std::string_view name, std::string_view reason);
    // Whether reading met anything that refuses a row.
    bool Refused() const { return !warnings_.empty(); }

    // The object written so far.
    const Json& Written() const { return written_; }
    Json TakeWritten() { return std::move(written_); }

    // Fields that were present but unusable while reading, as "path: reason".
    const std::vector<std::string>& Warnings() const { return warnings_; }
    // Logs each read warning.
    void LogWarnings() const;

    // Reads one row of a table (the implementation of ReadRow below).
    template <FieldRecord T>
    static bool ReadRowAt(const Json& json, T& row, std::string_view place, std::string* refusal);
    // Reads one value that stands alone in a table (ReadValue below).
    template <class T>
    static bool ReadValueAt(const Json& json, T& value, std::string_view place);

private:
    Fields(const Json* source, std::string prefix);

    template <class T>
    void Field(std::string_view name, T& value, bool required);
    // Writes a member under its name, or appends it in an array record.
    void Put(std::string_view name, Json value);
    // The source's value for the member (by key, or the next element of an array record);
    // null when absent.
    const Json* Next(std::string_view name);
    // Row reading: notes the keys (or trailing elements) that no field took.
    void NoteUnknown();
    // A child visitor for a nested record at path.
    Fields Child(const Json& source, const std::string& path, bool asArray) const;
    void Merge(Fields& child);
    // Logs a row's outcome; false when refused.
    bool FinishRow(std::string_view place, std::string* refusal);
    static bool RowShapeFits(const Json& json, bool asArray, std::string_view place, std::string* refusal);

    template <class T>
    static Json Encode(T& value);
    // Fills out from j when usable (containers keep the usable elements); returns whether it did.
    template <class T>
    bool Decode(const Json& j, T& out, const std::string& path);

    bool DecodeBool(const Json& j, bool& out, const std::string& path);
    // A member's name in j, taken when fromName knows it.
    template <class FromName>
    bool DecodeName(const Json& j, const std::string& path, FromName fromName);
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
    // Row reading: the row's place ("Tables/Factions.player[3]") and the keys named so far.
    bool row_ = false;
    std::string place_;
    std::vector<std::string> named_;
    // An array record: fields by position.
    bool positional_ = false;
    size_t position_ = 0;
    Json written_ = Json::object();
    std::vector<std::string> warnings_;
    std::vector<std::string> unknown_;
};

// Data tables. A table is a list (or its own shape) of rows, each row a plain struct with a
// Visit member. A row with a field of the wrong kind, a number out of the member's range, an
// unknown enum name, a missing Required field, or a failed check of its own (Reject) is refused
// with one warning, "<place>.<field>: <reason>; skipped", naming its first fault; a key no field
// names is logged as "<place>.<key>: unknown field; ignored" and the row kept.

// Reads json into row; false when the row is refused (row then partly read: discard it). With
// refusal given, the refusal's text ("<place>.<field>: <reason>") goes there instead of the log,
// for callers that refuse more than the row.
template <FieldRecord T>
bool ReadRow(const Json& json, T& row, std::string_view place, std::string* refusal = nullptr) {
    return Fields::ReadRowAt(json, row, place, refusal);
}

// Reads a JSON array of rows; refused rows are logged and left out, places "<table>[<index>]".
// A table that is not an array is logged and gives no rows.
template <FieldRecord T>
std::vector<T> ReadRows(const Json& list, std::string_view table) {
    std::vector<T> rows;
    if (!list.is_array()) {
        fields_detail::WarnNotATable(list, table);
        return rows;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        T row{};
        if (ReadRow(list[i], row, std::string(table) + "[" + std::to_string(i) + "]")) rows.push_back(std::move(row));
    }
    return rows;
}

// Reads one value a table holds by itself (a number under a key); false (value untouched) and
// "<place>: <reason>; skipped" logged when it does not fit.
template <class T>
bool ReadValue(const Json& json, T& value, std::string_view place) {
    return Fields::ReadValueAt(json, value, place);
}

// Writes a record into a new Json object (an array for an ArrayRecord).
template <FieldRecord T>
Json ToJson(T& record) {
    Fields fields = ArrayRecord<T> ? Fields::ArrayWriter() : Fields::Writer();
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
    Field(name, value, false);
}

template <class T>
void Fields::Required(std::string_view name, T& value) {
    Field(name, value, true);
}

template <class T>
void Fields::Field(std::string_view name, T& value, bool required) {
    if (IsWriting()) {
        Put(name, Encode(value));
        return;
    }
    const Json* j = Next(name);
    if (j == nullptr) {
        if (required) warnings_.push_back(prefix_ + std::string(name) + ": missing");
        return;
    }
    Decode(*j, value, prefix_ + std::string(name));
}

template <FieldRecord T>
bool Fields::Rows(std::string_view name, std::vector<T>& rows) {
    if (IsWriting()) {
        Put(name, Encode(rows));
        return true;
    }
    const Json* j = Next(name);
    if (j == nullptr) return false;
    const std::string path = prefix_ + std::string(name);
    if (!j->is_array()) {
        Warn(path, "an array", *j);
        return false;
    }
    const std::string table = fields_detail::JoinPlace(place_, path);
    std::vector<T> result;
    for (size_t i = 0; i < j->size(); ++i) {
        T row{};
        if (ReadRowAt((*j)[i], row, table + "[" + std::to_string(i) + "]", nullptr)) result.push_back(std::move(row));
    }
    rows = std::move(result);
    return true;
}

template <class T>
void Fields::Rest(std::string_view name, std::vector<T>& values) {
    if (!positional_) {
        Field(name, values, false);
        return;
    }
    if (IsWriting()) {
        for (auto& value : values) written_.push_back(Encode(value));
        return;
    }
    std::vector<T> result;
    for (; position_ < source_->size(); ++position_) {
        T value{};
        if (Decode((*source_)[position_], value,
                   prefix_ + std::string(name) + "[" + std::to_string(result.size()) + "]"))
            result.push_back(std::move(value));
    }
    values = std::move(result);
}

template <FieldRecord T>
bool Fields::ReadRowAt(const Json& json, T& row, std::string_view place, std::string* refusal) {
    constexpr bool asArray = ArrayRecord<T>;
    if (!RowShapeFits(json, asArray, place, refusal)) return false;
    Fields fields(&json, {});
    fields.row_ = true;
    fields.place_ = std::string(place);
    fields.positional_ = asArray;
    row.Visit(fields);
    return fields.FinishRow(place, refusal);
}

template <class T>
bool Fields::ReadValueAt(const Json& json, T& value, std::string_view place) {
    Fields fields(&json, {});
    fields.row_ = true;
    fields.place_ = std::string(place);
    T read = value;
    fields.Decode(json, read, {});
    if (!fields.FinishRow(place, nullptr)) return false;
    value = std::move(read);
    return true;
}

template <class T>
Json Fields::Encode(T& value) {
    using namespace fields_detail;
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_floating_point_v<T> ||
                         std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (NamedEnum<T>) {
        // A value that is no member is written as its number (and reads back as no name).
        if (const char* name = NameOf(value)) return Json(name);
        return Json(static_cast<std::underlying_type_t<T>>(value));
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
        Fields child = ArrayRecord<T> ? ArrayWriter() : Writer();
        value.Visit(child);
        return child.TakeWritten();
    } else {
        static_assert(kUnsupported<T>, "Fields cannot store this member type");
    }
}

template <class FromName>
bool Fields::DecodeName(const Json& j, const std::string& path, FromName fromName) {
    if (!j.is_string()) {
        Warn(path, "a name", j);
        return false;
    }
    if (fromName(j.get_ref<const std::string&>())) return true;
    warnings_.push_back(path + ": unknown name " + j.dump());
    return false;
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
    } else if constexpr (NamedEnum<T>) {
        return DecodeName(j, path, [&out](std::string_view name) { return FromName(name, out); });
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
        constexpr bool asArray = ArrayRecord<T>;
        if (asArray ? !j.is_array() : !j.is_object()) {
            Warn(path, asArray ? "an array" : "an object", j);
            return false;
        }
        Fields child = Child(j, path, asArray);
        out.Visit(child);
        Merge(child);
        return true;
    } else {
        static_assert(kUnsupported<T>, "Fields cannot read this member type");
    }
}

}  // namespace engine
