#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/types.h"

namespace game::player {

// A point of the rope's spiral in cylindrical coordinates: radius, angle (radians) and distance
// along the rope.
class CPoint {
public:
    CPoint() = default;
    CPoint(float radius, float angle, float distance) : phi(angle), z(distance) { SetR(radius); }

    float x() const { return r * std::cos(phi); }
    float y() const { return r * std::sin(phi); }
    engine::Vector3 ToVector3() const { return {x(), y(), z}; }
    // The radius never goes below 0.
    void SetR(float radius) { r = std::max(radius, 0.0f); }
    // The same point with its radius shrunk by progress (1: on the rope's axis).
    CPoint decreaseR(float progress) const { return CPoint((1 - progress) * r, phi, z); }

    float r = 0;
    float phi = 0;
    float z = 0;
};

}  // namespace game::player
