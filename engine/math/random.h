#pragma once

#include <array>
#include <cstdint>

#include "engine/math/types.h"

namespace engine {

// A seeded random number generator that gives the same sequence on every platform and
// standard library (xoshiro128** seeded through splitmix64, floats made by plain arithmetic),
// so replays and bug reports reproduce. The World owns one.
class Random {
public:
    explicit Random(uint32_t seed = 0);

    // Restarts the sequence from a seed.
    void SetSeed(uint32_t seed);
    // The seed the current sequence started from.
    uint32_t Seed() const { return seed_; }
    // Where the sequence stands: two runs that drew the same numbers hold the same state.
    const std::array<uint32_t, 4>& State() const { return state_; }

    // The next raw 32 random bits.
    uint32_t NextUInt();
    // An int in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive] (either order of the ends).
    float Range(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value();

    // A point inside (or on) the unit circle, uniformly spread.
    Vector2 InsideUnitCircle();
    // A point inside (or on) the unit sphere, uniformly spread.
    Vector3 InsideUnitSphere();
    // A direction: a point on the unit sphere, uniformly spread.
    Vector3 OnUnitSphere();
    // A rotation, uniformly spread over all orientations.
    Quaternion Rotation();

private:
    uint32_t seed_ = 0;
    std::array<uint32_t, 4> state_{};
};

}  // namespace engine
