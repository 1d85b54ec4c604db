#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/platform/native_value.h"

namespace engine {

// An object of the game that implements an interface of the phone's runtime, so native code
// can call it back by method name. The runtime may call from its own threads: handlers that
// touch the game must pass the work to the main thread (MainThreadDispatcher).
class NativeProxy {
public:
    using Handler = std::function<NativeValue(const NativeArgs&)>;

    explicit NativeProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}

    const std::string& InterfaceName() const { return interfaceName_; }
    // Sets the handler of a method of the interface.
    void On(const std::string& method, Handler handler);
    // Called by native code: runs the method's handler; a method without one is logged and
    // answers null.
    NativeValue Invoke(const std::string& method, const NativeArgs& args = {});
    bool Handles(const std::string& method) const;

private:
    std::string interfaceName_;
    mutable std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
};

}  // namespace engine
