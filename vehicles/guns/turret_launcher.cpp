/*
 * Mounts a pooled launcher on a tank's turret and carries out the effects of each shot.
 * MountTurretLauncher hands back the weapon together with the turret's body, and the caller passes
 * that body to OnTurretShot for the recoil. Neither function keeps state of its own.
 */
#include "vehicles/guns/turret_launcher.h"

#include <string>

#include "combat/weapons/range_weapon_projectile.h"
#include "combat/weapons/weapon_manager.h"
#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/scenes/prefabs.h"
#include "vehicles/models/drivable_tank.h"

namespace game::vehicles {

TurretLauncher MountTurretLauncher(const char* gun, DrivableTank& tank, const engine::Prefab& launcher,
                                   player::HitEntity& driver, float maximumAngularVelocity) {
    core::PoolManager* pools = core::PoolManager::Instance();
    engine::GameObject* muzzle = tank.MainGunOut.Get();
    engine::GameObject* tower = tank.Tower.Get();
    // Tested before the pool is touched, so a tank that can't be fitted takes no launcher out of
    // it.
    if (pools == nullptr || muzzle == nullptr || tower == nullptr || !launcher.IsSet()) {
        engine::Log::Error(std::string(gun) + ": " + tank.GetGameObject().Name() +
                           " has no turret, muzzle, launcher or pools");
        return {};
    }
    auto* weapon = pools->GetFromPool<combat::RangeWeaponProjectile>(launcher);
    if (weapon == nullptr) {
        engine::Log::Error(std::string(gun) + ": '" + launcher.name + "' is no launcher");
        return {};
    }
    // A pooled launcher can still carry the pose of its last use, so its local pose is set anew
    // under the muzzle.
    weapon->GetTransform().SetParent(&muzzle->GetTransform(), false);
    weapon->GetTransform().SetLocalPosition({0, 0, 0});
    weapon->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    weapon->Init();
    weapon->SetWeaponOwner(&driver);
    engine::Rigidbody* body = tower->GetComponent<engine::Rigidbody>();
    // A turret without a rigid body still gets its launcher; the turn speed is then not capped and
    // the shots give no kick.
    if (body != nullptr) body->SetMaxAngularVelocity(maximumAngularVelocity);
    return {weapon, body};
}

// The kick is an impulse, so the turret's mass divides it: 500 on a 1000 kg body adds 0.5 m/s. The
// manager, body and tower are each tested separately, so a missing one drops only its own effect.
void OnTurretShot(combat::Weapon& weapon, engine::Rigidbody* turretBody, const engine::GameObject* tower, float kick) {
    if (core::PointSoundManager* sounds = core::PointSoundManager::Instance())
        sounds->PlayCustomClipAtPoint(weapon.GetTransform().Position(), weapon.SoundAttack);
    auto* ranged = dynamic_cast<combat::RangedWeapon*>(&weapon);
    if (combat::WeaponManager* effects = combat::WeaponManager::Instance(); effects != nullptr && ranged != nullptr)
        effects->StartShootSFX(weapon.GetTransform(), ranged->ShotSfx);
    // A kick, not a velocity change: 500 m/s on a hinged turret threw the whole tank into the air.
    if (turretBody != nullptr && tower != nullptr)
        turretBody->AddForce(-tower->GetTransform().Forward() * kick, engine::ForceMode::Impulse);
    // The reload is started here, after the shot; a weapon that is not ranged gets only the sound
    // and the kick.
    if (ranged != nullptr) ranged->RechargeCall();
}

}  // namespace game::vehicles
