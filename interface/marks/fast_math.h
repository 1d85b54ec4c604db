#pragma once

#include "engine/math/types.h"

namespace game::interface {

// Plane geometry of the screen marks (x and y; z rides along).
struct FastMath {
    // Whether segments a1-a2 and b1-b2 cross; the crossing goes to intersection, its z
    // interpolated along a1-a2. Parallel segments never cross.
    static bool Intersects(engine::Vector3 a1, engine::Vector3 a2, engine::Vector3 b1, engine::Vector3 b2,
                           engine::Vector3& intersection);
    // Edges included.
    static bool PointInRect(const engine::Rect& rect, engine::Vector3 point);
    // The zero vector for one shorter than 0.00001.
    static engine::Vector3 SetVectorLength(engine::Vector3 vector, float length);
    // The first crossing of from-to with the right, left, top, then bottom edge; the origin
    // when none.
    static engine::Vector3 LineIntersectionRect(const engine::Rect& rect, engine::Vector3 from, engine::Vector3 to);
};

}  // namespace game::interface
