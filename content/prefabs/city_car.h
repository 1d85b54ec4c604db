#pragma once

#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

// The city's car templates: "CityCar" (body, four wheel colliders with the two front ones
// steered, the damageable part with its smoke point and smokes, the door and exit points, the
// sound record), "CityCarInterior" (the seats with the door animator, engine, gear and brake
// sounds and tail lights), "CarBrain" (the player's driving model with its camera preset and
// engine and brake sources), "CarWreck" (the wreck whose wheels fly off), "CarExplosion" and
// the three smokes "CarSmokeLow", "CarSmokeMedium" and "CarFire"; and "PlayerDriverBox".
inline constexpr const char* kCityCarTemplate = "CityCar";
inline constexpr const char* kCityCarInteriorTemplate = "CityCarInterior";
inline constexpr const char* kCarBrainTemplate = "CarBrain";
inline constexpr const char* kCarWreckTemplate = "CarWreck";
inline constexpr const char* kCarExplosionTemplate = "CarExplosion";
// The player's driver hit box template (a trigger with the driver's status where the driver sits).
inline constexpr const char* kPlayerDriverBoxTemplate = "PlayerDriverBox";
// Where the city's parked car stands (on the crossing north of the practice dummies and the
// litter bin, facing east down the street), the road block across that street at the next
// crossing but one and the low wall before it.
inline constexpr engine::Vector3 kParkedCarPosition{7.5f, 0, 116};
inline constexpr float kParkedCarYaw = 90;
inline constexpr engine::Vector3 kRoadBlockPosition{150.0f, 0, 112};
inline constexpr engine::Vector3 kRoadBlockSize{1.0f, 3.0f, 16.0f};
inline constexpr engine::Vector3 kLowWallPosition{136.0f, 0, 118.5f};
inline constexpr engine::Vector3 kLowWallSize{0.4f, 1.0f, 2.4f};
// The car's health.
inline constexpr float kCityCarHealth = 300;

void RegisterCityCarPrefabs(engine::World& world);
// A city car under another template name painted in one of colours (shares the city car's
// interior, brain, wreck and smokes, so those must be registered).
engine::GameObject& BuildCityCar(const char* name, const std::vector<engine::Color>& colours);
// A driver's seated pose (a skeleton) under the record at the seat; dead, slumped forward.
engine::Transform& BuildSeatedDriverPose(engine::GameObject& record, const std::string& name, bool dead,
                                         engine::Vector3 seat);
// A pooled city car standing at the point, turned by yaw degrees.
engine::GameObject& PlaceCityCar(engine::Vector3 at, float yaw);

}  // namespace content
