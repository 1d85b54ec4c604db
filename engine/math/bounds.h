/*
 * Stores an axis-aligned box as a centre and half size and derives its corners on demand, so the
 * tests compare corners and growing goes through FromMinMax.
 */
#pragma once

#include <algorithm>

#include "engine/math/types.h"

namespace engine {

// An axis-aligned box by centre and half size.
struct Bounds {
    // A default box is the single point at the origin, and Encapsulate keeps that point inside:
    // taking in (2, 2, 2) gives centre (1, 1, 1) and half size (1, 1, 1).
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        const Vector3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // Grows the box to take in a point or another box.
    void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
};

}  // namespace engine
