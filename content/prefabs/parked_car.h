#pragma once

#include "engine/math/types.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Where the city's parked car stands (at the kerb just south of the hero's start, facing
// north) and the low wall on the pavement west of the start.
inline constexpr engine::Vector3 kParkedCarPosition{5, 0, 78};
inline constexpr engine::Vector3 kLowWallPosition{-6, 0, 90};
inline constexpr float kLowWallHeight = 1.0f;
// The player's driver hit box template.
inline constexpr const char* kPlayerDriverBoxTemplate = "PlayerDriverBox";

// The car templates: "ParkedCar" (a car with its damageable part, door, exit and jump-out
// points and the driver's hit box) and "CarController" (the driving brain it takes from the
// pools while the player drives).
void RegisterCarPrefabs(engine::World& world);
// A parked car at the point, turned by yaw degrees.
engine::GameObject& PlaceParkedCar(engine::Vector3 at, float yaw);

}  // namespace content
