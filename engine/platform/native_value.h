#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class NativeProxy;

// An object made in the phone's runtime: its class and whatever state the class's stand-in
// keeps for it.
struct NativeObject {
    std::string className;
    uint64_t id = 0;
    std::map<std::string, std::any> state;
};

// A value passed to or from the phone's runtime, typed the way the runtime sees it: a 32-bit
// int, a 64-bit long, a 32-bit float and a double are different things there.
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                                 std::shared_ptr<NativeObject>, std::shared_ptr<NativeProxy>>;
using NativeArgs = std::vector<NativeValue>;

// What a call into the runtime threw (a missing class or method, or a failure the stand-in
// was told to play). Callers that the real runtime would fail get this exception.
class NativeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A short text for a value, for records and logs ("int 3", "text \"US\"", "null").
std::string DescribeNative(const NativeValue& value);
// The value as a type, or fallback when it holds another type.
bool NativeBool(const NativeValue& value, bool fallback = false);
int64_t NativeInteger(const NativeValue& value, int64_t fallback = 0);  // int or long
double NativeNumber(const NativeValue& value, double fallback = 0);     // any number
std::string NativeText(const NativeValue& value, const std::string& fallback = "");

}  // namespace engine
