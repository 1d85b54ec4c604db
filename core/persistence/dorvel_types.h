#pragma once

// How each kind of stored value is written to and read from the profile's JSON text. A kind is
// a specialisation of DorvelType<T> with:
//   Tag()            the type tag written under "$type"
//   kIsObject        whether the value itself is a JSON object (records, maps with text keys)
//   Write(out, v)    appends the compact JSON form of v
//   Read(json, v)    fills v from its JSON form; false when the form does not fit
// Records opt in with a static `DorvelTag` and a `template <class F> void Visit(F& f)` listing
// their fields as f("name", member); enumerations by their engine::EnumNames with a kTypeName.
//
// The records share their Visit with the data tables' engine::Fields, but are written and read
// by the visitors below: stored profiles must keep their bytes, and Fields builds a Json value,
// which keeps no width of a real (a float member is stored with 7 digits, "0.1", a double with 15;
// both are the same Json number), nor the integer-keyed maps' {"Key","Value"} lists, the quoted
// number of a value that is no member of its enumeration, or dates.

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/fields.h"
#include "engine/math/types.h"
#include "engine/time/date_time.h"

namespace game::core {

using Json = engine::Json;

template <class T, class = void>
struct DorvelType;

template <class T>
concept DorvelRecord = requires {
    T::DorvelTag;
};

// An enumeration is stored by the names of its engine::EnumNames, tagged with its full type name.
template <class E>
concept DorvelEnumeration = engine::NamedEnum<E> && requires {
    engine::EnumNames<E>::kTypeName;
};

namespace dorvel_text {
// Appends value as a JSON string: quote and backslash escaped, control characters as JSON
// escapes, every character above 127 as \uXXXX (lower-case hex, UTF-16 units).
void AppendString(std::string& out, std::string_view value);
// Rounded to at most 7 significant digits, then printed as a double; ".0" added to a plain whole number.
void AppendSingle(std::string& out, float value);
// At most 15 significant digits, exponent form with "E", same ".0" rule.
void AppendDouble(std::string& out, double value);
// A whole number in decimal, without a heap allocation.
inline void AppendInteger(std::string& out, int64_t value) {
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}
// The number texts without the ".0" rule (numbers read as text).
std::string SingleText(float value);
std::string DoubleText(double value);
}  // namespace dorvel_text

// Writes a record's fields as the members of a JSON object.
class DorvelRecordWriter {
public:
    explicit DorvelRecordWriter(std::string& out) : out_(out) {}
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!first_) out_ += ',';
        first_ = false;
        dorvel_text::AppendString(out_, name);
        out_ += ':';
        DorvelType<T>::Write(out_, value);
    }

private:
    std::string& out_;
    bool first_ = true;
};

// Reads a record's fields from a JSON object; a missing member keeps the field's value, a
// member of the wrong form makes the whole record unreadable.
class DorvelRecordReader {
public:
    explicit DorvelRecordReader(const Json& source) : source_(source) {}
    template <class T>
    void operator()(std::string_view name, T& value) {
        auto it = source_.find(std::string(name));
        if (it == source_.end()) return;
        if (!DorvelType<T>::Read(*it, value)) ok_ = false;
    }
    bool Ok() const { return ok_; }

private:
    const Json& source_;
    bool ok_ = true;
};

template <>
struct DorvelType<bool> {
    static std::string Tag() { return "System.Boolean"; }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, bool v) { out += v ? "true" : "false"; }
    static bool Read(const Json& j, bool& v) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    }
};

template <>
struct DorvelType<int32_t> {
    static std::string Tag() { return "System.Int32"; }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, int32_t v) { dorvel_text::AppendInteger(out, v); }
    static bool Read(const Json& j, int32_t& v);
};

template <>
struct DorvelType<int64_t> {
    static std::string Tag() { return "System.Int64"; }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, int64_t v) { dorvel_text::AppendInteger(out, v); }
    static bool Read(const Json& j, int64_t& v);
};

template <>
struct DorvelType<float> {
    static std::string Tag() { return "System.Single"; }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, float v) { dorvel_text::AppendSingle(out, v); }
    static bool Read(const Json& j, float& v);
};

template <>
struct DorvelType<double> {
    static std::string Tag() { return "System.Double"; }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, double v) { dorvel_text::AppendDouble(out, v); }
    static bool Read(const Json& j, double& v);
};

template <>
struct DorvelType<std::string> {
    static std::string Tag() { return "System.String"; }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, const std::string& v) { dorvel_text::AppendString(out, v); }
    static bool Read(const Json& j, std::string& v) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    }
};

template <>
struct DorvelType<engine::DateTime> {
    static std::string Tag() { return "System.DateTime"; }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, const engine::DateTime& v) {
        dorvel_text::AppendString(out, v.ToRoundTripString());
    }
    static bool Read(const Json& j, engine::DateTime& v);
};

template <DorvelEnumeration E>
struct DorvelType<E> {
    static std::string Tag() { return engine::EnumNames<E>::kTypeName; }
    static constexpr bool kIsObject = false;
    static bool FromName(std::string_view text, E& v) { return engine::FromName(text, v); }
    // A value that is no member is written as its number, as the runtime prints it.
    static void Write(std::string& out, E v) {
        if (const char* name = engine::NameOf(v)) {
            dorvel_text::AppendString(out, name);
        } else {
            dorvel_text::AppendString(out, std::to_string(static_cast<int64_t>(v)));
        }
    }
    static bool Read(const Json& j, E& v) { return j.is_string() && FromName(j.get<std::string>(), v); }
};

// An absent value is null.
template <class T>
struct DorvelType<std::optional<T>> {
    static std::string Tag() { return DorvelType<T>::Tag(); }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, const std::optional<T>& v) {
        if (v) {
            DorvelType<T>::Write(out, *v);
        } else {
            out += "null";
        }
    }
    static bool Read(const Json& j, std::optional<T>& v) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        T value{};
        if (!DorvelType<T>::Read(j, value)) return false;
        v = std::move(value);
        return true;
    }
};

// Vectors and rotations are objects of their components; a missing component keeps its value.
template <>
struct DorvelType<engine::Vector3> {
    static std::string Tag() { return "Engine.Vector3"; }
    static constexpr bool kIsObject = true;
    static void Write(std::string& out, const engine::Vector3& v) {
        out += "{\"x\":";
        dorvel_text::AppendSingle(out, v.x);
        out += ",\"y\":";
        dorvel_text::AppendSingle(out, v.y);
        out += ",\"z\":";
        dorvel_text::AppendSingle(out, v.z);
        out += '}';
    }
    static bool Read(const Json& j, engine::Vector3& v) {
        engine::Vector3 value = v;
        if (!j.is_object() || !ReadComponent(j, "x", value.x) || !ReadComponent(j, "y", value.y) ||
            !ReadComponent(j, "z", value.z)) {
            return false;
        }
        v = value;
        return true;
    }
    static bool ReadComponent(const Json& j, const char* name, float& component) {
        auto it = j.find(name);
        return it == j.end() || DorvelType<float>::Read(*it, component);
    }
};

template <>
struct DorvelType<engine::Quaternion> {
    static std::string Tag() { return "Engine.Quaternion"; }
    static constexpr bool kIsObject = true;
    static void Write(std::string& out, const engine::Quaternion& v) {
        out += "{\"x\":";
        dorvel_text::AppendSingle(out, v.x);
        out += ",\"y\":";
        dorvel_text::AppendSingle(out, v.y);
        out += ",\"z\":";
        dorvel_text::AppendSingle(out, v.z);
        out += ",\"w\":";
        dorvel_text::AppendSingle(out, v.w);
        out += '}';
    }
    static bool Read(const Json& j, engine::Quaternion& v) {
        engine::Quaternion value = v;
        using Components = DorvelType<engine::Vector3>;
        if (!j.is_object() || !Components::ReadComponent(j, "x", value.x) ||
            !Components::ReadComponent(j, "y", value.y) || !Components::ReadComponent(j, "z", value.z) ||
            !Components::ReadComponent(j, "w", value.w)) {
            return false;
        }
        v = value;
        return true;
    }
};

template <DorvelRecord T>
struct DorvelType<T> {
    static std::string Tag() { return T::DorvelTag; }
    static constexpr bool kIsObject = true;
    static void Write(std::string& out, const T& v) {
        out += '{';
        DorvelRecordWriter writer(out);
        const_cast<T&>(v).Visit(writer);
        out += '}';
    }
    static bool Read(const Json& j, T& v) {
        if (!j.is_object()) return false;
        T fresh{};
        DorvelRecordReader reader(j);
        fresh.Visit(reader);
        if (!reader.Ok()) return false;
        v = std::move(fresh);
        return true;
    }
};

template <class T>
struct DorvelType<std::vector<T>> {
    static std::string Tag() { return DorvelType<T>::Tag() + "[]"; }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, const std::vector<T>& v) {
        out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ',';
            DorvelType<T>::Write(out, static_cast<T>(v[i]));
        }
        out += ']';
    }
    static bool Read(const Json& j, std::vector<T>& v) {
        if (!j.is_array()) return false;
        std::vector<T> result;
        result.reserve(j.size());
        for (const Json& element : j) {
            T item{};
            if (!DorvelType<T>::Read(element, item)) return false;
            result.push_back(std::move(item));
        }
        v = std::move(result);
        return true;
    }
};

// Maps whose keys are text (or enumeration names) are JSON objects.
template <class K, class V>
requires(std::is_same_v<K, std::string> || DorvelEnumeration<K>) struct DorvelType<std::map<K, V>> {
    static std::string Tag() {
        return "System.Collections.Generic.Dictionary`2[" + DorvelType<K>::Tag() + "," + DorvelType<V>::Tag() + "]";
    }
    static constexpr bool kIsObject = true;
    static void Write(std::string& out, const std::map<K, V>& v) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : v) {
            if (!first) out += ',';
            first = false;
            DorvelType<K>::Write(out, key);
            out += ':';
            DorvelType<V>::Write(out, value);
        }
        out += '}';
    }
    static bool Read(const Json& j, std::map<K, V>& v) {
        if (!j.is_object()) return false;
        std::map<K, V> result;
        for (const auto& [name, item] : j.items()) {
            if (name == "$type") continue;
            K key{};
            if (!DorvelType<K>::Read(Json(name), key)) return false;
            V value{};
            if (!DorvelType<V>::Read(item, value)) return false;
            result[key] = std::move(value);
        }
        v = std::move(result);
        return true;
    }
};

// Maps with integer keys are arrays of {"Key":..,"Value":..} objects.
template <class K, class V>
requires(std::is_same_v<K, int32_t> || std::is_same_v<K, int64_t>) struct DorvelType<std::map<K, V>> {
    static std::string Tag() {
        return "System.Collections.Generic.Dictionary`2[" + DorvelType<K>::Tag() + "," + DorvelType<V>::Tag() + "]";
    }
    static constexpr bool kIsObject = false;
    static void Write(std::string& out, const std::map<K, V>& v) {
        out += '[';
        bool first = true;
        for (const auto& [key, value] : v) {
            if (!first) out += ',';
            first = false;
            out += "{\"Key\":";
            DorvelType<K>::Write(out, key);
            out += ",\"Value\":";
            DorvelType<V>::Write(out, value);
            out += '}';
        }
        out += ']';
    }
    static bool Read(const Json& j, std::map<K, V>& v) {
        if (!j.is_array()) return false;
        std::map<K, V> result;
        for (const Json& entry : j) {
            if (!entry.is_object() || !entry.contains("Key") || !entry.contains("Value")) return false;
            K key{};
            V value{};
            if (!DorvelType<K>::Read(entry["Key"], key) || !DorvelType<V>::Read(entry["Value"], value)) return false;
            result[key] = std::move(value);
        }
        v = std::move(result);
        return true;
    }
};

}  // namespace game::core
