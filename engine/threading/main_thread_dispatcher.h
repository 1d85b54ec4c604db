#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/world.h"
#include "engine/threading/dispatch_queue.h"

namespace engine {

// Runs actions posted from any thread on the main thread at the start of the next frame
// (before input), in posting order. Actions posted while the queue drains wait for the next
// frame, so a chain of posts cannot stall a frame. Reach it with world.Module<MainThreadDispatcher>()
// on the main thread; hand Queue() to worker threads.
class MainThreadDispatcher : public WorldModule {
public:
    explicit MainThreadDispatcher(World& world);
    ~MainThreadDispatcher() override;

    // Queues an action for the main thread; safe from any thread.
    void Post(std::function<void()> action);
    // The queue itself, for threads that may outlive the World.
    std::shared_ptr<DispatchQueue> Queue() const { return queue_; }
    // Actions waiting for the next frame.
    size_t Pending() const { return queue_->Pending(); }
    // Runs what is queued now (the frame hook calls it); errors are logged and skipped.
    void RunPending();

    // The current World's dispatcher (main thread only).
    static MainThreadDispatcher& Current();

private:
    World& world_;
    std::shared_ptr<DispatchQueue> queue_;
    uint64_t hook_ = 0;
};

}  // namespace engine
