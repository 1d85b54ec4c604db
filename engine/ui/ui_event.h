#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace engine {

// The listener list of a widget (a button's click, a slider's value change), or of any
// component the scene wires up (a boss's die reactions). A component that listens joins and
// keeps the subscription as a member, as with any Event; AddListener is the scene's own wiring,
// which lives as long as the widget or component. A listener that throws is logged and the rest
// still run.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Joins for as long as the returned subscription lives.
    [[nodiscard]] Subscription Join(Listener listener) { return event_.Join(std::move(listener)); }
    // Wires a listener for the widget's whole life.
    void AddListener(Listener listener) { wiring_.push_back(event_.Join(std::move(listener))); }
    void RemoveAllListeners() {
        event_.Clear();
        wiring_.clear();
    }
    int ListenerCount() const { return event_.Count(); }
    // Calls every listener in the order added.
    void Invoke(Args... args) { event_.Invoke(args...); }

private:
    Event<Args...> event_;
    std::vector<Subscription> wiring_;
};

}  // namespace engine
