/*
 * Ties a shared closure queue to the World's frame loop through an input-phase hook. Destruction
 * closes the queue before removing the hook, so a thread still holding the queue has its later
 * posts refused.
 */
#include "engine/threading/main_thread_dispatcher.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace engine {

MainThreadDispatcher::MainThreadDispatcher(World& world) : world_(world), queue_(std::make_shared<DispatchQueue>()) {
    // Before every other input hook: replies from the network count as input of this frame.
    hook_ = world_.AddHook(FramePhase::Input, -1000, [this] { RunPending(); });
}

MainThreadDispatcher::~MainThreadDispatcher() {
    queue_->Close();
    world_.RemoveHook(hook_);
}

void MainThreadDispatcher::Post(std::function<void()> action) {
    queue_->Post(std::move(action));
}

void MainThreadDispatcher::RunPending() {
    for (auto& action : queue_->TakeAll()) {
        // Caught per action: the batch has already left the queue, so an escaping exception would
        // lose the actions behind it.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Errorf("main-thread action failed: {}", e.what());
        } catch (...) {
            Log::Error("main-thread action failed");
        }
    }
}

MainThreadDispatcher& MainThreadDispatcher::Current() {
    return World::Current().Module<MainThreadDispatcher>();
}

}  // namespace engine
