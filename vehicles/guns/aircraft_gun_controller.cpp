/*
 * Mounts two pooled weapons on an aircraft and drives them from the held buttons in each physics
 * step. A derived class calls MountWeapons with the body and the driver; from then on FixedUpdate
 * updates the reload display and asks the weapons to attack, and the weapons answer through
 * callbacks that count shots, play sounds and move on to the next rocket point. DeInit undoes the
 * mounting and must run before the weapons can serve another owner. Either weapon may be absent,
 * and the other still works.
 */
#include "vehicles/guns/aircraft_gun_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "camera_controls/input/controls.h"
#include "combat/weapons/range_weapon_projectile.h"
#include "core/pools/pool_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "player/body/hit_entity.h"
#include "player/world/target_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"

namespace game::vehicles {

namespace {

// One pooled weapon of the template, sitting on the point and shooting from it.
template <class Weapon>
Weapon* TakeWeapon(const engine::Prefab& prefab, engine::GameObject& point, player::HitEntity& driver,
                   const std::string& body) {
    core::PoolManager* pools = core::PoolManager::Instance();
    // A missing pool manager or an unset template gives null without a log entry of its own; only
    // a failed take from the pool is logged here.
    if (pools == nullptr || !prefab.IsSet()) return nullptr;
    auto* weapon = pools->GetFromPool<Weapon>(prefab);
    if (weapon == nullptr) {
        engine::Log::Error(body + ": '" + prefab.name + "' is not the weapon its gun controller needs");
        return nullptr;
    }
    // The weapon becomes a child of the point and its local offset is cleared, so nothing from an
    // earlier mount shifts it. The muzzle is the point itself, not a part of the weapon.
    weapon->GetTransform().SetParent(&point.GetTransform(), false);
    weapon->GetTransform().SetLocalPosition({0, 0, 0});
    weapon->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    weapon->Muzzle.Reset(&point.GetTransform());
    return weapon;
}

}  // namespace

void AircraftGunController::Awake() {
    audioSource.Reset(GetGameObject().GetComponent<engine::AudioSource>());
}

void AircraftGunController::MountWeapons(DrivableVehicle& body, engine::GameObject* gunPoint,
                                         player::HitEntity& driver) {
    // Each mounting starts again from the first rocket point and from zero counts; DeInit leaves
    // the counts alone, so they can still be read after the weapons are gone.
    currentLauncherPointIndex = 0;
    minigunShots = 0;
    rocketsLaunched = 0;
    vehStatus.Reset(body.GetVehicleStatus());
    // The weapons keep these callbacks, so each one goes through a Ref and checks it before the
    // call instead of holding a bare pointer to the controller.
    engine::Ref<AircraftGunController> self(this);
    const std::string name = body.GetGameObject().Name();
    if (gunPoint == nullptr) {
        engine::Log::Error(name + ": no machine-gun point; the machine gun stays off");
    } else if (auto* gun = TakeWeapon<combat::RangedWeapon>(MinigunPrefab, *gunPoint, driver, name)) {
        gun->Init();
        gun->SetWeaponOwner(&driver);
        gun->InflictDamageEvent = [self](combat::Weapon& w, player::HitEntity* owner, player::HitEntity* victim,
                                         engine::Vector3 hitPos, engine::Vector3 hitVector, float reduction) {
            if (AircraftGunController* c = self.Get())
                c->InflictDamageEvent(w, owner, victim, hitPos, hitVector, reduction);
        };
        // The shared handler counts the shot and plays its sound before the derived class gets its
        // turn in MinigunAttackEvent.
        gun->PerformAttackEvent = [self](combat::Weapon& w) {
            if (AircraftGunController* c = self.Get()) {
                c->OverallWeaponAttackEvent(w);
                c->MinigunAttackEvent(w);
            }
        };
        gun->SetScatterCalculateFromMuzzle();
        minigunInstance.Reset(gun);
    }
    // Only the first point is checked here. A later empty entry does not stop the mounting;
    // Shooting handles it when its turn comes.
    engine::GameObject* firstPoint = launcherPoints.empty() ? nullptr : launcherPoints.front().Get();
    if (firstPoint == nullptr) {
        engine::Log::Error(name + ": no rocket point; the rocket launcher stays off");
    } else if (auto* launcher = TakeWeapon<combat::RangeWeaponProjectile>(LauncherPrefab, *firstPoint, driver, name)) {
        // Rockets leave with the body's own velocity.
        launcher->BaseRigidbody.Reset(body.MainRigidbody());
        launcher->Init();
        launcher->SetWeaponOwner(&driver);
        launcher->PerformAttackEvent = [self](combat::Weapon& w) {
            if (AircraftGunController* c = self.Get()) {
                c->LauncherAttackEvent(w);
                c->OverallWeaponAttackEvent(w);
            }
        };
        launcher->RechargeStartedEvent = [self](combat::Weapon& w) {
            if (AircraftGunController* c = self.Get()) c->RechargeStartedEvent(w);
        };
        launcher->SetScatterCalculateFromMuzzle();
        launcherInstance.Reset(launcher);
    }
}

void AircraftGunController::DeInit() {
    core::PoolManager* pools = core::PoolManager::Instance();
    if (combat::RangedWeapon* gun = minigunInstance.Get()) {
        // The callbacks are cleared before the weapon goes back, or its next user would still
        // report shots and hits to this controller. The references are reset at the end, so a
        // second call finds no weapons and does nothing to them.
        gun->PerformAttackEvent = nullptr;
        gun->InflictDamageEvent = nullptr;
        gun->DeInit();
        if (pools != nullptr) pools->ReturnToPool(gun);
    }
    if (combat::RangeWeaponProjectile* launcher = launcherInstance.Get()) {
        launcher->RechargeStartedEvent = nullptr;
        launcher->PerformAttackEvent = nullptr;
        launcher->DeInit();
        if (pools != nullptr) pools->ReturnToPool(launcher);
    }
    minigunInstance.Reset();
    launcherInstance.Reset();
    vehStatus.Reset();
}

void AircraftGunController::FixedUpdate() {
    // On the ground neither the reload display nor the triggers are handled, so the indicator
    // keeps its last fill until the next flight.
    if (!Airborne()) return;
    SetShootIndicator();
    Shooting();
}

void AircraftGunController::SetShootIndicator() {
    const combat::RangeWeaponProjectile* launcher = launcherInstance.Get();
    if (launcher == nullptr) return;
    // The panel is asked again in each step until it gives an indicator, which is then kept. The
    // warning is logged only the first time.
    if (!shootIndicator) {
        engine::Image* indicator = PanelReloadIndicator();
        if (indicator == nullptr) {
            if (!missingPanelLogged) engine::Log::Warning(GetGameObject().Name() + ": no panel reload indicator");
            missingPanelLogged = true;
            return;
        }
        shootIndicator.Reset(indicator);
    }
    // The fill is what remains of the reload: a status of 0.25 gives 0.75, and a status of 1
    // empties the indicator.
    shootIndicator->SetFillAmount(1 - launcher->GetRechargeStatus());
}

void AircraftGunController::Shooting() {
    if (camera_controls::Controls::GetButton(MinigunShootStateName)) {
        // Runs in each step with the button held, even when no machine gun is mounted or the gun
        // does not fire in that step.
        BeforeMinigunShot();
        if (combat::RangedWeapon* gun = minigunInstance.Get())
            ShootFromWeapon(*gun, MinigunXMaxAngle, MinigunYMaxAngle);
    }
    if (camera_controls::Controls::GetButton(LauncherShootStateName)) {
        combat::RangeWeaponProjectile* launcher = launcherInstance.Get();
        if (launcher == nullptr) return;
        // The muzzle moves to the current point before the attack, while the index moves on only
        // in LauncherAttackEvent. Holding the button between rockets therefore skips no point.
        // With an empty entry the rocket leaves from the muzzle set before.
        const size_t index = static_cast<size_t>(currentLauncherPointIndex);
        if (index < launcherPoints.size() && launcherPoints[index])
            launcher->Muzzle.Reset(&launcherPoints[index]->GetTransform());
        ShootFromWeapon(*launcher, LauncherXMaxAngle, LauncherYMaxAngle);
    }
}

void AircraftGunController::ShootFromWeapon(combat::RangedWeapon& weapon, float xLimit, float yLimit) {
    player::TargetManager* aim = player::TargetManager::Instance();
    const engine::Transform* frame = AimFrame();
    if (aim == nullptr || frame == nullptr) {
        if (!missingAimLogged) engine::Log::Warning(GetGameObject().Name() + ": no crosshair or body to aim from");
        missingAimLogged = true;
        return;
    }
    // Filled in by ShootFromCamera, which takes it as an output argument.
    engine::Vector3 direction{0, 0, 0};
    aim->ShootFromCamera(weapon.WeaponOwner(), weapon.ScatterVector(), direction, weapon.AttackDistance, &weapon,
                         false);
    const VehicleStatus* status = vehStatus.Get();
    // The attacker is looked up for each shot, so it follows a change of driver in the vehicle
    // status, and it is null when there is no status. The aiming call above uses the weapon's
    // owner instead.
    player::HitEntity* attacker = status != nullptr ? status->GetVehicleDriver() : nullptr;
    weapon.Attack(attacker, BoundedDirection(*frame, direction, xLimit, yLimit));
}

engine::Vector3 AircraftGunController::BoundedDirection(const engine::Transform& frame, engine::Vector3 direction,
                                                        float xLimit, float yLimit) {
    engine::Vector3 local = frame.InverseTransformDirection(direction);
    local.x = std::clamp(local.x, -xLimit, xLimit);
    local.y = std::clamp(local.y, -yLimit, yLimit);
    // A direction behind the body is mirrored to the front, not refused: a local z of -0.6 becomes
    // 0.6, while x and y keep their signs.
    local.z = std::abs(local.z);
    return frame.TransformDirection(local);
}

void AircraftGunController::InflictDamageEvent(combat::Weapon& weapon, player::HitEntity* owner,
                                               player::HitEntity* victim, engine::Vector3 hitPos,
                                               engine::Vector3 hitVector, float defenceReduction) {
    // Only the machine gun is given this handler in MountWeapons. A shot that reports no victim
    // deals no damage.
    if (victim == nullptr) return;
    victim->OnHit(player::DamageType::Bullet, owner, weapon.Damage, hitPos, hitVector, defenceReduction);
}

void AircraftGunController::OverallWeaponAttackEvent(combat::Weapon& weapon) {
    // The weapons are told apart by address, so any weapon other than the mounted launcher counts
    // as a machine-gun shot.
    if (&weapon == launcherInstance.Get())
        ++rocketsLaunched;
    else
        ++minigunShots;
    engine::AudioSource* source = audioSource.Get();
    weapon.PlayAttackSound(source != nullptr ? &source->GetGameObject() : &GetGameObject());
}

void AircraftGunController::LauncherAttackEvent(combat::Weapon&) {
    const int32_t points = static_cast<int32_t>(launcherPoints.size());
    // With two points the index goes 0, 1, 0. With an empty list it returns to 0 at once, and the
    // size check in Shooting keeps it from being used.
    ++currentLauncherPointIndex;
    if (currentLauncherPointIndex >= points) currentLauncherPointIndex = 0;
}

void AircraftGunController::RechargeStartedEvent(combat::Weapon& weapon) {
    auto* ranged = dynamic_cast<combat::RangedWeapon*>(&weapon);
    if (ranged == nullptr) return;
    engine::AudioSource* source = audioSource.Get();
    ranged->PlayRechargeSound(source != nullptr ? &source->GetGameObject() : &GetGameObject());
}

}  // namespace game::vehicles
