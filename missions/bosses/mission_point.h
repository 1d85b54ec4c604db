#pragma once

#include "engine/math/types.h"

namespace game::missions {

// A place and facing in a mission: start, teleport, exit, boss spawn and the boss's way points.
struct MissionPoint {
    engine::Vector3 position{0};
    engine::Quaternion rotation{1, 0, 0, 0};
};

}  // namespace game::missions
