/*
 * Answers the online-time request with a fixed failure, posted to the main-thread dispatcher
 * instead of called directly.
 */
#include "services/api/api_manager.h"

#include "engine/threading/main_thread_dispatcher.h"

namespace game::services {

void ApiManager::getTimeOnline(std::function<void(bool, int64_t)> result) {
    // An empty std::function would throw when the posted task called it.
    if (!result) return;
    engine::MainThreadDispatcher::Current().Post([result = std::move(result)] { result(false, -1); });
}

}  // namespace game::services
