#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/wheel_collider.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"
#include "vehicles/models/vehicle_controller.h"

namespace game::vehicles {

class CarSpecific;
class VehicleSound;
class VehicleStatus;

// The player's driving model of a car: a pull along the body scaled by a six-gear virtual
// gearbox, wheel torques, brakes with tail lights and brake sound, an engine pitch that
// follows the gears, a turning torque, the anti-roll stabiliser and scratch sparks.
class CarController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr float SteerMaxAngle = 30;
    static constexpr float EngineTorque = 30000;
    static constexpr float PullForce = 800000;
    static constexpr float RotateForce = 1000;
    static constexpr float StabilizationForce = 3000000;
    static constexpr int GearsCount = 6;
    static constexpr float BrakeTorque = 100;
    static constexpr float normalizedImpactAngle = 0.7f;
    static constexpr float minScratchVelocity = 3;
    static constexpr float lastGearOverallPercentage = 0.3f;

    using VehicleController::VehicleController;

    vehicles::VehicleType GetVehicleType() const override { return vehicles::VehicleType::Car; }
    void Init(vehicles::DrivableVehicle& vehicle) override;
    // The driver's door opens as the player sits down.
    void Animate(vehicles::DrivableVehicle& vehicle) override;
    // The doors close first (when animated), then the common detaching.
    void DeInit(std::function<void()> done) override;
    void FinishDeInit() override;
    void StopVehicle(bool inMoment) override;
    void Particles(const engine::Collision& collision) override;
    // Some wheel on the ground.
    bool EnabledToExit() override;
    void Drowning() override;
    // The car's own operations, after the brain's.
    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();

    // The vehicle's top speed (halved backwards) times the player's speed stat, km/h.
    float CalcMaxSpeed(bool isReverse) const;
    // Signed forward speed, km/h.
    float CalcSpeedKmh() const;
    // Every wheel on the ground (true with none).
    bool OnGround() const;
    // Sounds and sparks at the point (nothing in the game calls it).
    void OnHit(engine::Vector3 point);
    // The engine sound of a gear, with the shift sound when the clip changes.
    void ProceedEngineSound(int gear);

    engine::Prefab ScratchParticles;
    float speed = 0;
    engine::PhysicMaterial standartFrictionMaterial;
    engine::Ref<CarSpecific> carSpecific;
    engine::Ref<VehicleStatus> vehicleStatus;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    std::vector<engine::Ref<engine::WheelCollider>> steerWheels;
    float steerRate = 1;
    std::function<void()> deInitAction;
    bool deInitPending = false;
    engine::RoutineHandle deInitRoutine;
    engine::Ref<VehicleSound> vehicleSound;
    // Kept between uses of a pooled brain, with gearEffect, averageSpeed and reducePitch.
    int currGear = 0;
    float speedToNextGear = 0;
    float gearEffect = 0;
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0.9f;
    float averageSpeed = 0;
    bool reducePitch = false;
    bool isBraking = false;
    bool inited = false;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine SyncTransformAfter(float seconds);
    engine::Routine DeInitAfter(float seconds);
};

}  // namespace game::vehicles
