/*
 * Derives six inward-facing planes from a camera's combined matrix and tests boxes and spheres
 * against them. A shape is rejected only when it lies wholly behind one plane, so one just outside
 * a frustum corner can still pass.
 */
#include "engine/render/geometry_utility.h"

#include <cmath>

#include "engine/render/camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    // glm indexes columns first, so a row is gathered across all four.
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A clip point is inside while -w <= x <= w: r3 + r0 gives the left bound, r3 - r0 the right.
    const Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        Vector3 n(raw[i].x, raw[i].y, raw[i].z);
        // Unit normals make plane distances real lengths, which the sphere test compares with the
        // radius.
        float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (len <= 0) len = 1;
        planes[static_cast<size_t>(i)] = {n / len, raw[i].w / len};
    }
    return planes;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // The box corner farthest along the normal; if even that is behind the plane, the whole
        // box is.
        Vector3 positive = b.center + Vector3(p.normal.x >= 0 ? b.extents.x : -b.extents.x,
                                              p.normal.y >= 0 ? b.extents.y : -b.extents.y,
                                              p.normal.z >= 0 ? b.extents.z : -b.extents.z);
        if (p.GetDistanceToPoint(positive) < 0) return false;
    }
    return true;
}

bool GeometryUtility::TestPlanesSphere(const std::array<Plane, 6>& planes, const Vector3& center, float radius) {
    for (const Plane& p : planes) {
        if (p.GetDistanceToPoint(center) < -radius) return false;
    }
    return true;
}

}  // namespace engine
