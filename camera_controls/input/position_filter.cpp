/*
 * Keeps a fixed number of recent samples and refreshes their weighted average on each push.
 */
#include "camera_controls/input/position_filter.h"

#include <algorithm>

#include "core/utilities/weighted_average.h"

namespace game::camera_controls {

// A negative count is treated as 0. The samples are sized from the parameter because the
// numSamples member is declared, and so initialized, after them.
PositionFilter::PositionFilter(int numSamples_, float weightCoef_)
    : samples(static_cast<size_t>(std::max(numSamples_, 0)), engine::Vector3{0, 0, 0}),
      weightCoef(weightCoef_),
      numSamples(std::max(numSamples_, 0)) {}

void PositionFilter::AddSample(engine::Vector3 sample) {
    PushWeightedSample(samples, sample, weightCoef, numSamples, value);
}

void PositionFilter::Reset(engine::Vector3 v) {
    std::fill(samples.begin(), samples.end(), v);
    AddSample(v);
}

}  // namespace game::camera_controls
