#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

namespace game::core {

// Orders components by their squared distance from the player, nearest first.
template <class T>
class DistanceComparer {
public:
    engine::Vector3 playerPosition{0, 0, 0};

    // -1, 0 or 1 as a is nearer, as near or farther than b.
    int Compare(const T& a, const T& b) const {
        const float da = SquaredDistance(a);
        const float db = SquaredDistance(b);
        return da < db ? -1 : da > db ? 1 : 0;
    }
    // For sorting.
    bool operator()(const T* a, const T* b) const { return Compare(*a, *b) < 0; }

private:
    float SquaredDistance(const T& c) const {
        const engine::Vector3 d = c.GetTransform().Position() - playerPosition;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
};

}  // namespace game::core
