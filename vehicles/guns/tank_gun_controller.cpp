/*
 * Aims and fires a tank's cannon from the player's input. Init mounts a pooled launcher and hooks
 * its callbacks to this gun; it has to succeed before anything can be shot. Update then refreshes
 * the reload indicator and passes the held button to the launcher, while FixedUpdate casts from
 * the camera and pushes the turret and barrel towards the hit point. Both stop when EngineOn is
 * false. DeInit unhooks the callbacks, returns the launcher and clears the references the updates
 * depend on.
 */
#include "vehicles/guns/tank_gun_controller.h"

#include <algorithm>

#include "camera_controls/input/controls.h"
#include "camera_controls/input/tank_control_panel.h"
#include "combat/weapons/range_weapon_projectile.h"
#include "core/pools/pool_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "player/body/hit_entity.h"
#include "player/world/target_manager.h"
#include "vehicles/guns/turret_launcher.h"
#include "vehicles/models/drivable_tank.h"
#include "vehicles/models/tank_controller.h"

namespace game::vehicles {

void TankGunController::Awake() {
    if (!GunAudioSource) GunAudioSource.Reset(GetGameObject().GetComponent<engine::AudioSource>());
}

void TankGunController::Init(DrivableTank& tank, player::HitEntity& driver) {
    currTankController.Reset(dynamic_cast<TankController*>(tank.controller.Get()));
    // The launcher is still mounted in this case, but EngineOn stays false, so neither update gets
    // as far as using it.
    if (!currTankController)
        engine::Log::Warning("TankGunController: " + tank.GetGameObject().Name() +
                             " has no tank driving model; the gun stays idle");
    Tower = tank.Tower;
    MainGun = tank.MainGun;
    MainGunOut = tank.MainGunOut;
    const TurretLauncher mounted =
        MountTurretLauncher("TankGunController", tank, LauncherPrefab, driver, MaximumAngularVelocity);
    combat::RangeWeaponProjectile* weapon = mounted.weapon;
    // On failure the turret parts are already stored, but no callback is hooked and the hinge is
    // left alone.
    if (weapon == nullptr) return;
    tankWeapon.Reset(weapon);
    rigidBody.Reset(mounted.turretBody);
    // The callbacks hold a Ref and test it at each call instead of capturing a bare this, since
    // the launcher belongs to a pool and can outlast the gun.
    engine::Ref<TankGunController> self(this);
    weapon->PerformAttackEvent = [self](combat::Weapon& w) {
        if (TankGunController* gun = self.Get()) gun->WeaponAttackEvent(w);
    };
    weapon->RechargeStartedEvent = [self](combat::Weapon& w) {
        if (TankGunController* gun = self.Get()) gun->RechargeStartedEvent(w);
    };
    // Mounted, so the turret is there.
    joint.Reset(Tower->GetComponent<engine::HingeJoint>());
    // Reads joint, so it has to follow the lookup above; a turret without a hinge is simply
    // skipped.
    JointConfiguration();
}

void TankGunController::JointConfiguration() {
    engine::HingeJoint* hinge = joint.Get();
    if (hinge == nullptr) return;
    if (!UseLimitsForRotation) {
        hinge->SetUseLimits(false);
        return;
    }
    // Only the angles: whether the limits are on stays as the hinge was made.
    jointRotationLimit = hinge->Limits();
    // The limit is symmetric about the hinge's rest angle: 160 allows -160 to 160 degrees.
    jointRotationLimit.min = static_cast<float>(-MaximumRotaitonLimit);
    jointRotationLimit.max = static_cast<float>(MaximumRotaitonLimit);
    hinge->SetLimits(jointRotationLimit);
}

// Also works when no launcher was mounted: the barrel is still raised and the references are
// cleared.
void TankGunController::DeInit() {
    combat::RangeWeaponProjectile* weapon = tankWeapon.Get();
    if (weapon != nullptr) {
        // The callbacks go first, so that a launcher back in the pool, perhaps mounted on another
        // tank later, no longer calls this gun.
        weapon->RechargeStartedEvent = nullptr;
        weapon->PerformAttackEvent = nullptr;
        weapon->DeInit();
    }
    if (engine::GameObject* gun = MainGun.Get()) {
        const engine::Vector3 angles = gun->GetTransform().EulerAngles();
        // A negative x angle points the barrel up, here by 25 degrees at the default limit;
        // heading and roll are kept.
        gun->GetTransform().SetEulerAngles({-MaxElevationLimit, angles.y, angles.z});
    }
    if (weapon != nullptr) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(weapon);
    }
    tankWeapon.Reset();
    currTankController.Reset();
}

bool TankGunController::EngineOn() const {
    const TankController* brain = currTankController.Get();
    return brain != nullptr && brain->EngineEnabled();
}

void TankGunController::Update() {
    if (!EngineOn()) return;
    SetShootIndicator();
    if (camera_controls::Controls::GetButton(ShootStateName)) Shooting();
}

void TankGunController::SetShootIndicator() {
    const combat::RangeWeaponProjectile* weapon = tankWeapon.Get();
    if (weapon == nullptr) return;
    // The indicator is looked up once and kept. While the panel is missing the lookup is repeated
    // each frame, but the warning is logged only once.
    if (!shootIndicator) {
        camera_controls::TankControlPanel* panel = camera_controls::TankControlPanel::InstanceOrNull();
        if (panel == nullptr || !panel->ReloadIndicator) {
            if (!missingPanelLogged) engine::Log::Warning("TankGunController: no tank panel reload indicator");
            missingPanelLogged = true;
            return;
        }
        shootIndicator = panel->ReloadIndicator;
    }
    // The fill runs against the recharge status: 0.25 recharged leaves 0.75 of the indicator
    // filled.
    shootIndicator->SetFillAmount(1 - weapon->GetRechargeStatus());
}

void TankGunController::Shooting() {
    combat::RangeWeaponProjectile* weapon = tankWeapon.Get();
    // The launcher's own cooldown, ammunition and reload decide whether a shell leaves.
    if (weapon != nullptr) weapon->Attack(weapon->WeaponOwner(), weapon->GetTransform().Forward());
}

// The turret is turned by a continuous force, so the aiming belongs in the physics step and not in
// Update.
void TankGunController::FixedUpdate() {
    if (!EngineOn()) return;
    combat::RangeWeaponProjectile* weapon = tankWeapon.Get();
    player::TargetManager* aim = player::TargetManager::Instance();
    if (weapon == nullptr || aim == nullptr) return;
    const player::CastResult& cast = aim->ShootFromCamera(weapon->WeaponOwner(), weapon->ScatterVector(), weapon);
    // The hit point only steers the turret and barrel. Shooting passes the launcher's own forward
    // direction, so a shell fired before the turret has come round is not aimed at the crosshair.
    MoveBarrel(cast.HitPosition);
}

void TankGunController::MoveBarrel(engine::Vector3 point) {
    engine::GameObject* tower = Tower.Get();
    engine::GameObject* gun = MainGun.Get();
    if (tower == nullptr || gun == nullptr) return;
    const engine::Vector3 local = tower->GetTransform().InverseTransformPoint(point);
    const float distance = engine::Magnitude(local);
    // The sideways share of the direction, from -1 to 1. A local point (3, 0, 4) lies 5 away and
    // gives 0.6, which at the default RotationTorque is a torque of 60. A point at the turret's
    // origin gives 0 instead of a division by zero.
    inputSteer = distance > 0 ? local.x / distance : 0;
    // The hinge and the low angular-velocity limit make the turret follow slowly.
    if (engine::Rigidbody* body = rigidBody.Get())
        body->AddRelativeTorque({0, inputSteer * static_cast<float>(RotationTorque), 0}, engine::ForceMode::Force);
    engine::Transform& barrel = gun->GetTransform();
    const engine::Vector3 towards = point - barrel.Position();
    // A point exactly at the barrel's pivot gives no direction to look along, so the rotation is
    // left as it is.
    if (engine::SqrMagnitude(towards) > 0) {
        // Each step covers a share of the remaining turn: 0.02 s at speed 5 is a tenth, so the
        // barrel slows as it closes in.
        barrel.SetRotation(engine::Slerp(barrel.Rotation(), engine::LookRotation(towards),
                                         engine::Time::DeltaTime() * static_cast<float>(MainGunSlerpSpeed)));
    }
    // Down by MinElevationLimit at most, up by MaxElevationLimit at most, never rolled or yawed.
    const float pitch = engine::Repeat(barrel.LocalEulerAngles().x, 360);
    // Pi is 180 because the angles are in degrees. Pitches under 180 point down and those above
    // point up: 15 is cut to 10, 340 becomes -20 and stays, 300 becomes -60 and is cut to -25.
    if (pitch > 0 && pitch < Pi) {
        barrel.SetLocalEulerAngles({std::min(pitch, MinElevationLimit), 0, 0});
    } else if (pitch > Pi && pitch < 2 * Pi) {
        barrel.SetLocalEulerAngles({std::max(pitch - 2 * Pi, -MaxElevationLimit), 0, 0});
    }
}

void TankGunController::WeaponAttackEvent(combat::Weapon& weapon) {
    OnTurretShot(weapon, rigidBody.Get(), Tower.Get(), static_cast<float>(FirekickForce));
}

void TankGunController::RechargeStartedEvent(combat::Weapon& weapon) {
    auto* ranged = dynamic_cast<combat::RangedWeapon*>(&weapon);
    if (ranged == nullptr) return;
    engine::AudioSource* source = GunAudioSource.Get();
    // Without an audio source the sound is played on the gun's own object.
    ranged->PlayRechargeSound(source != nullptr ? &source->GetGameObject() : &GetGameObject());
}

}  // namespace game::vehicles
