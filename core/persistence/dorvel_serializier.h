#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "core/persistence/dorvel_types.h"

namespace game::core {

// Raised for empty or malformed text.
class DorvelParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored scalar of any of the seven scalar kinds.
using DorvelScalar = std::variant<bool, int32_t, int64_t, float, double, engine::DateTime, std::string>;

// The profile's JSON utility: compact text with the value's type tag, and back.
//
// Reading resolves the "$type" tag against a closed set: the seven scalar tags (a scalar is
// then converted to the kind asked for) and the tag of the kind asked for itself. Any other
// tag - a record of another type included - gives no value, never an object of a type named
// by the stored text.
class DorvelSerializier {
public:
    // The stored text of a value: objects get a trailing "$type", everything else is wrapped
    // as {"$content":...,"$type":...}.
    template <class T>
    static std::string JSONSerialize(const T& value);
    // The same text written over out, in the room out already has.
    template <class T>
    static void JSONSerializeInto(std::string& out, const T& value);
    // The stored text of a null value.
    static std::string JSONSerializeNull() { return "null"; }

    // The value the text holds as T; nullopt when it holds null, an unknown tag or a value that
    // does not convert. Throws DorvelParseError for empty or malformed text.
    template <class T>
    static std::optional<T> JSONDeserialize(std::string_view text);

    // Parses text, accepting the older "\a" and "\0" escapes too. Throws DorvelParseError.
    static Json Parse(std::string_view text);
    // The scalar a stored tag and content describe; nullopt for a non-scalar tag or bad content.
    static std::optional<DorvelScalar> ReadScalar(const std::string& tag, const Json& content);
    // Converts a scalar to another scalar kind; false when it does not convert.
    static bool Convert(const DorvelScalar& from, bool& to);
    static bool Convert(const DorvelScalar& from, int32_t& to);
    static bool Convert(const DorvelScalar& from, int64_t& to);
    static bool Convert(const DorvelScalar& from, float& to);
    static bool Convert(const DorvelScalar& from, double& to);
    static bool Convert(const DorvelScalar& from, engine::DateTime& to);
    static bool Convert(const DorvelScalar& from, std::string& to);
    template <DorvelEnumeration E>
    static bool Convert(const DorvelScalar& from, E& to) {
        const std::string* name = std::get_if<std::string>(&from);
        return name != nullptr && DorvelType<E>::FromName(*name, to);
    }
};

template <class T>
std::string DorvelSerializier::JSONSerialize(const T& value) {
    std::string out;
    JSONSerializeInto(out, value);
    return out;
}

template <class T>
void DorvelSerializier::JSONSerializeInto(std::string& out, const T& value) {
    out.clear();
    if constexpr (DorvelType<T>::kIsObject) {
        DorvelType<T>::Write(out, value);
        out.pop_back();  // the closing brace: "$type" goes last
        if (out.size() > 1) out += ',';
    } else {
        out += "{\"$content\":";
        DorvelType<T>::Write(out, value);
        out += ',';
    }
    out += "\"$type\":";
    dorvel_text::AppendString(out, DorvelType<T>::Tag());
    out += '}';
}

template <class T>
std::optional<T> DorvelSerializier::JSONDeserialize(std::string_view text) {
    Json json = Parse(text);
    if (!json.is_object()) return std::nullopt;
    auto typeIt = json.find("$type");
    if (typeIt == json.end() || !typeIt->is_string()) return std::nullopt;
    const std::string tag = typeIt->get<std::string>();
    const bool wrapped = json.contains("$content");
    if (tag == DorvelType<T>::Tag()) {
        T value{};
        bool ok = false;
        if constexpr (DorvelType<T>::kIsObject) {
            if (!wrapped) {
                json.erase("$type");
                ok = DorvelType<T>::Read(json, value);
            }
        } else {
            if (wrapped) ok = DorvelType<T>::Read(json["$content"], value);
        }
        if (!ok) return std::nullopt;
        return value;
    }
    constexpr bool isScalar = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                              std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                              std::is_same_v<T, engine::DateTime> || DorvelEnumeration<T>;
    if constexpr (isScalar) {
        if (!wrapped) return std::nullopt;
        std::optional<DorvelScalar> stored = ReadScalar(tag, json["$content"]);
        if (!stored) return std::nullopt;
        T value{};
        if (!Convert(*stored, value)) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

}  // namespace game::core
