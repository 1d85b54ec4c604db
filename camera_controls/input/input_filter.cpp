#include "camera_controls/input/input_filter.h"

#include <algorithm>
#include <cmath>

namespace game::camera_controls {

InputFilter::InputFilter(int numSamples_, float weightCoef_)
    : samples(static_cast<size_t>(std::max(numSamples_, 0)), engine::Vector2{0, 0}),
      weightCoef(weightCoef_),
      numSamples(std::max(numSamples_, 0)) {}

void InputFilter::AddSample(engine::Vector2 sample) {
    if (samples.empty()) return;
    std::rotate(samples.rbegin(), samples.rbegin() + 1, samples.rend());
    samples[0] = sample;
    engine::Vector2 sum{0, 0};
    float weights = 0;
    for (int i = 0; i + 1 < numSamples; ++i) {
        // pow(c, 0) is 1, also for c = 0, so the newest sample always counts.
        const float w = std::pow(weightCoef, static_cast<float>(i));
        sum += samples[static_cast<size_t>(i)] * w;
        weights += w;
    }
    // A one-sample filter has nothing to average; keep the value rather than divide by zero.
    if (weights > 0) value = sum / weights;
}

void InputFilter::Reset(engine::Vector2 v) { std::fill(samples.begin(), samples.end(), v); }

}  // namespace game::camera_controls
