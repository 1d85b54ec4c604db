#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace game::camera_controls {

// The filters' shared step: pushes a sample in front (the oldest falls out) and averages the
// newest numSamples - 1 with weights c^i. pow(c, 0) is 1, also for c = 0, so the newest sample
// always counts; a one-sample filter has nothing to average and keeps its value.
template <typename V>
void PushWeightedSample(std::vector<V>& samples, const V& sample, float weightCoef, int numSamples, V& value) {
    if (samples.empty()) return;
    std::rotate(samples.rbegin(), samples.rbegin() + 1, samples.rend());
    samples[0] = sample;
    V sum{};
    float weights = 0;
    for (int i = 0; i + 1 < numSamples; ++i) {
        const float w = std::pow(weightCoef, static_cast<float>(i));
        sum += samples[static_cast<size_t>(i)] * w;
        weights += w;
    }
    if (weights > 0) value = sum / weights;
}

}  // namespace game::camera_controls
