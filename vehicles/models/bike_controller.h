#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"
#include "engine/routines/routine.h"
#include "vehicles/models/vehicle_controller.h"

namespace game::vehicles {

class BikeAnimatorController;

// The player's riding model of a bicycle: pedalling on the rear wheel costs stamina, the
// front wheel steers, the rider leans and jumps, the bike never rolls while a wheel is down,
// and a hard or airborne hit throws the rider off as a ragdoll.
class BikeController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr const char* JumpAxisName = "Jump";
    static constexpr float BikeMass = 500;
    static constexpr float DropSpeed = 14.8f;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float DropFromOffsetRate = 2;
    static constexpr float StaminaPerSecond = 1;
    static constexpr float StaminaPerJump = 3;
    static constexpr float jumpForce = 160000;
    // Below this stamina the pedals give nothing.
    static constexpr float MinStaminaToPedal = 10;
    static constexpr float LeanTorque = 5000;

    using VehicleController::VehicleController;

    vehicles::VehicleType GetVehicleType() const override { return vehicles::VehicleType::Bicycle; }
    // The common attaching, then no roll, the bike's mass, the wheels and the animator.
    void Init(vehicles::DrivableVehicle& vehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> done) override;
    // Throws the rider off (after a short wait), unless the brain was detached meanwhile.
    void DropFrom() override;
    // The fall-off test of one contact: true when the rider is thrown.
    bool DropFromSpeed(float relativeSpeed);
    // Some wheel touches the ground.
    bool AnyWheelGrounded() const;

    engine::Ref<engine::WheelCollider> FrontWheelCollider;
    engine::Ref<engine::WheelCollider> RearWheelCollider;
    float EngineTorque = 1500;
    float SteerAngle = 40;
    // Signed forward speed, km/h.
    float Speed = 0;
    float maxSpeed = 180;
    float Brake = 2500;
    float MotorInput = 0;
    float steerInput = 0;
    float leanInput = 0;
    // Inputs read as nothing while set (seating and falling).
    bool crashed = false;
    bool reversing = false;

protected:
    void Update() override;
    // The roll back to level while a wheel is down.
    void LateUpdate() override;

private:
    void Jump();
    engine::Routine DropSequence();
    BikeAnimatorController* AnimatorController();
};

}  // namespace game::vehicles
