/*
 * Aims and fires a tank's turret on its own while the autopilot's chase is on. The autopilot's
 * start event leads through Setup to Init, which mounts the launcher, and its stop event leads to
 * DeInit, which gives it back; isInit marks the time between. In that time each physics step picks
 * a target body, turns the turret by torque and the barrel by rotation, and then tries a shot.
 */
#include "vehicles/guns/auto_pilot_gun_controller.h"

#include <cmath>

#include "city/factions/factions_manager.h"
#include "city/factions/relation_manager.h"
#include "city/npc/driver_status.h"
#include "combat/weapons/range_weapon_projectile.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/drivers/autopilot.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/guns/turret_launcher.h"
#include "vehicles/models/drivable_tank.h"
#include "vocabulary/city/faction.h"

namespace game::vehicles {

void AutoPilotGunController::Awake() {
    // The turret follows its autopilot: armed when a chase starts, disarmed when it stops.
    if (Autopilot* pilot = m_AutoPilot.Get()) {
        // m_AutoPilot has to be set before Awake runs, since nothing here subscribes later and the
        // turret would stay unarmed.
        onChase = pilot->m_OnInit.Join([this] { Setup(); });
        onStop = pilot->m_DeInit.Join([this] { DeInit(); });
    }
}

void AutoPilotGunController::Setup() {
    Autopilot* pilot = m_AutoPilot.Get();
    DrivableVehicle* vehicle = pilot != nullptr ? pilot->Vehicle() : nullptr;
    auto* tank = dynamic_cast<DrivableTank*>(vehicle);
    // An autopilot in any other vehicle ends here and leaves the turret unarmed. The same goes for
    // a tank without a driver status, as the launcher needs an owner.
    if (tank == nullptr) return;
    DummyDriver* dummy = tank->GetGameObject().GetComponentInChildren<DummyDriver>();
    if (dummy == nullptr || !dummy->DriverStatus) return;
    Init(*tank, *dummy->DriverStatus);
}

void AutoPilotGunController::Init(DrivableTank& tank, player::HitEntity& driver) {
    if (isInit) return;
    Tower = tank.Tower;
    MainGun = tank.MainGun;
    MainGunOut = tank.MainGunOut;
    const TurretLauncher mounted =
        MountTurretLauncher("AutoPilotGunController", tank, LauncherPrefab, driver, MaximumAngularVelocity);
    combat::RangeWeaponProjectile* weapon = mounted.weapon;
    // isInit is still false here, so a failed mounting is tried again at the next chase start.
    if (weapon == nullptr) return;
    tankWeapon.Reset(weapon);
    rigidBody.Reset(mounted.turretBody);
    // This callback holds a bare pointer to the controller, so DeInit has to clear it before the
    // launcher returns to the pool.
    weapon->PerformAttackEvent = [this](combat::Weapon& w) { WeaponAttackEvent(w); };
    // Mounted, so the turret is there.
    joint.Reset(Tower->GetComponent<engine::HingeJoint>());
    JointConfiguration();
    isInit = true;
}

void AutoPilotGunController::JointConfiguration() {
    engine::HingeJoint* hinge = joint.Get();
    if (hinge == nullptr) return;
    if (UseLimitsForRotation) {
        // The present limits are read first so that only min and max change. With 160 the turret
        // swings from -160 to 160 degrees, leaving an arc of 40 degrees closed to it.
        jointRotationLimit = hinge->Limits();
        jointRotationLimit.min = static_cast<float>(-MaximumRotaitonLimit);
        jointRotationLimit.max = static_cast<float>(MaximumRotaitonLimit);
        hinge->SetLimits(jointRotationLimit);
        hinge->SetUseLimits(true);
    } else {
        hinge->SetUseLimits(false);
    }
}

void AutoPilotGunController::DeInit() {
    if (!isInit) return;
    isInit = false;
    combat::RangeWeaponProjectile* weapon = tankWeapon.Get();
    if (weapon != nullptr) {
        weapon->DeInit();
        weapon->PerformAttackEvent = nullptr;
    }
    if (engine::GameObject* gun = MainGun.Get()) {
        engine::Vector3 angles = gun->GetTransform().EulerAngles();
        // Negative x is up, so 25 leaves the barrel raised by 25 degrees. These are world angles,
        // unlike the local ones in MoveBarrel.
        angles.x = -MaxElevationLimit;
        gun->GetTransform().SetEulerAngles(angles);
    }
    if (weapon != nullptr) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(weapon);
    }
    tankWeapon.Reset();
}

bool AutoPilotGunController::PoliceIsHostile() {
    std::shared_ptr<city::RelationManager> relations = m_RelationManager;
    // A table set on this controller wins over the manager's. With neither there is no hostility,
    // and a relation of exactly 0 is not hostile either.
    if (!relations && city::FactionsManager::InstanceExists())
        relations = city::FactionsManager::Instance().m_RelationManager;
    return relations && relations->GetPlayerRelations(city::Faction::Police).RelationValue < 0;
}

void AutoPilotGunController::FixedUpdate() {
    const Autopilot* pilot = m_AutoPilot.Get();
    if (!isInit || pilot == nullptr || pilot->DriverExit || pilot->DriverWasKilled || !PoliceIsHostile()) return;
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    engine::Rigidbody* target = nullptr;
    if (interactions != nullptr && interactions->IsDrivingAVehicle()) {
        // When the player drives but no vehicle is known, the target stays null and the turret
        // idles; it does not fall back to the hero's own body.
        if (DrivableVehicle* driven = interactions->LastDrivableVehicle.Get()) target = driven->MainRigidbody();
    } else if (const player::PlayerManager* players = player::PlayerManager::Instance()) {
        player::Player* hero = players->Player.Get();
        // Nobody shoots at a hero lying as a ragdoll.
        if (hero != nullptr && hero->GetCurrentRagdoll() == nullptr) target = hero->MainRigidbody();
    }
    if (target == nullptr) return;
    const engine::Vector3 point = target->Position();
    MoveBarrel(point);
    Shooting(point);
}

void AutoPilotGunController::MoveBarrel(engine::Vector3 point) {
    engine::GameObject* tower = Tower.Get();
    engine::GameObject* gun = MainGun.Get();
    if (tower == nullptr || gun == nullptr) return;
    const engine::Vector3 local = tower->GetTransform().InverseTransformPoint(point);
    const float distance = engine::Magnitude(local);
    // The sideways share of the direction, from -1 to 1. A target at local (3, 0, 4) is 5 away, so
    // a is 0.6 and the torque is 60 with RotationTorque at 100. A target at the tower's origin
    // gives 0 instead of a division by zero.
    const float a = distance > 0 ? local.x / distance : 0;
    inputSteer = a;
    if (engine::Rigidbody* body = rigidBody.Get())
        body->AddRelativeTorque(engine::Vector3(0, 1, 0) * a * static_cast<float>(RotationTorque),
                                engine::ForceMode::Force);
    engine::Transform& barrel = gun->GetTransform();
    const engine::Vector3 towards = point - barrel.Position();
    // A zero vector has no direction to look along. Otherwise the barrel covers a part of the
    // remaining turn: with a step of 0.02 s and a speed of 5, one tenth.
    if (engine::SqrMagnitude(towards) > 0) {
        barrel.SetRotation(engine::Slerp(barrel.Rotation(), engine::LookRotation(towards),
                                         engine::Time::DeltaTime() * static_cast<float>(MainGunSlerpSpeed)));
    }
    // Down by MinElevationLimit at most, up by MaxElevationLimit at most, never rolled or yawed.
    float pitch = engine::Repeat(barrel.LocalEulerAngles().x, 360);
    // Pi is 180 here, as the angles are in degrees. Values below it point down and the rest point
    // up: with limits of 10 and 25, 30 becomes 10, 300 becomes 335, and 350 stays.
    if (pitch > 0 && pitch < Pi)
        pitch = std::min(pitch, MinElevationLimit);
    else if (pitch >= Pi)
        pitch = std::max(pitch, 2 * Pi - MaxElevationLimit);
    // The turn above also swings the barrel sideways; dropping that part leaves the yaw to the
    // turret's torque.
    barrel.SetLocalEulerAngles({pitch, 0, 0});
}

void AutoPilotGunController::Shooting(engine::Vector3 point) {
    combat::RangeWeaponProjectile* weapon = tankWeapon.Get();
    if (weapon == nullptr) return;
    const engine::Vector3 toTarget = point - weapon->GetTransform().Position();
    // 225 is 15 squared, which saves a square root: at 14 units (196) it may fire, at exactly 15
    // it does not. The angle is measured from this object's forward axis, but the shot leaves
    // along the launcher's own, not straight at the point.
    if (engine::SqrMagnitude(toTarget) < 225 && engine::Angle(toTarget, GetTransform().Forward()) < 35)
        weapon->Attack(weapon->WeaponOwner(), weapon->GetTransform().Forward());
}

void AutoPilotGunController::WeaponAttackEvent(combat::Weapon& weapon) {
    OnTurretShot(weapon, rigidBody.Get(), Tower.Get(), static_cast<float>(FirekickForce));
}

}  // namespace game::vehicles
