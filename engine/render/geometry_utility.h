#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/types.h"
#include "engine/render/ray.h"

namespace engine {

class Camera;

// Frustum planes and tests against them.
class GeometryUtility {
public:
    // Left, right, bottom, top, near, far; normals point into the frustum.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    // Whether a box is inside or crosses every plane.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
    static bool TestPlanesSphere(const std::array<Plane, 6>& planes, const Vector3& center, float radius);
};

}  // namespace engine
