/*
 * Counts a timer down by the step length and calls the callback when a step begins with the timer
 * at or below 0.
 */
#include "core/utilities/slow_update_proc.h"

#include <utility>

#include "engine/time/time.h"

namespace game::core {

SlowUpdateProc::SlowUpdateProc(SlowUpdateDelegate slowUpdate, float updateTime)
    : slowUpdate(std::move(slowUpdate)), updateTime(updateTime) {}

void SlowUpdateProc::ProceedOnFixedUpdate() {
    ProceedOnFixedUpdate(engine::Time::DeltaTime());
}

void SlowUpdateProc::ProceedOnFixedUpdate(float deltaTime) {
    if (updateCurrentTime <= 0) {
        // Called before the timer is refilled, so DeltaTime() includes the overshoot: period 1
        // with the timer at -0.2 reads 1.2, and the next period starts from 0.8.
        if (slowUpdate) slowUpdate();
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= deltaTime;
}

}  // namespace game::core
