#include "camera_controls/input/position_filter.h"

#include <algorithm>
#include <cmath>

namespace game::camera_controls {

PositionFilter::PositionFilter(int numSamples_, float weightCoef_)
    : samples(static_cast<size_t>(std::max(numSamples_, 0)), engine::Vector3{0, 0, 0}),
      weightCoef(weightCoef_),
      numSamples(std::max(numSamples_, 0)) {}

void PositionFilter::AddSample(engine::Vector3 sample) {
    if (samples.empty()) return;
    std::rotate(samples.rbegin(), samples.rbegin() + 1, samples.rend());
    samples[0] = sample;
    engine::Vector3 sum{0, 0, 0};
    float weights = 0;
    for (int i = 0; i + 1 < numSamples; ++i) {
        const float w = std::pow(weightCoef, static_cast<float>(i));
        sum += samples[static_cast<size_t>(i)] * w;
        weights += w;
    }
    if (weights > 0) value = sum / weights;
}

void PositionFilter::Reset(engine::Vector3 v) {
    std::fill(samples.begin(), samples.end(), v);
    AddSample(v);
}

}  // namespace game::camera_controls
