#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/wheel_collider.h"
#include "engine/routines/routine.h"
#include "vehicles/models/car_controller.h"

namespace game::vehicles {

class MotorcycleSpecific;
class SimpleWheelController;

// The player's riding model of a motorcycle: the car's gears, engine pitch and brake effects
// on a rear-wheel drive, a steering that softens with speed, a lean under the stick, a bank
// into curves, no roll, and a rider thrown off by hard or airborne contacts. It replaces both
// physics steps above it with the lean alone; regeneration and the water check run per frame.
class MotorcycleController : public CarController {
public:
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr float BikeMass = 500;
    static constexpr float DropSpeed = 15;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float LeanRate = 4;
    static constexpr float SteerSpeedRate = 0.25f;
    static constexpr float LeanTorqueOnGround = 2000;
    static constexpr float LeanTorqueInAir = 5000;

    using CarController::CarController;

    vehicles::VehicleType GetVehicleType() const override { return vehicles::VehicleType::Motorbike; }
    // The car's attaching, then the handlebar, no roll, the bike's mass and the two wheels.
    void Init(vehicles::DrivableVehicle& vehicle) override;
    using CarController::DeInit;
    void DeInit(std::function<void()> done) override;
    // Throws the rider off, when he may get out now.
    void DropFrom() override;
    // The fall-off test of one contact: true when the rider is thrown.
    bool DropFromSpeed(float relativeSpeed);
    // Binds the rider's arms, spine and chest to the model's hands controller.
    void SwithDriverModel(bool isGetIn);
    // Some wheel touches the ground.
    bool AnyWheelGrounded() const;

    engine::Ref<engine::WheelCollider> FrontWheelCollider;
    engine::Ref<engine::WheelCollider> RearWheelCollider;
    float EngineTorque = 1500;
    float SteerAngle = 40;
    float maxSpeed = 180;
    float Brake = 2500;
    float MotorInput = 0;
    float steerInput = 0;
    float leanInput = 0;
    // Inputs read as nothing while set (nothing in the motorcycle sets it).
    bool crashed = false;
    bool reversing = false;
    engine::Ref<vehicles::DrivableVehicle> mainDrivableVehicle;
    engine::Ref<engine::GameObject> helm;
    engine::Vector3 helmStartRotation{0, 0, 0};
    engine::Ref<MotorcycleSpecific> motorcycleSpecific;
    float leanAngle = 0;
    engine::Ref<SimpleWheelController> FrontWheelController;
    engine::Ref<SimpleWheelController> RearWheelController;

protected:
    void Start() override;
    void Update() override;
    // The lean: the whole physics step of a motorcycle.
    void FixedUpdate() override;
    // The bank into the curve.
    void LateUpdate() override;

private:
    void ResetWheels();
    engine::Routine BindRiderAfter(float seconds);
    engine::Routine DropSequence();
};

}  // namespace game::vehicles
