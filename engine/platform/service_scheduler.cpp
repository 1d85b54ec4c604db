/*
 * Keeps a list of callbacks with due times on the World's real-time clock and runs the ones that
 * have come due from a hook in the Input phase. After fills the list, Cancel removes from it by
 * id, and RunDue empties it. The destructor removes the hook, whose lambda holds a pointer to this
 * object.
 */
#include "engine/platform/service_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

ServiceScheduler::ServiceScheduler(World& world) : world_(world) {
    // Right after the main-thread dispatcher: service callbacks are input of the frame.
    hook_ = world_.AddHook(FramePhase::Input, -900, [this] { RunDue(); });
}

ServiceScheduler::~ServiceScheduler() {
    world_.RemoveHook(hook_);
}

uint64_t ServiceScheduler::After(double seconds, std::function<void()> action) {
    uint64_t id = ++nextId_;
    // Never inside the frame that scheduled it.
    double due = world_.time.realtimeSinceStartup + std::max(seconds, 0.0);
    actions_.push_back({due, id, std::move(action)});
    return id;
}

void ServiceScheduler::Cancel(uint64_t id) {
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(), [id](const Action& a) { return a.id == id; }),
                   actions_.end());
}

void ServiceScheduler::RunDue() {
    const double now = world_.time.realtimeSinceStartup + 1e-9;
    // Due actions leave actions_ before any runs, so a callback may call After or Cancel without
    // disturbing this loop. One it adds waits for the next RunDue, even with zero delay.
    std::vector<Action> due;
    for (auto it = actions_.begin(); it != actions_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = actions_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Action& a, const Action& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
    for (auto& action : due) {
        try {
            action.fn();
        } catch (const std::exception& e) {
            Log::Errorf("roraz: service callback failed: {}", e.what());
        }
    }
}

uint32_t StableHash(const std::string& text) {
    uint32_t h = 2166136261u;
    // Unsigned bytes keep values above 127 from being sign-extended into the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace engine
