#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "vehicles/models/vehicle_controller.h"

namespace engine {
class Transform;
}

namespace game::vehicles {

// What the helicopter's and the plane's flight models share: the inputs, the ground ray, the
// tilt and push bookkeeping and the nose turning toward where the camera looks. Each kind
// applies the tilt and the lift its own way.
class HoverFlightController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EnterInAnimationLength = 5;
    static constexpr float EvacuationForce = 2;
    static constexpr float MaximumHelicopterY = 250;

    using VehicleController::VehicleController;

    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }

    int32_t GroundLayerMask = -1;
    float TiltAngleSpeed = 1;
    float MaxTiltAngle = 30;
    float VerticalMovementVelocity = 0.2f;
    float MaxVerticalVelocity = 20;
    int32_t VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25;
    float TorqueForce = 200000;
    float MaxBladesRotateSpeed = 20;
    float AvaibleToFlyBladesRotateSpeed = 10;
    float RigidbodyAngularDrag = 2;

    bool isGrounded = false;
    bool avaibleToFly = false;
    float verticalMovementInput = 0;
    float xAccelerationInput = 0;
    float zAccelerationInput = 0;
    engine::Ref<engine::Transform> cameraTransform;
    float verticalForce = 0;
    float xTiltAngle = 0;
    float zTiltAngle = 0;
    float zForce = 0;
    float xForce = 0;
    std::function<void()> deInitAction;

protected:
    // Each physics step: the water check, the common step, the inputs, the kind's own step, the
    // ground ray; then, once it can fly, the lift, and the tilt and yaw in the air.
    void FixedUpdate() override;
    // What a kind does between reading the inputs and the ground ray (the helicopter's rotor).
    virtual void FlightStep() {}
    virtual void VerticalControl() = 0;
    virtual void TiltControl() = 0;
    // The game camera's transform (none without a camera manager).
    void TakeCamera();
    void ReadInputs();
    // A ray from 0.2 above the body's origin, 1 down its own down axis.
    void GroundCheck();
    // Tilts and pushes follow the horizontal inputs; a released input lets them relax.
    void TiltBookkeeping();
    void ZeroTilts();
    // The nose turns toward the point 100 ahead of the camera.
    void YawControl();
    // The lift decays toward 0 by the share of itself; the sign tests of both kinds.
    static float Toward0(float value, float share);
    bool LiftFollowsInput() const;
    // The lift of one step: it follows a pushed control, relaxes when the control is let go (to 0
    // at once when it falls below releaseCutOff) and brakes against a reversed one, within its
    // limits, forced down at the ceiling. False without the vehicle or its body, whose ceiling
    // is then not checked.
    bool StepLift(float releaseCutOff);
};

}  // namespace game::vehicles
