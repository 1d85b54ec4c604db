/*
 * Reads and adjusts the clocks of whichever World is current. Each call fetches the TimeState
 * again, so a change of World shows at the next call. Times are held as doubles and mostly
 * narrowed to float on return.
 */
#include "engine/time/time.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
TimeState& T() {
    return World::Current().time;
}
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = T();
    return static_cast<float>(t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime);
}
// Inside a fixed step this equals DeltaTime, because both then return the fixed step.
float Time::UnscaledDeltaTime() {
    const TimeState& t = T();
    return static_cast<float>(t.inFixedTimeStep ? t.fixedDeltaTime : t.unscaledDeltaTime);
}
float Time::FixedDeltaTime() {
    return static_cast<float>(T().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds <= 0) {
        Log::Warning("fixed time step must be positive");
        return;
    }
    T().fixedDeltaTime = seconds;
}
float Time::TimeScale() {
    return static_cast<float>(T().timeScale);
}
void Time::SetTimeScale(float scale) {
    // Negated so that NaN, which fails the comparison, is refused along with negative values.
    if (!(scale >= 0)) {
        Log::Warning("time scale must be zero or positive");
        return;
    }
    T().timeScale = scale;
}
float Time::ScaledTime() {
    return static_cast<float>(ScaledTimeAsDouble());
}
double Time::ScaledTimeAsDouble() {
    const TimeState& t = T();
    return t.inFixedTimeStep ? t.fixedTime : t.time;
}
float Time::UnscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(T().realtimeSinceStartup);
}
float Time::TimeSinceLevelLoad() {
    const TimeState& t = T();
    // Subtracts in double before narrowing, so a short interval keeps its precision late in a long
    // run.
    return static_cast<float>(t.time - t.timeSinceLevelLoadStart);
}
float Time::FixedTime() {
    return static_cast<float>(T().fixedTime);
}
int64_t Time::FrameCount() {
    return T().frameCount;
}
bool Time::InFixedTimeStep() {
    return T().inFixedTimeStep;
}

void Time::HoldMainThread(double seconds) {
    if (!(seconds > 0)) return;
    World& world = World::Current();
    // Both clocks move by the same amount; scaled time, unscaled time and the frame count stay
    // put.
    world.time.realtimeSinceStartup += seconds;
    world.clock.Advance(seconds);
}

}  // namespace engine
