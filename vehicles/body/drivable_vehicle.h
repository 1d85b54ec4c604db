#pragma once

#include <functional>
#include <vector>

#include "core/pools/i_initable.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scenes/prefabs.h"
#include "vehicles/body/vehicle_type.h"

namespace engine {
class NavMeshObstacle;
class Transform;
}  // namespace engine

namespace game::city {
class DriverStatus;
}

namespace game::player {
class HitEntity;
class Player;
class WaterSensor;
}  // namespace game::player

namespace game::vehicles {

class DummyDriver;
class VehicleController;
class VehicleSpecific;
class VehicleStatus;

// The points placed on a vehicle's template.
struct VehiclePointsContainer {
    engine::Ref<engine::Transform> CenterOfMass;
    engine::Ref<engine::Transform> DriverPosition;
    engine::Ref<engine::Transform> TrafficDriverPosition;
    // 0: where the player walks to get in and the normal exit; 1: the other exit; 2 and 4:
    // where a dummy driver is put out alive and dead; 3: the forced entry.
    std::vector<engine::Ref<engine::Transform>> EnterFromPositions;
    // Where the player lands when jumping out of a fast vehicle (may be none).
    engine::Ref<engine::Transform> JumpOutPosition;
};

// The physical body of every vehicle: the driver protocol (Drive, GetOut), the entry and exit
// checks the player's code asks, and the navigation obstacle while the player walks to a door.
// The body never reads input; a driving brain (VehicleController) is attached while the
// player drives. (Collision damage, painting and the water check come with the vehicles.)
class DrivableVehicle : public engine::Behaviour, public core::IInitable {
public:
    static constexpr float MaxSpeedToEnter = 20;
    static constexpr float BrakeTorqueOnStart = 10;
    static constexpr float MagicConstant = 0.083f;

    explicit DrivableVehicle(engine::GameObject& owner);
    ~DrivableVehicle() override;

    // ---- The kind ----
    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    // The vehicle plays the player's seating animations itself.
    virtual bool IsControlsPlayerAnimations() const { return false; }

    // ---- Pool life ----
    // Taken from the pool: the damageable part at full health, the centre of mass, the water
    // sensor. Raises when the template names no driving brain.
    void Init() override;
    // Back to the pool: the brain returned, the obstacle removed, the water sensor reset.
    void DeInit() override;

    // ---- Queries ----
    // The vehicle's rigid body, looked up on its object on first use and kept.
    engine::Rigidbody* MainRigidbody() {
        if (!mainRigidbody) mainRigidbody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
        return mainRigidbody.Get();
    }
    // The vehicle's damageable part, looked up in its children once; may be none.
    VehicleStatus* GetVehicleStatus();
    // The per-model record (a copy of the template kept beside the vehicle); none without one.
    VehicleSpecific* VehicleSpecificData();
    // Signed forward speed in km/h (negative when rolling backwards).
    float Speed();
    // Slower than 20 m/s and not a transformer car.
    virtual bool IsAbleToEnter();
    // True when the point lies on the vehicle's right-hand side.
    virtual bool PointOnTheLeft(engine::Vector3 point);
    // Entry 1 of the entry points when toLeft, else entry 0.
    virtual engine::Vector3 GetExitPosition(bool toLeft);
    // Whether the driver's door is blocked on the mask; offset is the way out either way.
    virtual bool IsDoorBlockedOffset(int32_t layerMask, engine::Transform* driver, engine::Vector3& offset,
                                     bool horizontalCheckOnly);
    // True unless the vehicle's damageable part is armoured.
    bool DriverIsVulnerable();

    // ---- The driver protocol ----
    // The player drives: a brain from the pools is attached and initialised.
    virtual void Drive(player::Player& driver);
    // Nobody drives: the brain is detached (and goes back to the pools when it is done).
    virtual void GetOut();
    // No driver; the damageable part belongs to no faction.
    void ResetDriver();
    // Damage to the driver's hit box (the motorcycle reacts to it).
    virtual void OnDriverStatusDamageEvent(float damage, player::HitEntity* owner) {}
    void SetCurrentDriverColliderTrigger(bool value);

    // ---- Around the vehicle ----
    // A carving navigation obstacle of the box collider's size and centre, unless it has one;
    // true when it added one.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    // Brake torque 10 on every wheel collider below the vehicle.
    virtual void StopVehicle();
    // Wheels on and substrate off, or the other way (only with both set).
    void ChangeSubstrate(bool isSubstrate);
    // Removes the vehicle from the world: back to the pools, or destroyed when it is not pooled.
    void DestroyVehicle();
    // The rigid body's centre of mass at the point (scaled by the vehicle's scale), then a box
    // inertia from the damageable part's collider.
    void ApplyCenterOfMass(engine::Transform* newCenterOfMass);
    void CalculateInertiaTensor();

    // ---- Template data ----
    engine::Ref<engine::GameObject> VehicleSubstrateColider;
    engine::Ref<engine::GameObject> Wheels;
    engine::Prefab VehicleControllerPrefab;
    engine::Prefab VehicleSpecificPrefab;
    engine::Ref<engine::GameObject> SimpleModel;
    bool OnGround = true;
    float Acceleration = 1;
    float MaxSpeed = 100;
    float DamagePerSpeed = 10;
    float SpeedForImpact = 7;
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    engine::Ref<player::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;
    // The blend rate of the player's body into the seat.
    float ToSitPositionLerpTic = 0.15f;
    float ExitRightMinDistance = 1.5f;
    float ExitLeftMinDistance = 1.5f;
    float ExitUpMinDistance = 3;

    // ---- State ----
    // The hit box of whoever drives it, or none.
    engine::Ref<city::DriverStatus> CurrentDriver;
    // Whether the door animation plays on the next entry and exit.
    bool AnimateGetInOut = true;
    bool DeepInWater = false;
    engine::Ref<vehicles::DummyDriver> DummyDriver;
    // The driving brain while the player drives.
    engine::Ref<VehicleController> controller;
    bool isTransformer = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    // The water surface height the sensor last reported.
    float waterDepth = -1000;
    // The brain detached by GetOut, until it has finished.
    engine::Ref<VehicleController> oldController;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<VehicleStatus> vehicleStatus;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::Ref<VehicleSpecific> specificData;
    bool statusLookedUp = false;
};

}  // namespace game::vehicles
