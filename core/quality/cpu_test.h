#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/quality/performance_test.h"

namespace game::core {

// Times a text-matching workload in each physics step: 0 ms scores 100, 50 ms scores 0.
class CPUTest : public PerformanceTest {
public:
    static constexpr float point = 0.27f;
    static constexpr double MaxLeadTime = 50;

    // The nine patterns of the workload, a fresh copy each call.
    static std::array<std::string, 9> variantsCopy();
    // The built-in text the workload cleans (the test never reads outside input).
    static const std::string& WorkloadText();

    using PerformanceTest::PerformanceTest;

    void Init() override;
    void EndTesting() override;
    // One pass of the workload; returns the cleaned text's length.
    static size_t RunWorkload();

    float s = 0;
    float count = 100;
    double t = 0;
    double absLeadTime = 0;
    double minLeadTime = 10000;
    double maxLeadTime = 0;
    bool isInit = false;
    float timer = 0;
    std::vector<double> results;
    // Milliseconds of the clock the workload is timed on; the World's real-time clock unless
    // a build plugs in the device's.
    std::function<double()> clockMs;

protected:
    void FixedUpdate() override;
};

}  // namespace game::core
