/*
 * Describes runtime values as text and reads them as plain C++ types. The readers test which type
 * the variant holds and give the caller's fallback for the rest, so a wrong or missing argument
 * does not throw.
 */
#include "engine/platform/native_value.h"

#include <spdlog/fmt/fmt.h>

#include "engine/platform/native_proxy.h"

namespace engine {

// The type is part of the text, so "int 3" and "long 3" stay distinct in records. A null object or
// proxy pointer reads "null", like an empty value.
std::string DescribeNative(const NativeValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "bool true" : "bool false"; }
        std::string operator()(int32_t i) const { return fmt::format("int {}", i); }
        std::string operator()(int64_t l) const { return fmt::format("long {}", l); }
        std::string operator()(float f) const { return fmt::format("float {}", f); }
        std::string operator()(double d) const { return fmt::format("double {}", d); }
        std::string operator()(const std::string& s) const { return fmt::format("text \"{}\"", s); }
        std::string operator()(const std::shared_ptr<NativeObject>& o) const {
            return o ? fmt::format("object {}#{}", o->className, o->id) : "null";
        }
        std::string operator()(const std::shared_ptr<NativeProxy>& p) const {
            return p ? fmt::format("proxy {}", p->InterfaceName()) : "null";
        }
    };
    return std::visit(Visitor{}, value);
}

// Numbers are not converted: int 1 gives the fallback, not true.
bool NativeBool(const NativeValue& value, bool fallback) {
    if (auto b = std::get_if<bool>(&value)) return *b;
    return fallback;
}

// An int is widened to 64 bits; a float or double is not rounded, so 2.0 gives the fallback.
int64_t NativeInteger(const NativeValue& value, int64_t fallback) {
    if (auto i = std::get_if<int32_t>(&value)) return *i;
    if (auto l = std::get_if<int64_t>(&value)) return *l;
    return fallback;
}

double NativeNumber(const NativeValue& value, double fallback) {
    if (auto i = std::get_if<int32_t>(&value)) return *i;
    // Longs beyond 2^53 may lose their lowest digits here.
    if (auto l = std::get_if<int64_t>(&value)) return static_cast<double>(*l);
    if (auto f = std::get_if<float>(&value)) return *f;
    if (auto d = std::get_if<double>(&value)) return *d;
    return fallback;
}

std::string NativeText(const NativeValue& value, const std::string& fallback) {
    if (auto s = std::get_if<std::string>(&value)) return *s;
    return fallback;
}

}  // namespace engine
