#pragma once

#include "engine/math/types.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The city's car templates: "CityCar" (body, four wheel colliders with the two front ones
// steered, the damageable part with its smoke point and smokes, the door and exit points, the
// sound record), "CityCarInterior" (the seats with the door animator, engine, gear and brake
// sounds and tail lights), "CarBrain" (the player's driving model with its camera preset and
// engine and brake sources), "CarWreck" (the wreck whose wheels fly off), "CarExplosion" and
// the three smokes "CarSmokeLow", "CarSmokeMedium" and "CarFire".
inline constexpr const char* kCityCarTemplate = "CityCar";
inline constexpr const char* kCityCarInteriorTemplate = "CityCarInterior";
inline constexpr const char* kCarBrainTemplate = "CarBrain";
inline constexpr const char* kCarWreckTemplate = "CarWreck";
inline constexpr const char* kCarExplosionTemplate = "CarExplosion";
// The car's health.
inline constexpr float kCityCarHealth = 300;

void RegisterCityCarPrefabs(engine::World& world);
// A pooled city car standing at the point, turned by yaw degrees.
engine::GameObject& PlaceCityCar(engine::Vector3 at, float yaw);

}  // namespace content
