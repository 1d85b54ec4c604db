/*
 * Callbacks queued by Run wait in order until Update runs up to RunsPerFrame of them; a second
 * instance destroys its own object in Awake.
 */
#include "core/utilities/main_thread_executer.h"

#include "engine/core/game_object.h"
#include "engine/scenes/scene_system.h"

namespace game::core {

void MainThreadExecuter::Awake() {
    if (!engine::Instance<MainThreadExecuter>::ClaimFirst(*this)) {
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::DontDestroyOnLoad(GetGameObject());
}

void MainThreadExecuter::Run(Runnable runnable) {
    queue_.push_back(std::move(runnable));
}

void MainThreadExecuter::Update() {
    for (int i = 0; i < RunsPerFrame && !queue_.empty(); ++i) {
        // Taken off the queue before it runs, so a callback may itself call Run.
        Runnable next = std::move(queue_.front());
        queue_.pop_front();
        if (next) next();
    }
}

}  // namespace game::core
