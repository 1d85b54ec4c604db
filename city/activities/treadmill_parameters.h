#pragma once

#include <vector>

namespace game::city {

// A treadmill's reward settings as authored; the run is not played yet, so the queries give 0.
struct TreadmillParameters {
    struct MultiplyThreshold {
        float Threshold = 0;
        int Multiply = 0;
    };

    float ProfitTime() const { return 0; }
    float TotalTime() const { return 0; }
    float DelayBreakTime() const { return 0; }
    bool IsRun(float speed) const;
    int GetMultiply(float coinsPerMoment) const;
    int GetCeilIndexMultiplay(int multiplay) const;

    float profitTime = 0;
    float totalTime = 0;
    float delayBreakTime = 0;
    std::vector<MultiplyThreshold> multiplyThresholds;
    float runThreshold = 0;
};

}  // namespace game::city
