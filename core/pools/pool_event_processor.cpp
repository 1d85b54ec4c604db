#include "core/pools/pool_event_processor.h"

#include <exception>

#include "engine/core/log.h"

namespace game::core {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(const engine::GameObject& object, PoolEvent handler) {
    std::vector<PoolEvent>& handlers = beforeReturnToPoolEvent[Key(object)];
    for (const PoolEvent& existing : handlers) {
        if (existing.SameAs(handler)) return;
    }
    handlers.push_back(std::move(handler));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(engine::GameObject& object) {
    auto it = beforeReturnToPoolEvent.find(Key(object));
    if (it == beforeReturnToPoolEvent.end()) return;
    // Taken out first, so that a handler registering again lands in a fresh list.
    std::vector<PoolEvent> handlers = std::move(it->second);
    beforeReturnToPoolEvent.erase(it);
    for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        if (!h->call) continue;
        try {
            h->call(object);
        } catch (const std::exception& ex) {
            engine::Log::Error(std::string(ex.what()) + "\n", "before-return handler of " + object.Name());
        } catch (...) {
            engine::Log::Error("unknown error\n", "before-return handler of " + object.Name());
        }
    }
}

}  // namespace game::core
