#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::combat {
class RangeWeaponProjectile;
class RangedWeapon;
class Weapon;
}  // namespace game::combat

namespace game::player {
class HitEntity;
}

namespace game::vehicles {

class DrivableVehicle;
class VehicleStatus;

// What the helicopter's and the plane's guns share: a machine gun and a rocket launcher from
// the pools, fired while "Fire" and "Fire2" are held and only while airborne, at the point
// under the crosshair but never toward the body's rear half; rockets leave from the rocket
// points in turn. Each kind says when it is airborne and which panel shows the reload.
class AircraftGunController : public engine::Behaviour {
public:
    static constexpr const char* MinigunShootStateName = "Fire";
    static constexpr const char* LauncherShootStateName = "Fire2";
    static constexpr float MinigunXMaxAngle = 45;
    static constexpr float MinigunYMaxAngle = 70;
    static constexpr float LauncherXMaxAngle = 10;
    static constexpr float LauncherYMaxAngle = 70;

    using Behaviour::Behaviour;

    // Both weapons back to their pools.
    void DeInit();
    // The panel's reload indicator shows the rocket reload still to go.
    void SetShootIndicator();
    // Each held button fires its weapon.
    void Shooting();
    // Fires along the crosshair shot, bounded in the frame's axes, with the body's driver.
    void ShootFromWeapon(combat::RangedWeapon& weapon, float xLimit, float yLimit);
    // The shot direction in the frame: side and vertical parts bounded by the limits, the
    // forward part made positive (a shot never leaves toward the rear half).
    static engine::Vector3 BoundedDirection(const engine::Transform& frame, engine::Vector3 direction, float xLimit,
                                            float yLimit);

    void InflictDamageEvent(combat::Weapon& weapon, player::HitEntity* owner, player::HitEntity* victim,
                            engine::Vector3 hitPos, engine::Vector3 hitVector, float defenceReduction);
    void OverallWeaponAttackEvent(combat::Weapon& weapon);
    void LauncherAttackEvent(combat::Weapon& weapon);
    void RechargeStartedEvent(combat::Weapon& weapon);

    engine::Prefab MinigunPrefab;
    engine::Prefab LauncherPrefab;
    std::vector<engine::Ref<engine::GameObject>> launcherPoints;
    int32_t currentLauncherPointIndex = 0;
    engine::Ref<combat::RangedWeapon> minigunInstance;
    engine::Ref<combat::RangeWeaponProjectile> launcherInstance;
    engine::Ref<VehicleStatus> vehStatus;
    engine::Ref<engine::Image> shootIndicator;
    engine::Ref<engine::AudioSource> audioSource;
    // Shots and rockets that left since the component was attached (the session log reads them).
    int32_t minigunShots = 0;
    int32_t rocketsLaunched = 0;

protected:
    // The component's own audio source.
    void Awake() override;
    void FixedUpdate() override;

    // The kind's flight model is initialised and off the ground.
    virtual bool Airborne() const = 0;
    // The kind's panel indicator, or none (logged once by the caller).
    virtual engine::Image* PanelReloadIndicator() const = 0;
    // The frame the shot directions are bounded in.
    virtual const engine::Transform* AimFrame() const = 0;
    // Before "Fire" shoots (the plane moves its gun to the next point).
    virtual void BeforeMinigunShot() {}

    // Takes both weapons: the gun at gunPoint, the launcher at the first rocket point riding
    // on the body's velocity; both owned by the driver.
    void MountWeapons(DrivableVehicle& body, engine::GameObject* gunPoint, player::HitEntity& driver);
    // The gun's attack also steps the plane's gun point; none on the helicopter.
    virtual void MinigunAttackEvent(combat::Weapon& weapon) {}

private:
    bool missingPanelLogged = false;
    bool missingAimLogged = false;
};

}  // namespace game::vehicles
