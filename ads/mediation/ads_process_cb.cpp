#include "ads/mediation/ads_process_cb.h"

#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game::ads {
namespace {

// Not yet stamped: queued from another thread, which cannot read the World's clock.
constexpr int64_t kUnstamped = -1;

// The queue of the World: one list for the whole run, guarded by its lock.
struct Queue {
    std::mutex queueLock;
    std::vector<AdsCBPro> _executionQueue;
    // The thread the World runs on (the queue is made there).
    std::thread::id mainThread = std::this_thread::get_id();
};

Queue& SharedQueue() {
    return engine::Instance<Queue>::Require();
}

int64_t MonotonicMs() {
    return static_cast<int64_t>(engine::World::Current().time.realtimeSinceStartup * 1000.0);
}

bool Due(AdsCBPro& entry, int64_t now) {
    // An entry from another thread starts its wait at the first step that sees it.
    if (entry.tAddCb == kUnstamped) entry.tAddCb = now;
    return entry.timeDelay == 0 || now - entry.tAddCb >= entry.timeDelay;
}

}  // namespace

AdsCBPro::AdsCBPro(std::function<void()> action, float time)
    : cb(std::move(action)), timeDelay(static_cast<int64_t>(static_cast<double>(time) * 1000.0)) {}

void AdsProcessCB::Awake() {
    engine::Instance<AdsProcessCB>::ClaimFirst(*this);
    SharedQueue();  // made on the main thread
}

void AdsProcessCB::Enqueue(std::function<void()> action, float time) {
    AdsCBPro entry(std::move(action), time);
    Queue& queue = SharedQueue();
    entry.tAddCb = std::this_thread::get_id() == queue.mainThread ? MonotonicMs() : kUnstamped;
    std::lock_guard<std::mutex> lock(queue.queueLock);
    queue._executionQueue.push_back(std::move(entry));
}

size_t AdsProcessCB::Pending() const {
    Queue& queue = SharedQueue();
    std::lock_guard<std::mutex> lock(queue.queueLock);
    return queue._executionQueue.size();
}

void AdsProcessCB::Update() {
    // Only the instance steps the queue, so a second component never runs an action twice.
    if (engine::Instance<AdsProcessCB>::Get() != this) return;
    Queue& queue = SharedQueue();
    {
        std::lock_guard<std::mutex> lock(queue.queueLock);
        if (queue._executionQueue.empty()) return;
    }
    tcurr = MonotonicMs();
    // Actions run with the lock released, so they may queue more; those are reached in this
    // walk when due, all against the same tcurr.
    size_t index = 0;
    while (true) {
        std::function<void()> action;
        {
            std::lock_guard<std::mutex> lock(queue.queueLock);
            std::vector<AdsCBPro>& list = queue._executionQueue;
            while (index < list.size() && !Due(list[index], tcurr)) ++index;
            if (index >= list.size()) return;
            action = std::move(list[index].cb);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        }
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            // Already taken off the queue; what waits behind it runs at the next step.
            engine::Log::Error(std::string("roraz: ads callback failed: ") + e.what());
            return;
        }
    }
}

}  // namespace game::ads
