/*
 * Files handlers under a key made from the object's handle index and generation, then runs and
 * drops them in one go when the object goes back. Emptied map nodes and vectors move to two spare
 * stacks, which later registrations and returns draw from. Both stacks hold empty lists only, so
 * no handler of a former object reaches a later one.
 */
#include "core/pools/pool_event_processor.h"

#include <exception>

#include "engine/core/log.h"

namespace game::core {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(const engine::GameObject& object, PoolEvent handler) {
    auto entry = beforeReturnToPoolEvent.find(Key(object));
    if (entry == beforeReturnToPoolEvent.end()) {
        if (spareEntries.empty()) {
            entry = beforeReturnToPoolEvent.emplace(Key(object), std::vector<PoolEvent>()).first;
        } else {
            auto spare = std::move(spareEntries.back());
            spareEntries.pop_back();
            // The key of an extracted node is writable, so the node is re-keyed and put back
            // without an allocation. The find above missed, so the insert succeeds.
            spare.key() = Key(object);
            entry = beforeReturnToPoolEvent.insert(std::move(spare)).position;
        }
    }
    std::vector<PoolEvent>& handlers = entry->second;
    for (const PoolEvent& existing : handlers) {
        if (existing.SameAs(handler)) return;
    }
    handlers.push_back(std::move(handler));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(engine::GameObject& object) {
    auto it = beforeReturnToPoolEvent.find(Key(object));
    if (it == beforeReturnToPoolEvent.end()) return;
    // Taken out first, so that a handler registering again lands in a fresh list. The entry and
    // the list keep their room for later objects: steady takes and returns allocate nothing.
    auto entry = beforeReturnToPoolEvent.extract(it);
    std::vector<PoolEvent> handlers;
    handlers.swap(entry.mapped());
    if (!spareLists.empty()) {
        entry.mapped().swap(spareLists.back());
        spareLists.pop_back();
    }
    spareEntries.push_back(std::move(entry));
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
    // Destroys the handlers with their captures but keeps the vector's capacity for reuse.
    handlers.clear();
    spareLists.push_back(std::move(handlers));
}

}  // namespace game::core
