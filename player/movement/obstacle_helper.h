#pragma once

#include <cstdint>

#include "engine/math/types.h"

namespace game::player {

enum class ObstacleType : int32_t { None = 0, ObstacleLow = 1, ObstacleMedium = 2, ObstacleHigh = 3 };

// What the obstacle probe found: the kind, the top surface point, the front face's normal, the
// distance from the top probe down to the top and from the front probe to the face.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    engine::Vector3 WallPoint{0, 0, 0};
    engine::Vector3 WallNormal{0, 0, 0};
    float Height = 0;
    float Distance = 0;
};

// The probe for something to vault onto: a ray ahead for the front face, a ray down onto the
// top, and the free space above it. Pure queries on the physics scene.
class ObstacleHelper {
public:
    static constexpr float HeightObstacleLow = 1;
    static constexpr float HeightObstacleMid = 1.5f;
    static constexpr float HeightObstacleHigh = 3;
    static constexpr float HeightCharacter = 2;

    static Obstacle FindObstacle(engine::Vector3 position, engine::Vector3 direction, float maxDistance,
                                 float maxHeight, int32_t layerMask);
    // The kind from the top's height over the ground; None when the hero cannot stand on it.
    static ObstacleType GetType(engine::Vector3 groundPoint, engine::Vector3 topPoint);
};

}  // namespace game::player
