#pragma once

#include "core/quality/performance_test.h"

namespace game::core {

// Counts frames for DetectingTime seconds: holding MaxFps frames a second scores 100.
class FpsTest : public PerformanceTest {
public:
    using PerformanceTest::PerformanceTest;

    void Init() override;
    void EndTesting() override;

    float MaxFps = 58;
    float timer = 0;
    float sumFps = 0;
    float fpsCounter = 0;
    float fps = 0;
    float absFps = 0;
    bool isInit = false;

protected:
    void Update() override;
};

}  // namespace game::core
