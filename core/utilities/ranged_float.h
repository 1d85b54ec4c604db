#pragma once

#include "engine/math/rng.h"

namespace game::core {

// A designer-set range of floats.
struct RangedFloat {
    float minValue = 0;
    float maxValue = 0;

    // A value in [minValue, maxValue] from the World's generator.
    float Random() const { return engine::Rng::Range(minValue, maxValue); }
    // Whether the value lies in the range, ends included.
    bool InRange(float value) const { return value >= minValue && value <= maxValue; }
};

}  // namespace game::core
