#pragma once

#include <vector>

#include "engine/math/types.h"

namespace game::camera_controls {

// A response curve as keys (x, y) joined by straight lines; outside the keys it holds the
// end values. The default maps 0..1 onto itself.
struct ResponseCurve {
    std::vector<engine::Vector2> keys{{0, 0}, {1, 1}};

    // The curve's value at x.
    float Evaluate(float x) const;
};

}  // namespace game::camera_controls
