#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class AudioSource;
class Image;
class Rigidbody;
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
class TankController;

// The player's turret and cannon on a tank: while the engine runs the turret turns towards
// the crosshair, the barrel follows within its elevation limits, "Fire" shoots, each shell
// kicks the turret back and the reload shows on the tank's panel. Attached by the tank while
// driven; a gun with no tank driving model counts the engine as off and does nothing.
class TankGunController : public engine::Behaviour {
public:
    static constexpr const char* ShootStateName = "Fire";
    static constexpr float Pi = 180;

    using Behaviour::Behaviour;

    // The tank's driving model, turret parts and a launcher from the pools owned by the driver.
    void Init(DrivableTank& tank, player::HitEntity& driver);
    // The launcher back to its pool, the barrel raised.
    void DeInit();
    void JointConfiguration();
    // Turns the turret and the barrel towards a world point.
    void MoveBarrel(engine::Vector3 point);
    // The panel's reload indicator shows the reload still to go.
    void SetShootIndicator();
    // Attacks along the launcher while "Fire" is held.
    void Shooting();
    // Sound, flash, kick and reload of each shell.
    void WeaponAttackEvent(combat::Weapon& weapon);
    void RechargeStartedEvent(combat::Weapon& weapon);
    // The tank's engine runs (false without a tank driving model).
    bool EngineOn() const;

    engine::Ref<engine::GameObject> Tower;
    engine::Ref<engine::GameObject> MainGun;
    engine::Ref<engine::GameObject> MainGunOut;
    engine::Prefab LauncherPrefab;
    engine::Ref<engine::AudioSource> GunAudioSource;
    int32_t FirekickForce = 500;
    int32_t RotationTorque = 100;
    int32_t MainGunSlerpSpeed = 5;
    float MaximumAngularVelocity = 1;
    int32_t MaximumRotaitonLimit = 160;
    float MinElevationLimit = 10;
    float MaxElevationLimit = 25;
    bool UseLimitsForRotation = true;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<combat::RangeWeaponProjectile> tankWeapon;
    engine::Ref<engine::HingeJoint> joint;
    engine::JointLimits jointRotationLimit;
    float inputSteer = 0;
    engine::Ref<engine::Image> shootIndicator;
    engine::Ref<TankController> currTankController;

protected:
    // The gun's own audio source when none is set.
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool missingPanelLogged = false;
};

}  // namespace game::vehicles
