/*
 * Runs groups of tests one after another and turns their mean score into a quality level.
 * StartTestGrop arms the group at index and joins its tests' end events; their reports reach
 * EndTest, which stores the score and moves to the next group. Conclude is the single exit: it
 * sets testEnd, after which late reports and further starts are ignored.
 */
#include "core/quality/performance_detecting.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/persistence/base_profile.h"
#include "core/quality/quality_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "services/analytics/fir_helper.h"

namespace game::core {

int PerformanceDetecting::SystemMemorySize() {
    return engine::Settings::GetInt("standin_system_memory_mb", 3072);
}

void PerformanceDetecting::Start() {
    if (!isCheck()) return;
    isCheck() = false;
    startTesting = true;
    const int memory = SystemMemorySize();
    engine::Log::Info(fmt::format("ResultToMidQuality: mem={0}", memory));
    // Too little memory skips the tests. A score of 0 ends as quality_slow at the lowest level and
    // is not stored.
    if (static_cast<float>(memory) < MinRam) {
        Conclude(0);
        return;
    }
    index = 0;
}

float PerformanceDetecting::Mean() const {
    // No score yet gives a mean that fails every comparison.
    if (testResults.empty()) return std::numeric_limits<float>::quiet_NaN();
    float sum = 0;
    for (const auto& [test, score] : testResults) sum += score;
    return sum / static_cast<float>(testResults.size());
}

// Missing tests don't hold a group back, and an index outside the list counts as ended.
bool PerformanceDetecting::GroupEnded() const {
    if (index < 0 || index >= static_cast<int>(TestGroups.size())) return true;
    for (const auto& ref : TestGroups[static_cast<size_t>(index)].PerformanceTests)
        if (PerformanceTest* test = ref.Get(); test != nullptr && !test->IsEnd) return false;
    return true;
}

void PerformanceDetecting::StartTestGrop() {
    if (testEnd) return;
    const float s = Mean();
    engine::Log::Info(fmt::format("ResultToMidQuality:{}", s));
    // The index check must come first, since the group is read by index below. A NaN mean is not
    // below the limit, so the first group starts without scores.
    if (index >= static_cast<int>(TestGroups.size()) || s < ResultToMidQuality) {
        Conclude(s);
        engine::Destroy(&GetGameObject());
        return;
    }
    for (const auto& ref : TestGroups[static_cast<size_t>(index)].PerformanceTests) {
        PerformanceTest* test = ref.Get();
        if (test == nullptr) continue;
        test->Init();
        // A test in two groups is listened to once, so one report is one answer.
        if (std::find(listened.begin(), listened.end(), test) != listened.end()) continue;
        listened.push_back(test);
        testJoins.push_back(test->EndTestingEvent.Join([this](float score, PerformanceTest* t) { EndTest(score, t); }));
    }
}

void PerformanceDetecting::EndTest(float score, PerformanceTest* test) {
    if (testEnd) return;
    // Scores are keyed by test, so a repeated run replaces its earlier score. An uncounted test
    // still helps to end its group.
    if (test != nullptr && !test->IsNotReturnResults) testResults[test] = score;
    if (!GroupEnded()) {
        const float mean = Mean();
        // A weak mean doesn't wait for the rest of the group. If the first of two tests scores 40,
        // StartTestGrop sees 40 < 50 and concludes with quality_low. The negated test makes a NaN
        // mean wait.
        if (!(mean < ResultToMidQuality)) return;  // wait for the others
    }
    ++index;
    StartTestGrop();
}

// The limits are exclusive: 70 gives mid and 50 gives low. NaN fails each comparison and ends as
// quality_slow.
void PerformanceDetecting::Conclude(float score) {
    testEnd = true;
    engine::Log::Info(fmt::format("ResultToMidQuality:{}", score));
    const char* event = nullptr;
    if (score > ResultToUltraQuality) {
        QualityManager::ChangeQuality(QualityManager::UltraQualityLevelIndex, false);
        event = "quality_ultra";
    } else if (score > ResultToHighQuality) {
        QualityManager::ChangeQuality(QualityManager::HighQualityLevelIndex, false);
        event = "quality_hi";
    } else if (score > ResultToMidQuality) {
        QualityManager::ChangeQuality(QualityManager::MidQualityLevelIndex, false);
        event = "quality_mid";
    } else {
        QualityManager::ChangeQuality(QualityManager::LowQualityLevelIndex, false);
        event = score > ResultToLowQuality ? "quality_low" : "quality_slow";
    }
    services::FIRhelper::logEvent(event);
    // A slow device is measured again at the next launch.
    if (std::string(event) != "quality_slow") BaseProfile::StoreValue<bool>(true, "PerformanceDetected");
}

}  // namespace game::core
