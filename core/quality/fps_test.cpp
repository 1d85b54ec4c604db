/*
 * Counts frames until DetectingTime runs out and reports the frame rate as a percentage of MaxFps.
 */
#include "core/quality/fps_test.h"

#include "engine/time/time.h"

namespace game::core {

void FpsTest::Init() {
    isInit = true;
    IsEnd = false;
    timer = DetectingTime;
}

void FpsTest::EndTesting() {
    Report(absFps * (100 / MaxFps));
}

void FpsTest::Update() {
    if (!isInit) return;
    const float dt = engine::Time::DeltaTime();
    timer -= dt;
    if (timer <= 0) {
        isInit = false;
        // Set right before EndTesting reads it; the code below overwrites it with the mean of 1 /
        // dt.
        absFps = fpsCounter / DetectingTime;
        EndTesting();
    }
    // The frame counts also in the last armed frame.
    if (dt > 0) {
        sumFps += 1 / dt;
        fps = 1 / dt;
    }
    fpsCounter += 1;
    absFps = sumFps / fpsCounter;
}

}  // namespace game::core
