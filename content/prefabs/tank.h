#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The tank templates: "Tank" (hull, six wheel colliders a side with road wheels, gears, track
// bones and the two track meshes, the turret on a hinge with its barrel and muzzle, the driver's
// seat and exits, the damageable part), "TankInterior" (the seats and the model's size),
// "TankBrain" (the player's driving model with the engine loop and the wheel dust), "TankGun"
// (the player's turret controller), "TankCannon" (its launcher), "TankWheelDust" and "TankWreck".
inline constexpr const char* kTankTemplate = "Tank";
inline constexpr const char* kTankInteriorTemplate = "TankInterior";
inline constexpr const char* kTankBrainTemplate = "TankBrain";
inline constexpr const char* kTankGunTemplate = "TankGun";
inline constexpr const char* kTankCannonTemplate = "TankCannon";
inline constexpr const char* kTankWheelDustTemplate = "TankWheelDust";
inline constexpr const char* kTankWreckTemplate = "TankWreck";
// Wheel colliders on each side of the hull.
inline constexpr int kTankWheelsPerSide = 6;
inline constexpr float kTankHealth = 1500;

void RegisterTankPrefabs(engine::World& world);
// A tank under another template name (shares the tank's interior, brain, gun and wreck).
engine::GameObject& BuildTank(const char* name);

}  // namespace content
