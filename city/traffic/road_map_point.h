#pragma once

#include <string>
#include <vector>

#include "engine/math/types.h"

namespace game::city {

enum class SpawnPriority : int {
    Standard = 0,
    High = 5,
};

// One point of a lane or sidewalk map. Links are indexes into the same map; they are one-way, so
// a two-way street has each point listing the other. Only the position, the speed limit and the
// links are read while playing; the rest is authoring data.
struct RoadMapPoint {
    bool Spawner = false;
    bool Parking = false;
    // On the road's centre line (lanes) or the middle of the sidewalk.
    engine::Vector3 Point{0};
    engine::Quaternion Rotation{1, 0, 0, 0};
    // km/h, the cap of a traffic car approaching this point.
    float SpeedLimit = 0;
    float ReachRadius = 0;
    bool IsGuard = false;
    SpawnPriority Priority = SpawnPriority::Standard;
    float PriorityDistance = 0;
    std::vector<std::string> NPCsTypes;
    std::vector<int> LinkedPointIndexes;

    // 0 links: nothing leaves it; 1: a dead end; 2: inside a street; more: a crossing.
    int LinkCount() const { return static_cast<int>(LinkedPointIndexes.size()); }
};

}  // namespace game::city
