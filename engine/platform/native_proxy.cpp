/*
 * Keeps handlers by method name under one mutex, so they can be set and called from different
 * threads.
 */
#include "engine/platform/native_proxy.h"

#include "engine/core/log.h"

namespace engine {

void NativeProxy::On(const std::string& method, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[method] = std::move(handler);
}

NativeValue NativeProxy::Invoke(const std::string& method, const NativeArgs& args) {
    // Copied under the lock and run after its release, so a handler may call On or Invoke on this
    // same proxy without deadlocking.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        auto it = handlers_.find(method);
        if (it != handlers_.end()) handler = it->second;
    }
    if (!handler) {
        Log::Warningf("roraz: proxy {} has no method {}", interfaceName_, method);
        return {};
    }
    return handler(args);
}

bool NativeProxy::Handles(const std::string& method) const {
    std::lock_guard lock(mutex_);
    return handlers_.count(method) > 0;
}

}  // namespace engine
