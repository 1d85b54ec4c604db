#pragma once

#include <functional>
#include <vector>

#include "camera_controls/input/response_curve.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scenes/prefabs.h"
#include "vehicles/models/vehicle_controller.h"

namespace engine {
struct AudioClip;
class Transform;
}  // namespace engine

namespace game::vehicles {

// The player's driving model of a tank: the two tracks get different torques to turn it on
// the spot (skid steering), road wheels, gears, track bones and the track texture follow the
// wheels, dust rises at speed and the engine loop follows the load.
class TankController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr float MaxAngularVelocity = 5;
    static constexpr float RpmMultipler = 6;
    static constexpr float OffsetReducer = 1000;
    static constexpr float MaxWheelRpm = 1000;
    static constexpr float SmoothBrakeTorqueReducer = 5;
    static constexpr float SmoothBrakeSpeed = 25;
    static constexpr float MinSpeedToHardBrake = 50;
    static constexpr float SpeedToReversing = 50;
    static constexpr float AccelerationReducer = 10;
    static constexpr float ToShowSpeedMultipler = 3;
    static constexpr float EngineRpmMultipler = 5;
    static constexpr float SmokeInitMinSpeed = 25;
    static constexpr float DeInitBrakeMultipler = 10;
    static constexpr float MoveDownRpm = -10;

    using VehicleController::VehicleController;

    vehicles::VehicleType GetVehicleType() const override { return vehicles::VehicleType::Tank; }
    // The engine on, the common attaching, the engine loop, the tank's parts and the dust.
    void Init(vehicles::DrivableVehicle& vehicle) override;
    // The engine loop and the dust stop; every wheel brakes hard.
    void DeInit(std::function<void()> done) override;
    using VehicleController::DeInit;
    // The engine loop and the dust stop until the next attaching.
    void DisableEngine() override;
    // Engine off and every wheel braking.
    void Drowning() override;

    bool EngineEnabled() const { return engineEnabled; }

    std::vector<engine::Ref<engine::Transform>> WheelTransformLeft;
    std::vector<engine::Ref<engine::Transform>> WheelTransformsRight;
    std::vector<engine::Ref<engine::WheelCollider>> WheelCollidersLeft;
    std::vector<engine::Ref<engine::WheelCollider>> WheelCollidersRight;
    std::vector<engine::Ref<engine::Transform>> UselessGearTransformsLeft;
    std::vector<engine::Ref<engine::Transform>> UselessGearTransformsRight;
    std::vector<engine::Ref<engine::Transform>> TrackBoneTransformsLeft;
    std::vector<engine::Ref<engine::Transform>> TrackBoneTransformsRight;
    engine::Ref<engine::Renderer> TrackObjectLeft;
    engine::Ref<engine::Renderer> TrackObjectRight;
    engine::Ref<engine::GameObject> ExhaustGasPoint;
    float TrackOffset = 0.1f;
    float TrackScrollSpeedMultipler = 1;
    // Torque factor by speed; flat unless the template shapes it.
    camera_controls::ResponseCurve EngineTorqueCurve{{{0, 1}, {1, 1}}};
    float EngineTorque = 250;
    float BrakeTorque = 250;
    float MinEngineRPM = 1000;
    float MaxEngineRPM = 5000;
    float MaxSpeed = 80;
    float SteerTorque = 3;
    engine::Ref<engine::AudioSource> EngineRunningAudioSource;
    const engine::AudioClip* EngineRunningAudioClip = nullptr;
    engine::Prefab WheelSlipPrefab;

    bool reversing = false;
    std::vector<engine::Ref<engine::WheelCollider>> allWheelColliders;
    std::vector<float> rotationValueLeft;
    std::vector<float> rotationValueRight;
    // |velocity| × 3: not km/h, and the limits above are read against it.
    float speed = 0;
    float acceleration = 0;
    float lastVelocity = 0;
    float engineRPM = 0;
    float motorInput = 0;
    float steerInput = 0;
    float currentVolume = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> wheelParticles;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void RotateGears(const std::vector<engine::Ref<engine::Transform>>& gears,
                     const std::vector<engine::Ref<engine::WheelCollider>>& wheels, const std::vector<float>& spin);
    void ApplyEngine();
    void ApplyBrakes();
    void ReadInputs();
    void EngineSound();
    void WheelDust();
    void AlignSide(const std::vector<engine::Ref<engine::Transform>>& visuals,
                   const std::vector<engine::Ref<engine::WheelCollider>>& wheels,
                   const std::vector<engine::Ref<engine::Transform>>& bones, std::vector<float>& spin,
                   engine::Renderer* track);
    // The nearest hit along the ray that is not part of the tank.
    bool GroundUnder(engine::Vector3 from, engine::Vector3 down, float length, engine::RaycastHit& ground) const;
    void StopEngineLoop();
    void ReturnDust();
    void BrakeAll(float torque);

    engine::Subscription gameSoundChanged;
};

}  // namespace game::vehicles
