/*
 * Provides stateless geometry helpers, with LineIntersectionRect built on Intersects by testing
 * the rectangle's edges one after another.
 */
#include "interface/marks/fast_math.h"

#include <glm/geometric.hpp>

namespace game::interface {

bool FastMath::Intersects(engine::Vector3 a1, engine::Vector3 a2, engine::Vector3 b1, engine::Vector3 b2,
                          engine::Vector3& intersection) {
    const engine::Vector3 r = a2 - a1;
    const engine::Vector3 s = b2 - b1;
    // Zero when the directions are parallel, and also when either segment has no length, so the
    // divisions below are never by zero.
    const float denominator = r.x * s.y - r.y * s.x;
    if (denominator == 0) return false;
    const engine::Vector3 c = b1 - a1;
    // t and u are the fractions along each segment, with 0 and 1 allowed, so touching ends count.
    // For (0,0)-(4,4) and (0,4)-(4,0) the denominator is -32, both fractions are 0.5 and the
    // crossing is (2,2).
    const float t = (c.x * s.y - c.y * s.x) / denominator;
    if (t < 0 || t > 1) return false;
    const float u = (r.y * c.x - r.x * c.y) / denominator;
    if (u < 0 || u > 1) return false;
    intersection = a1 + r * t;
    intersection.z = a1.z + (a2.z - a1.z) * t;
    return true;
}

bool FastMath::PointInRect(const engine::Rect& rect, engine::Vector3 point) {
    return point.x >= rect.xMin() && point.x <= rect.xMax() && point.y >= rect.yMin() && point.y <= rect.yMax();
}

engine::Vector3 FastMath::SetVectorLength(engine::Vector3 vector, float length) {
    const float current = glm::length(vector);
    if (current < 0.00001f) return {0, 0, 0};
    // Scales all three components: (3,4,0) with length 10 has current length 5 and becomes
    // (6,8,0).
    return vector * (length / current);
}

engine::Vector3 FastMath::LineIntersectionRect(const engine::Rect& rect, engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 bottomLeft{rect.xMin(), rect.yMin(), 0};
    const engine::Vector3 bottomRight{rect.xMax(), rect.yMin(), 0};
    const engine::Vector3 topLeft{rect.xMin(), rect.yMax(), 0};
    const engine::Vector3 topRight{rect.xMax(), rect.yMax(), 0};
    engine::Vector3 hit{0, 0, 0};
    // The order decides when several edges are crossed: the first one tested wins, not the one
    // nearest to from. At the top right corner that is the right edge.
    if (Intersects(from, to, bottomRight, topRight, hit)) return hit;
    if (Intersects(from, to, bottomLeft, topLeft, hit)) return hit;
    if (Intersects(from, to, topLeft, topRight, hit)) return hit;
    if (Intersects(from, to, bottomLeft, bottomRight, hit)) return hit;
    return {0, 0, 0};
}

}  // namespace game::interface
