#pragma once

#include "engine/math/types.h"

namespace engine {

// The current World's seeded random numbers.
class Rng {
public:
    // [min, maxExclusive)
    static int Range(int min, int maxExclusive);
    // [min, maxInclusive]
    static float Range(float min, float maxInclusive);
    // [0, 1]
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion Rotation();
};

}  // namespace engine
