#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/event.h"

namespace engine {

// The listener list of a widget (a button's click, a slider's value change). Listeners are
// added and removed by the id AddListener gives; a listener that throws is logged and the
// rest still run.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; the id removes it again.
    uint64_t AddListener(Listener listener) { return event_.Add(std::move(listener)); }
    // Adds a listener that goes away with the owner object.
    uint64_t AddListener(const Object& owner, Listener listener) { return event_.Join(owner, std::move(listener)); }
    void RemoveListener(uint64_t id) { event_.Remove(id); }
    void RemoveAllListeners() { event_.Clear(); }
    int ListenerCount() const { return event_.Count(); }
    // Calls every listener in the order added.
    void Invoke(Args... args) { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace engine
