#pragma once

#include "engine/math/types.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The two-wheeler templates: "Bicycle" (frame, two wheel colliders with the front one steered,
// the rider rig and its animator, the rider sensor, the damageable frame), "BicycleBrain" (the
// riding model with its animator driver), "Motorcycle" (frame, two wheels with their visuals,
// the handlebar, the rider sensor, the damageable frame), "MotorcycleInterior" (the seated
// rider's pose, the handlebar poses, the engine and brake sounds) and "MotorcycleBrain".
inline constexpr const char* kBicycleTemplate = "Bicycle";
inline constexpr const char* kBicycleBrainTemplate = "BicycleBrain";
inline constexpr const char* kMotorcycleTemplate = "Motorcycle";
inline constexpr const char* kMotorcycleInteriorTemplate = "MotorcycleInterior";
inline constexpr const char* kMotorcycleBrainTemplate = "MotorcycleBrain";
inline constexpr float kBicycleHealth = 100;
inline constexpr float kMotorcycleHealth = 200;
// Where the parked two-wheelers stand: on the northern street east of Port3, clear of its
// traffic lane, both facing west along it.
inline constexpr engine::Vector3 kParkedBicyclePosition{122.0f, 0, 174.0f};
inline constexpr engine::Vector3 kParkedMotorcyclePosition{122.5f, 0, 171.0f};
inline constexpr float kParkedTwoWheelerYaw = -90;

void RegisterTwoWheelerPrefabs(engine::World& world);
// A pooled two-wheeler standing upright at the point, turned by yaw degrees.
engine::GameObject& PlaceTwoWheeler(const char* templateName, engine::Vector3 at, float yaw);

}  // namespace content
