#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/world.h"

namespace engine {

// The clock of the phone-service stand-ins: actions due after seconds of the World's real time
// (so a paused game still hears its ads), run on the main thread at the start of a frame, in
// due order and then in scheduling order. An action with no delay runs at the next frame, the
// way a real service's callback arrives through the main-thread queue.
class ServiceScheduler : public WorldModule {
public:
    explicit ServiceScheduler(World& world);
    ~ServiceScheduler() override;

    // Runs an action after seconds of real time (at the earliest the next frame); returns an id.
    uint64_t After(double seconds, std::function<void()> action);
    // Forgets an action that has not run.
    void Cancel(uint64_t id);
    size_t Pending() const { return actions_.size(); }

private:
    struct Action {
        double due;
        uint64_t id;
        std::function<void()> fn;
    };
    void RunDue();

    World& world_;
    std::vector<Action> actions_;
    uint64_t nextId_ = 0;
    uint64_t hook_ = 0;
};

// A stable 32-bit hash of a text (FNV-1a), for seeds that must not change between runs.
uint32_t StableHash(const std::string& text);

}  // namespace engine
