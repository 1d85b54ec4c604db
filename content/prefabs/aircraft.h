#pragma once

namespace engine {
class World;
}  // namespace engine

namespace content {

// The flying templates: "Helicopter" (body on skids with the main and tail rotors, the rotor
// loop, the machine-gun point under the nose, two rocket points on the stubs, the tail's extra
// obstacle, the seat and exits, the damageable part), "HelicopterInterior" (the seats and the
// cabin animator), "HelicopterBrain" (the flight model), "HelicopterGun" (its gun controller),
// "HelicopterMinigun" and "HelicopterRockets" (its weapons); and "Plane" with "PlaneInterior",
// "PlaneBrain" and "PlaneGun" (two gun points and two rocket points, the same weapons).
inline constexpr const char* kHelicopterTemplate = "Helicopter";
inline constexpr const char* kHelicopterInteriorTemplate = "HelicopterInterior";
inline constexpr const char* kHelicopterBrainTemplate = "HelicopterBrain";
inline constexpr const char* kHelicopterGunTemplate = "HelicopterGun";
inline constexpr const char* kHelicopterMinigunTemplate = "HelicopterMinigun";
inline constexpr const char* kHelicopterRocketsTemplate = "HelicopterRockets";
inline constexpr const char* kPlaneTemplate = "Plane";
inline constexpr const char* kPlaneInteriorTemplate = "PlaneInterior";
inline constexpr const char* kPlaneBrainTemplate = "PlaneBrain";
inline constexpr const char* kPlaneGunTemplate = "PlaneGun";
inline constexpr float kHelicopterHealth = 800;
// Getting out of the cabin, a little longer than the 2.7 s jump out of a flying helicopter.
inline constexpr float kHelicopterGetOutTime = 3;

void RegisterAircraftPrefabs(engine::World& world);

}  // namespace content
