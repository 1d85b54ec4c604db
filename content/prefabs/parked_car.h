#pragma once

#include "engine/math/types.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Where the city's parked car stands (on the street north of the practice dummies and the
// litter bin, facing north) and the low wall north of its driver's door.
inline constexpr engine::Vector3 kParkedCarPosition{6.0f, 0, 119};
inline constexpr engine::Vector3 kLowWallPosition{4.5f, 0, 127};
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
