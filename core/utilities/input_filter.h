#pragma once

#include <vector>

#include "engine/math/types.h"

namespace game::camera_controls {

// A weighted moving average of two-float samples: the newest weighs 1, the one before
// weightCoef, then weightCoef², … The oldest stored sample takes no part in the mean.
class InputFilter {
public:
    // Starts with numSamples zero samples and a zero value.
    InputFilter(int numSamples, float weightCoef);

    // Pushes a sample in front (the oldest falls out) and recomputes the value.
    void AddSample(engine::Vector2 sample);
    engine::Vector2 GetValue() const { return value; }
    const std::vector<engine::Vector2>& GetSamples() const { return samples; }
    // Sets every stored sample to v; the value stays as it was.
    void Reset(engine::Vector2 v);

    engine::Vector2 value{0, 0};
    std::vector<engine::Vector2> samples;
    float weightCoef;
    int numSamples;
};

}  // namespace game::camera_controls
