#pragma once

namespace engine {
class GameObject;
class Rigidbody;
struct Prefab;
}  // namespace engine

namespace game::combat {
class RangeWeaponProjectile;
class Weapon;
}  // namespace game::combat

namespace game::player {
class HitEntity;
}

namespace game::vehicles {

class DrivableTank;

// A tank turret's launcher taken from the pools, fitted at the tank's muzzle and fired for the
// driver, and the turret's body capped at its turn speed. Both turret guns (the player's and the
// police driver's) mount theirs this way. The weapon is null, with a log line naming `gun`, when
// the tank has no turret or muzzle, the template is unset or no launcher, or there are no pools.
struct TurretLauncher {
    combat::RangeWeaponProjectile* weapon = nullptr;
    engine::Rigidbody* turretBody = nullptr;
};
TurretLauncher MountTurretLauncher(const char* gun, DrivableTank& tank, const engine::Prefab& launcher,
                                   player::HitEntity& driver, float maximumAngularVelocity);

// What follows each shell of a turret launcher: its sound at the launcher and the muzzle effect,
// the turret kicked back against its facing by `kick`, and the reload started.
void OnTurretShot(combat::Weapon& weapon, engine::Rigidbody* turretBody, const engine::GameObject* tower, float kick);

}  // namespace game::vehicles
