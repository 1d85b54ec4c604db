#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// A queue of actions that any thread may post to and the main thread drains. Worker threads
// hold it by shared pointer, so a reply that arrives after its World is gone is dropped rather
// than run against freed state.
class DispatchQueue {
public:
    // Adds an action at the back; false (and the action dropped) once the queue is closed.
    bool Post(std::function<void()> action);
    // Takes every queued action, in posting order.
    std::vector<std::function<void()>> TakeAll();
    // Refuses later posts and drops what is queued.
    void Close();
    bool Closed() const;
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
    bool closed_ = false;
};

}  // namespace engine
