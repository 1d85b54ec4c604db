#pragma once

#include <vector>

#include "engine/math/types.h"

namespace game::camera_controls {

// The weighted moving average of InputFilter over three-float samples.
class PositionFilter {
public:
    // Starts with numSamples zero samples and a zero value.
    PositionFilter(int numSamples, float weightCoef);

    // Pushes a sample in front (the oldest falls out) and recomputes the value.
    void AddSample(engine::Vector3 sample);
    engine::Vector3 GetValue() const { return value; }
    const std::vector<engine::Vector3>& GetSamples() const { return samples; }
    // Sets every stored sample to v and adds v once more, so the value becomes v at once.
    void Reset(engine::Vector3 v);

    engine::Vector3 value{0, 0, 0};
    std::vector<engine::Vector3> samples;
    float weightCoef;
    int numSamples;
};

}  // namespace game::camera_controls
