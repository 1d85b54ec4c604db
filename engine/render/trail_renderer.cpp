/*
 * Keeps timed points, oldest first, which Advance ages, drops and adds while the other methods
 * only read them.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

std::vector<Vector3> TrailRenderer::Positions() const {
    std::vector<Vector3> out;
    for (const Point& p : points_) out.push_back(p.position);
    return out;
}

void TrailRenderer::Advance(float dt) {
    for (Point& p : points_) p.age += dt;
    // Runs before the emitting check, so a trail that stopped emitting still fades out.
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    if (!emitting) return;
    Vector3 here = GetTransform().Position();
    // Distance is measured from the last kept point, so small steps add up until they reach
    // minVertexDistance.
    if (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance) points_.push_back({here, 0});
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds b{GetTransform().Position(), {0, 0, 0}};
    for (const Point& p : points_) b.Encapsulate(p.position);
    return b;
}

}  // namespace engine
