/*
 * Records on the promise what a co_await waits for: each overload sets kind and the fields that
 * kind needs, and the returned awaiter always suspends. Nothing here resumes a routine. Apart from
 * awaiting a child, each wait reads the current World's clock as it begins.
 */
#include "engine/routines/routine.h"

#include "engine/core/world.h"
#include "engine/scenes/async_operation.h"

namespace engine {
namespace {

TimeState& Clock() {
    return World::Current().time;
}

}  // namespace

using P = Routine::promise_type;

P::Awaiter P::await_transform(WaitForSeconds w) {
    kind = WaitKind::Seconds;
    frame = Clock().frameCount;
    // Inside a physics step scaled time is the fixed time.
    until = (Clock().inFixedTimeStep ? Clock().fixedTime : Clock().time) + w.seconds;
    return {};
}

P::Awaiter P::await_transform(WaitForSecondsRealtime w) {
    kind = WaitKind::RealSeconds;
    frame = Clock().frameCount;
    until = Clock().realtimeSinceStartup + w.seconds;
    return {};
}

P::Awaiter P::await_transform(NextFrame) {
    kind = WaitKind::None;
    frame = Clock().frameCount;
    return {};
}

P::Awaiter P::await_transform(WaitForFixedUpdate) {
    kind = WaitKind::FixedStep;
    // Holds a count of physics steps, not frames, so it must be compared with fixedStepCount.
    frame = Clock().fixedStepCount;
    return {};
}

P::Awaiter P::await_transform(WaitForEndOfFrame) {
    kind = WaitKind::EndOfFrame;
    frame = Clock().frameCount;
    return {};
}

P::Awaiter P::await_transform(WaitUntil w) {
    kind = WaitKind::Until;
    frame = Clock().frameCount;
    // Copied now because w only points at the callable, which may be gone once the awaiting
    // expression ends.
    w.CopyTo(condition);
    conditionValue = true;
    return {};
}

P::Awaiter P::await_transform(WaitWhile w) {
    kind = WaitKind::Until;
    frame = Clock().frameCount;
    w.CopyTo(condition);
    // Shares the Until kind with WaitUntil; only the value that ends the wait differs.
    conditionValue = false;
    return {};
}

P::Awaiter P::await_transform(Routine routine) {
    kind = WaitKind::Child;
    // Release empties the parameter, so its destructor does not destroy the frame that child now
    // owns.
    child = routine.Release();
    return {};
}

P::Awaiter P::await_transform(std::shared_ptr<AsyncOperation> op) {
    kind = WaitKind::Async;
    frame = Clock().frameCount;
    operation = std::move(op);
    return {};
}

}  // namespace engine
