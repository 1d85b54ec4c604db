#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Rigidbody;
}

namespace game::city {
class RelationManager;
}

namespace game::combat {
class RangeWeaponProjectile;
class Weapon;
}  // namespace game::combat

namespace game::player {
class HitEntity;
}

namespace game::vehicles {

class Autopilot;
class DrivableTank;

// The turret of a police tank: it turns towards the player and fires its launcher at close
// range while the player is wanted. It starts and stops with its autopilot's chase.
class AutoPilotGunController : public engine::Behaviour {
public:
    static constexpr float Pi = 180;

    using Behaviour::Behaviour;

    // Arms the turret when the autopilot drives a tank with a seated driver.
    void Setup();
    // Once: the launcher on the muzzle, owned by the driver; the turret's body and hinge.
    void Init(DrivableTank& tank, player::HitEntity& driver);
    void JointConfiguration();
    // The launcher back to its pool and the barrel raised.
    void DeInit();
    // Turns the turret and the barrel towards a world point.
    void MoveBarrel(engine::Vector3 point);
    // Fires at a point close ahead.
    void Shooting(engine::Vector3 point);
    // Sound, flash, kick and reload of each shot.
    void WeaponAttackEvent(combat::Weapon& weapon);

    engine::Ref<engine::GameObject> Tower;
    engine::Ref<engine::GameObject> MainGun;
    engine::Ref<engine::GameObject> MainGunOut;
    engine::Prefab LauncherPrefab;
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
    // Its chase starts (m_OnInit) and stops (m_DeInit) the turret.
    engine::Ref<Autopilot> m_AutoPilot;
    // The live relation tables; the factions manager's when unset.
    std::shared_ptr<city::RelationManager> m_RelationManager;
    bool isInit = false;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool PoliceIsHostile();

    engine::Subscription onChase;
    engine::Subscription onStop;
};

}  // namespace game::vehicles
