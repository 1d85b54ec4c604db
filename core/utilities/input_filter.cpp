/*
 * Keeps a fixed-length sample history, newest first, and hands each new sample to the shared
 * weighting step, which updates both history and value.
 */
#include "core/utilities/input_filter.h"

#include <algorithm>

#include "core/utilities/weighted_average.h"

namespace game::camera_controls {

// A negative count is treated as 0, which leaves no history, so AddSample then changes nothing.
InputFilter::InputFilter(int numSamples_, float weightCoef_)
    : samples(static_cast<size_t>(std::max(numSamples_, 0)), engine::Vector2{0, 0}),
      weightCoef(weightCoef_),
      numSamples(std::max(numSamples_, 0)) {}

void InputFilter::AddSample(engine::Vector2 sample) {
    PushWeightedSample(samples, sample, weightCoef, numSamples, value);
}

void InputFilter::Reset(engine::Vector2 v) {
    std::fill(samples.begin(), samples.end(), v);
}

}  // namespace game::camera_controls
