/*
 * Turns scalar values into JSON text and reads them back, converting between types where the
 * stored one differs from the wanted one. The dorvel_text functions write strings and numbers;
 * Parse turns text into JSON, ReadScalar picks a type by its tag, and the Convert overloads change
 * that scalar into the requested type. Parse throws DorvelParseError on malformed text, while
 * readers and conversions answer false or nullopt. A reader or conversion that answers false
 * leaves its output untouched, so callers keep their earlier value.
 */
#include "core/persistence/dorvel_serializier.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace game::core {

namespace dorvel_text {
namespace {

void AppendUnit(std::string& out, uint32_t unit) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(unit));
    out += buffer;
}

// The code point of the UTF-8 sequence at text[i], advancing i; U+FFFD for a broken sequence.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) {
        // Only one byte is skipped, so the bytes after it are examined afresh and a valid
        // character among them is not lost.
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte; each following byte adds six. E2 82 AC gives 0x2,
    // then 0x82, then 0x20AC.
    uint32_t cp = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (int k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // A code point spelled with more bytes than it needs is refused, as are surrogates, which
    // belong to UTF-16 only. ED A0 80 would decode to 0xD800; it yields three U+FFFD instead, one
    // for each byte.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return cp;
}

std::string Format(const char* format, double value) {
    // These names are for plain text conversion; AppendNumber tests the value itself and never
    // writes them into JSON.
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

void AppendNumber(std::string& out, const std::string& text, double value) {
    // JSON has no form for these; null reads back as a missing value.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    out += text;
    // Keeps a whole value in the form of a real number: 5 becomes 5.0, while 0.25 and 1E+20
    // already have that form.
    if (text.find_first_of(".eE") == std::string::npos) out += ".0";
}

}  // namespace

void AppendString(std::string& out, std::string_view value) {
    out += '"';
    size_t i = 0;
    while (i < value.size()) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c < 0x80) {
            ++i;
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    // Every other control character (NUL and bell among them) as a JSON escape,
                    // so the stored text always parses.
                    if (c < 0x20) {
                        AppendUnit(out, c);
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            continue;
        }
        // Moves i itself, by at least one byte, so the loop always ends and needs no increment
        // here.
        uint32_t cp = NextCodePoint(value, i);
        if (cp > 0xFFFF) {
            // Code points above 0xFFFF need a surrogate pair. U+1F600 leaves 0xF600, whose upper
            // bits give 0xD83D and whose lower ten give 0xDE00.
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    out += '"';
}

// Seven digits hide the noise of widening: 0.1f is 0.100000001490116 as a double but prints as
// 0.1.
std::string SingleText(float value) {
    return Format("%.7G", static_cast<double>(value));
}
// Fifteen digits drop the last rounding error, so 0.1 + 0.2 prints as 0.3. Some doubles therefore
// do not read back bit for bit.
std::string DoubleText(double value) {
    return Format("%.15G", value);
}

void AppendSingle(std::string& out, float value) {
    // Rounded to the single's 7 digits first, then printed as any other number: a large whole
    // single keeps its plain digits (12345678 is written 12345680.0, not in exponent form).
    if (!std::isfinite(value)) {
        AppendNumber(out, SingleText(value), value);
        return;
    }
    AppendNumber(out, DoubleText(std::strtod(SingleText(value).c_str(), nullptr)), value);
}
void AppendDouble(std::string& out, double value) {
    AppendNumber(out, DoubleText(value), value);
}

}  // namespace dorvel_text

namespace {

// Whole JSON numbers only: 3.0 is a real and is refused. Unsigned values are handled first because
// one above the signed maximum would turn negative if read as int64_t. That branch skips the min
// test, since both callers pass a negative minimum.
bool ReadInteger(const Json& j, int64_t min, int64_t max, int64_t& out) {
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(max)) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    const auto s = j.get<int64_t>();
    if (s < min || s > max) return false;
    out = s;
    return true;
}

// Whole-number conversion of a real, rounding halves to even as the runtime's converter does.
bool RealToInteger(double value, int64_t min, int64_t max, int64_t& out) {
    if (!std::isfinite(value)) return false;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after
    // rounding, so for 32 bits 2147483647.4 is accepted and 2147483647.5 is not.
    const double rounded = std::nearbyint(value);
    // 2^63 is where the 64-bit range ends (the maximum itself is not a double).
    if (rounded < static_cast<double>(min) || rounded > static_cast<double>(max) || rounded >= 9223372036854775808.0) {
        return false;
    }
    out = static_cast<int64_t>(rounded);
    return true;
}

// Returns a view into the same characters, so the caller's text must outlive it. The unsigned char
// casts matter because isspace is undefined for negative values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool TextToInteger(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    text = Trim(text);
    if (text.empty()) return false;
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Refuses a lone sign.
    if (text.empty()) return false;
    // Accumulated as a negative number so that the minimum fits.
    int64_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        const int digit = ch - '0';
        // Tests before multiplying, since signed overflow is undefined. The division truncates
        // toward zero, so at -922337203685477580 a digit 8 still passes and reaches the minimum
        // exactly, while a 9 is refused.
        if (value < (std::numeric_limits<int64_t>::min() + digit) / 10) return false;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 without a minus is
        // refused here before the negation could overflow.
        if (value == std::numeric_limits<int64_t>::min()) return false;
        value = -value;
    }
    if (value < min || value > max) return false;
    out = value;
    return true;
}

bool TextToReal(std::string_view text, double& out) {
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    const std::string trimmed(Trim(text));
    if (trimmed.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // The number must use up all the text, so 1.5x is refused. NaN and Infinity are accepted by
    // strtod, so the names Format writes convert back.
    if (end != trimmed.c_str() + trimmed.size()) return false;
    out = value;
    return true;
}

// Any scalar as an integer in [min, max].
bool ToInteger(const DorvelScalar& from, int64_t min, int64_t max, int64_t& out) {
    if (const auto* b = std::get_if<bool>(&from)) {
        // No range test is needed, as both callers' ranges contain 0 and 1.
        out = *b ? 1 : 0;
        return true;
    }
    if (const auto* i = std::get_if<int32_t>(&from)) {
        if (*i < min || *i > max) return false;
        out = *i;
        return true;
    }
    if (const auto* l = std::get_if<int64_t>(&from)) {
        if (*l < min || *l > max) return false;
        out = *l;
        return true;
    }
    // Widening a float to double is exact, so one rounding routine serves both kinds.
    if (const auto* f = std::get_if<float>(&from)) return RealToInteger(*f, min, max, out);
    if (const auto* d = std::get_if<double>(&from)) return RealToInteger(*d, min, max, out);
    if (const auto* s = std::get_if<std::string>(&from)) return TextToInteger(*s, min, max, out);
    // Only a DateTime gets here; it has no numeric form.
    return false;
}

bool ToReal(const DorvelScalar& from, double& out) {
    if (const auto* b = std::get_if<bool>(&from)) {
        out = *b ? 1.0 : 0.0;
        return true;
    }
    if (const auto* i = std::get_if<int32_t>(&from)) {
        out = *i;
        return true;
    }
    if (const auto* l = std::get_if<int64_t>(&from)) {
        // Beyond 2^53 whole numbers may be rounded: 9007199254740993 becomes 9007199254740992.
        out = static_cast<double>(*l);
        return true;
    }
    if (const auto* f = std::get_if<float>(&from)) {
        out = *f;
        return true;
    }
    if (const auto* d = std::get_if<double>(&from)) {
        out = *d;
        return true;
    }
    if (const auto* s = std::get_if<std::string>(&from)) return TextToReal(*s, out);
    return false;
}

}  // namespace

bool DorvelType<int32_t>::Read(const Json& j, int32_t& v) {
    int64_t value = 0;
    // The 32-bit limits are checked on the 64-bit value, so the cast below cannot change it.
    if (!ReadInteger(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), value)) return false;
    v = static_cast<int32_t>(value);
    return true;
}

bool DorvelType<int64_t>::Read(const Json& j, int64_t& v) {
    return ReadInteger(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v);
}

bool DorvelType<float>::Read(const Json& j, float& v) {
    // Whole numbers count as well, so 1 reads as 1.0. The null written for NaN or infinity is
    // refused here, which makes it a missing value.
    if (!j.is_number()) return false;
    v = static_cast<float>(j.get<double>());
    return true;
}

bool DorvelType<double>::Read(const Json& j, double& v) {
    if (!j.is_number()) return false;
    v = j.get<double>();
    return true;
}

bool DorvelType<engine::DateTime>::Read(const Json& j, engine::DateTime& v) {
    if (!j.is_string()) return false;
    std::optional<engine::DateTime> parsed = engine::DateTime::ParseRoundTrip(j.get<std::string>());
    if (!parsed) return false;
    v = *parsed;
    return true;
}

// Copies the text with the two old escapes rewritten, then parses the copy. Only string contents
// are altered, so the scan has to follow where strings begin and end.
Json DorvelSerializier::Parse(std::string_view text) {
    // Older texts escaped bell and NUL as "\a" and "\0", which JSON does not know.
    std::string fixed;
    fixed.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString && c == '\\' && i + 1 < text.size()) {
            // Takes the backslash and its partner together. An escaped backslash followed by the
            // letter a is thus not mistaken for a bell, and an escaped quote does not end the
            // string.
            const char next = text[++i];
            if (next == 'a') {
                fixed += "\\u0007";
            } else if (next == '0') {
                fixed += "\\u0000";
            } else {
                fixed += c;
                fixed += next;
            }
            continue;
        }
        if (c == '"') inString = !inString;
        fixed += c;
    }
    std::string error;
    std::optional<Json> json = engine::TryParseJson(fixed, &error, "profile text");
    // BaseProfile catches this; ResolveValue, for example, then stores and returns its default.
    if (!json) throw DorvelParseError("malformed profile text: " + error);
    return std::move(*json);
}

std::optional<DorvelScalar> DorvelSerializier::ReadScalar(const std::string& tag, const Json& content) {
    // The argument chooses T and is also the storage the value is read into; its initial content
    // never reaches the result.
    auto read = [&content]<class T>(T value) -> std::optional<DorvelScalar> {
        if (!DorvelType<T>::Read(content, value)) return std::nullopt;
        return DorvelScalar(std::move(value));
    };
    if (tag == DorvelType<bool>::Tag()) return read(false);
    if (tag == DorvelType<int32_t>::Tag()) return read(int32_t{0});
    if (tag == DorvelType<int64_t>::Tag()) return read(int64_t{0});
    if (tag == DorvelType<float>::Tag()) return read(0.0f);
    if (tag == DorvelType<double>::Tag()) return read(0.0);
    if (tag == DorvelType<engine::DateTime>::Tag()) return read(engine::DateTime{});
    if (tag == DorvelType<std::string>::Tag()) return read(std::string{});
    // An unknown tag gives the same answer as content that does not fit its tag.
    return std::nullopt;
}

bool DorvelSerializier::Convert(const DorvelScalar& from, bool& to) {
    if (const auto* s = std::get_if<std::string>(&from)) {
        // Text must be true or false, in any letter case and with outer spaces allowed: " True "
        // works but "1" does not. The True and False written by the string conversion read back
        // here.
        std::string lower(Trim(*s));
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (lower != "true" && lower != "false") return false;
        to = lower == "true";
        return true;
    }
    if (std::holds_alternative<engine::DateTime>(from)) return false;
    double value = 0;
    if (!ToReal(from, value)) return false;
    // Any number other than zero is true, so 0.5 is true, and so is NaN, which compares unequal to
    // zero.
    to = value != 0.0;
    return true;
}

bool DorvelSerializier::Convert(const DorvelScalar& from, int32_t& to) {
    int64_t value = 0;
    // A number outside 32 bits is refused rather than wrapped: 3000000000 gives false.
    if (!ToInteger(from, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), value)) return false;
    to = static_cast<int32_t>(value);
    return true;
}

bool DorvelSerializier::Convert(const DorvelScalar& from, int64_t& to) {
    return ToInteger(from, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), to);
}

bool DorvelSerializier::Convert(const DorvelScalar& from, float& to) {
    // All sources pass through double first, so text and whole numbers are rounded to single
    // precision only in the final cast.
    double value = 0;
    if (!ToReal(from, value)) return false;
    to = static_cast<float>(value);
    return true;
}

bool DorvelSerializier::Convert(const DorvelScalar& from, double& to) {
    return ToReal(from, to);
}

bool DorvelSerializier::Convert(const DorvelScalar& from, engine::DateTime& to) {
    // Only a date or text in the round-trip form is accepted; numbers and booleans fail.
    if (const auto* d = std::get_if<engine::DateTime>(&from)) {
        to = *d;
        return true;
    }
    if (const auto* s = std::get_if<std::string>(&from)) {
        std::optional<engine::DateTime> parsed = engine::DateTime::ParseRoundTrip(Trim(*s));
        if (!parsed) return false;
        to = *parsed;
        return true;
    }
    return false;
}

// Every kind has a text form, so this conversion never fails.
bool DorvelSerializier::Convert(const DorvelScalar& from, std::string& to) {
    struct Text {
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        // Unlike the JSON writer this adds no .0 and keeps the names of special values: 5.0f gives
        // 5, and NaN gives NaN rather than null.
        std::string operator()(float v) const { return dorvel_text::SingleText(v); }
        std::string operator()(double v) const { return dorvel_text::DoubleText(v); }
        std::string operator()(const engine::DateTime& v) const { return v.ToRoundTripString(); }
        std::string operator()(const std::string& v) const { return v; }
    };
    to = std::visit(Text{}, from);
    return true;
}

}  // namespace game::core
