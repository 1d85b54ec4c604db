#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/inplace_function.h"

namespace game::core {

// A handler run before a pooled object goes back. Handlers with the same target and function
// name count as equal (a plain callable has no identity of its own). A handler capturing up to
// three Refs is kept without an allocation, so a spawn's hooks cost nothing on the heap.
struct PoolEvent {
    using Call = engine::InplaceFunction<void(engine::GameObject&), 48>;
    PoolEvent(Call call) : call(std::move(call)) {}
    PoolEvent(Call call, const void* target, std::string function)
        : call(std::move(call)), target(target), function(std::move(function)) {}

    Call call;
    const void* target = nullptr;
    std::string function;

    bool SameAs(const PoolEvent& other) const {
        return target != nullptr && !function.empty() && target == other.target && function == other.function;
    }
};

// The before-return handlers of taken objects.
class PoolEventProcessor {
public:
    // Adds the handler for the object's next return unless an equal one is registered.
    void AddBeforeReturnToPoolEvent(const engine::GameObject& object, PoolEvent handler);
    // Runs the object's handlers newest first, each once; a failing handler is logged and the
    // others still run.
    void InvokeBeforeReturnToPoolEvents(engine::GameObject& object);

private:
    static uint64_t Key(const engine::GameObject& object) {
        return (static_cast<uint64_t>(object.HandleIndex()) << 32) | object.HandleGeneration();
    }
    std::map<uint64_t, std::vector<PoolEvent>> beforeReturnToPoolEvent;
    // Entries and lists of objects that went back, empty, for the next ones taken.
    std::vector<std::map<uint64_t, std::vector<PoolEvent>>::node_type> spareEntries;
    std::vector<std::vector<PoolEvent>> spareLists;
};

}  // namespace game::core
