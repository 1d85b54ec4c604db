#pragma once

#include <cstdint>

namespace engine {

// The World's clocks. Headless runs advance "real" time with the frames, so runs repeat exactly.
struct TimeState {
    double frameStep = 1.0 / 60.0;  // real seconds per frame
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;  // fixed steps per frame are capped to this much time
    double timeScale = 1.0;

    double time = 0;       // scaled time at the start of the frame
    double deltaTime = 0;  // scaled
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    double timeSinceLevelLoadStart = 0;  // scaled time when the last single load happened
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedTimeStep = false;
};

// The current World's time, read the way game code reads it.
class Time {
public:
    // Seconds of the current frame (the physics step inside FixedUpdate), scaled.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    // 0 stops physics steps and scaled waits; negative values are refused.
    static void SetTimeScale(float scale);
    // Scaled seconds since start (the fixed time inside FixedUpdate).
    static float ScaledTime();
    static double ScaledTimeAsDouble();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static float TimeSinceLevelLoad();
    static float FixedTime();
    static int64_t FrameCount();
    static bool InFixedTimeStep();
    // The main thread stands still for that many real seconds: the real-time clock and the
    // calendar move on at once, no frame runs (a headless run never sleeps on the OS clock).
    static void HoldMainThread(double seconds);
};

}  // namespace engine
