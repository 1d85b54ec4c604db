#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/pools/i_initable.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scenes/prefabs.h"
#include "vehicles/body/vehicle_door.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace engine {
class BoxCollider;
class NavMeshObstacle;
class WheelCollider;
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
class VehicleSound;
class VehicleSource;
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

// The physical body of every vehicle: the driver protocol (Drive, GetOut, SetDummyDriver), the
// entry and exit checks the player's code asks, collision damage and impact sounds, the water
// check, painting, and removal outside the active sectors. The body never reads input; a
// driving brain (VehicleController) is attached while the player drives. The kinds replace its
// virtual operations, which keep this declaration order.
class DrivableVehicle : public engine::Behaviour, public core::IInitable {
public:
    static constexpr float MaxSpeedToEnter = 20;
    static constexpr float BrakeTorqueOnStart = 10;
    static constexpr float MagicConstant = 0.083f;
    static constexpr float relativeSpeedForStrongHit = 30;

    // The layers every vehicle tells apart, by name.
    static int terrainLayerNumber();
    static int chatacterLayerNumber();
    static int staticObjectLayerNumber();
    static int smallDynamicLayerNumber();
    static int complexStaticObjectLayerNumber();
    static int bigDynamicLayerNumber();
    static int defaultLayerNumber();

    explicit DrivableVehicle(engine::GameObject& owner);
    ~DrivableVehicle() override;

    // ---- The kind's operations, in their fixed order ----
    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    // The vehicle plays the player's seating animations itself.
    virtual bool IsControlsPlayerAnimations() const { return false; }
    // The anti-roll push of the kinds that have one.
    virtual void ApplyStabilization(float force) {}
    // Damage to the driver's hit box (the motorcycle reacts to it).
    virtual void OnDriverStatusDamageEvent(float damage, player::HitEntity* owner) {}
    // Sets OnGround as the kind decides.
    virtual void CheckLocationOnGround() { OnGround = true; }
    // A seated city driver: his hit box becomes the current driver until he goes back to the pools.
    virtual void SetDummyDriver(vehicles::DummyDriver* driver);
    // Taken from the pool: a colour, the damageable part at full health, the centre of mass,
    // the paint, the water sensor. Raises when the template names no driving brain.
    void Init() override;
    // Back to the pool: the brain returned, the obstacle removed, the water sensor reset.
    void DeInit() override;
    // Slower than 20 m/s and not a transformer car.
    virtual bool IsAbleToEnter();
    // True when the point lies on the vehicle's right-hand side (the exit code reads it so).
    virtual bool PointOnTheLeft(engine::Vector3 point);
    virtual void ConstraintsSetup(bool isIn) {}
    // The player drives: a brain from the pools is attached and initialised.
    virtual void Drive(player::Player& driver);
    virtual void SteerStabilization(float steer) {}
    // Nobody drives: the brain is detached (and goes back to the pools when it is done).
    virtual void GetOut();
    // A carving navigation obstacle of the box collider's size and centre, unless it has one;
    // true when it added one.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    // Brake torque 10 on every wheel collider below the vehicle.
    virtual void StopVehicle();
    // A new contact: impact sounds, ramming damage to other vehicles and self damage on walls.
    // (Also called by the components that reroute contacts to the vehicle.)
    virtual void OnContact(const engine::Collision& collision);
    virtual void OnCollisionSpecific(const engine::Collision& collision) {}
    // The door animation of a passenger getting in or out while nobody drives.
    virtual void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {}
    // Entry 1 of the entry points when toLeft, else entry 0.
    virtual engine::Vector3 GetExitPosition(bool toLeft);
    // Whether the driver's door is blocked on the mask; offset is the way out either way.
    virtual bool IsDoorBlockedOffset(int32_t layerMask, engine::Transform* driver, engine::Vector3& offset,
                                     bool horizontalCheckOnly);

    // ---- Queries ----
    // The vehicle's rigid body, looked up on its object on first use and kept.
    engine::Rigidbody* MainRigidbody() {
        if (!mainRigidbody) mainRigidbody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
        return mainRigidbody.Get();
    }
    // The vehicle's damageable part, looked up in its children once; may be none.
    VehicleStatus* GetVehicleStatus();
    VehicleSource* GetVehicleSource() const { return vehicleSource.Get(); }
    // The per-model record (a copy of the template kept beside the vehicle); none without one.
    VehicleSpecific* VehicleSpecificData();
    // Signed forward speed in km/h (negative when rolling backwards).
    float Speed();
    // True unless the vehicle's damageable part is armoured.
    bool DriverIsVulnerable();
    // The chosen paint colour (white without colours).
    engine::Color GetVehicleColor() const;

    // ---- Driver and surroundings ----
    // No driver; the damageable part belongs to no faction.
    void ResetDriver();
    void SetCurrentDriverColliderTrigger(bool value);
    // Wheels on and substrate off, or the other way (only with both set).
    void ChangeSubstrate(bool isSubstrate);
    // Removes the vehicle from the world: back to the pools, or destroyed when it is not pooled.
    void DestroyVehicle();
    // The rigid body's centre of mass at the point (scaled by the vehicle's scale), then a box
    // inertia from the damageable part's collider.
    void ApplyCenterOfMass(engine::Transform* newCenterOfMass);
    void CalculateInertiaTensor();
    // Paints the renderers with the chosen colour (only when Tuning is set).
    void ChangeColor(const std::vector<engine::Ref<engine::Renderer>>& renderers);

    // ---- Template data ----
    engine::Ref<engine::GameObject> VehicleSubstrateColider;
    engine::Ref<engine::GameObject> Wheels;
    engine::Prefab VehicleControllerPrefab;
    engine::Prefab VehicleSpecificPrefab;
    // The engine and gear sounds (a component on the vehicle's sound object).
    engine::Ref<VehicleSound> SoundsPrefab;
    engine::Ref<engine::GameObject> SimpleModel;
    int32_t m_ColorIndex = 0;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;
    std::vector<engine::Color> m_Colors;
    bool Tuning = false;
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
    // Creation: the paint block, the source collider, the 10 s sector check, the transformer mark.
    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) final { OnContact(collision); }
    // Each step: the sector timer, the hit-sound cool-down, water and drowning, ground contact.
    void FixedUpdate() override;

    // Impact sounds by what was hit and how hard, and the brain's sparks.
    void ImpactEffects(const engine::Collision& collision);
    // Outside the active sectors the vehicle leaves the world.
    void VerySlowUpdate();

    // The water surface height the sensor last reported.
    float waterDepth = -1000;
    // Cool-down of the light-object hit sound.
    float hitTimer = 1;

private:
    engine::MaterialPropertyBlock m_PropertyBlock;
    std::unique_ptr<core::SlowUpdateProc> verySlowUpdateProc;
    engine::Ref<VehicleSource> vehicleSource;
    engine::Ref<engine::BoxCollider> boxSource;
    // The brain detached by GetOut, until it has finished.
    engine::Ref<VehicleController> oldController;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<VehicleStatus> vehicleStatus;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::Ref<VehicleSpecific> specificData;
    bool statusLookedUp = false;
    // StopVehicle's list of the wheels, kept for the next time the car comes out of its pool.
    std::vector<engine::WheelCollider*> stoppedWheels;
};

}  // namespace game::vehicles
