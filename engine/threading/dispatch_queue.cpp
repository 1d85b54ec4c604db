/*
 * Passes closures from posting threads to whoever drains them, through a mutex-guarded vector.
 * Draining and closing swap that vector out, so its closures run and die without the lock held and
 * may post again without deadlock.
 */
#include "engine/threading/dispatch_queue.h"

#include <utility>

namespace engine {

bool DispatchQueue::Post(std::function<void()> action) {
    if (!action) return false;
    std::lock_guard lock(mutex_);
    // Tested under the lock that Close takes, so nothing can be added after Close has emptied the
    // queue.
    if (closed_) return false;
    actions_.push_back(std::move(action));
    return true;
}

std::vector<std::function<void()>> DispatchQueue::TakeAll() {
    std::vector<std::function<void()>> taken;
    std::lock_guard lock(mutex_);
    taken.swap(actions_);
    return taken;
}

void DispatchQueue::Close() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(actions_);
    }
    // Destroyed outside the lock: an action's captures may post again.
}

bool DispatchQueue::Closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

size_t DispatchQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace engine
