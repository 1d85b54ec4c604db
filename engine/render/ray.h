#pragma once

#include "engine/math/types.h"

namespace engine {

// A half-line from an origin along a unit direction.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane through the points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    // Positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& p) const {
        return normal.x * p.x + normal.y * p.y + normal.z * p.z + distance;
    }
};

}  // namespace engine
