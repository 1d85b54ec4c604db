#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace game::ads {

// One queued action: what to run, its delay and when it was queued (ms of the monotonic clock).
struct AdsCBPro {
    std::function<void()> cb;
    int64_t timeDelay = 0;  // the requested seconds x 1000, truncated; 0 runs at the next step
    int64_t tAddCb = 0;

    // Truncates the delay toward zero (0.0009 s is 0 ms).
    AdsCBPro(std::function<void()> action, float time);
};

// The main-thread queue of the ad code. Ad networks and the phone's plug-ins report on threads
// of their own; their callbacks come through here as actions that run in order on the main
// thread, each after its delay. The facade also times its own short waits with it. The queue
// belongs to the World and is shared by every copy of the component; the scene must hold one
// component to step it. Delays are measured on the World's monotonic real-time clock, so a
// changed wall clock neither fires nor holds them.
class AdsProcessCB : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live queue; a scene without one is a fault (engine::InstanceMissing says so).
    static AdsProcessCB& Instance() {
        return engine::Instance<AdsProcessCB>::Require(
            "AdsProcessCB could not be found: add the ads callback queue object to the scene");
    }
    static AdsProcessCB* InstanceOrNull() { return engine::Instance<AdsProcessCB>::Get(); }
    static bool InstanceExists() { return engine::Instance<AdsProcessCB>::Exists(); }
    static bool Exists() { return InstanceExists(); }

    // Queues an action to run on the main thread after time seconds (0: at the next step). Safe
    // from any thread.
    void Enqueue(std::function<void()> action, float time);
    void Enqueue(std::function<void()> action) { Enqueue(std::move(action), 0); }

    // Actions waiting, for tests and the summary.
    size_t Pending() const;

    // The time of the current step (ms).
    int64_t tcurr = 0;

protected:
    void Awake() override;
    // Runs every due action, in the order queued.
    void Update() override;
};

}  // namespace game::ads
