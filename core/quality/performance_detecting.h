#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/quality/performance_test.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::core {

// Measures the device on its first launches with groups of timed tests and picks a quality
// level; a conclusive result is stored so later launches skip the run.
class PerformanceDetecting : public engine::Behaviour {
public:
    struct TestGroup {
        std::string Name;
        std::vector<engine::Ref<PerformanceTest>> PerformanceTests;
    };

    using Behaviour::Behaviour;

    // Starts the current group of tests, or concludes when the mean so far is weak or every
    // group has run.
    void StartTestGrop();
    // A test's report.
    void EndTest(float score, PerformanceTest* test);

    // The device's memory in megabytes, as the phone reports it.
    static int SystemMemorySize();

    float ResultToUltraQuality = 95;
    float ResultToHighQuality = 70;
    float ResultToMidQuality = 50;
    float ResultToLowQuality = 20;
    float MinRam = 600;
    std::vector<TestGroup> TestGroups;
    int index = 0;
    std::map<const PerformanceTest*, float> testResults;
    bool testEnd = false;
    bool startTesting = false;
    // Whether detection may still run: at most once per World (the run of the game), so a
    // second World detects again.
    static bool& isCheck() { return engine::Instance<CheckFlag>::Require().isCheck; }

protected:
    void Start() override;

private:
    struct CheckFlag {
        bool isCheck = true;
    };

    float Mean() const;
    bool GroupEnded() const;
    void Conclude(float score);
    std::vector<const PerformanceTest*> listened;
    std::vector<engine::Subscription> testJoins;
};

}  // namespace game::core
