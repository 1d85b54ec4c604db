#pragma once

#include <vector>

#include "engine/math/types.h"
#include "player/movement/c_point.h"

namespace game::player {

// Builds the rope's uncoiling spiral: one point per distance step, the radius shrinking
// linearly to nothing over the spiral's length, then a straight piece to the target.
class RopePointsMaker {
public:
    RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz)
        : phiSpeed(phiSpeed), maxR(maxR), maxL(maxL), dz(dz) {}

    // The spiral for a rope of that length, in the rope's own axes (z along the rope).
    const std::vector<engine::Vector3>& CreateCurve(float distance);
    // The spiral flattened onto the rope's axis by progress (1: a straight line). The result is
    // a buffer of the maker's, valid until its next call.
    const std::vector<engine::Vector3>& straighteningPoints(float progress);
    const std::vector<CPoint>& Points() const { return list; }

    float phiSpeed;
    float maxR;
    float maxL;
    float dz;
    float curR = 0;
    float curPhi = 0;
    float curZ = 0;
    std::vector<engine::Vector3> points;
    // Carried; nothing reads it.
    float distance = 0;

private:
    std::vector<CPoint> list;
    std::vector<engine::Vector3> straightened;
};

}  // namespace game::player
