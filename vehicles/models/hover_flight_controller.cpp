/*
 * Runs the physics step shared by hovering vehicles and keeps the lift, tilt and push it works
 * with. FixedUpdate reads the axes into members, lets the derived kind update avaibleToFly, casts
 * the ground ray, and only then applies forces, so each stage uses values from the same step. Tilt
 * and lift are accumulated from step to step, not computed from the stick directly. The derived
 * kinds turn them into motion through VerticalControl and TiltControl.
 */
#include "vehicles/models/hover_flight_controller.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/input/controls.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

void HoverFlightController::FixedUpdate() {
    vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    const player::WaterSensor* sensor = vehicle != nullptr ? vehicle->WaterSensor.Get() : nullptr;
    // Tested before IsInitialized, so a vehicle without working controls still sinks.
    if (sensor != nullptr && sensor->InWater()) Drowning();
    if (!IsInitialized) return;
    VehicleController::FixedUpdate();
    // The common step may have found it drowning.
    if (!IsInitialized) return;
    ReadInputs();
    FlightStep();
    GroundCheck();
    if (engine::Rigidbody* body = MainRigidbody.Get()) body->SetUseGravity(!avaibleToFly);
    if (!avaibleToFly) return;
    // The lift also runs on the ground, since that is how the vehicle takes off.
    VerticalControl();
    if (!isGrounded) {
        TiltControl();
        YawControl();
    } else {
        // Clearing the stored tilt and push on the ground keeps an old lean from returning at the
        // next take-off.
        ZeroTilts();
    }
}

void HoverFlightController::TakeCamera() {
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    engine::Camera* camera = cameras != nullptr ? cameras->MainCamera.Get() : nullptr;
    cameraTransform.Reset(camera != nullptr ? &camera->GetTransform() : nullptr);
}

void HoverFlightController::ReadInputs() {
    xAccelerationInput = camera_controls::Controls::GetAxis(XAccelerationAxisName);
    // Negated so that stick right gives a negative roll; TiltBookkeeping subtracts it again, which
    // makes the sideways push positive.
    zAccelerationInput = -camera_controls::Controls::GetAxis(ZAccelerationAxisName);
    verticalMovementInput = camera_controls::Controls::GetAxis(VerticalMovementAxisName);
}

void HoverFlightController::GroundCheck() {
    const vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    if (vehicle == nullptr) return;
    const engine::Transform& t = vehicle->GetTransform();
    // Starting 0.2 above the origin, the ray reaches 0.8 below it, and still finds ground that
    // lies level with the origin.
    isGrounded =
        engine::Physics::Raycast(t.Position() + t.Up() * 0.2f, -t.Up(), GroundCheckRayDistance, GroundLayerMask);
}

void HoverFlightController::TiltBookkeeping() {
    const float x = xAccelerationInput;
    const float z = zAccelerationInput;
    // These gains are per physics step and not scaled by time: at the defaults a full stick
    // reaches 30 degrees in 30 steps and a push of 25 in 50.
    xTiltAngle = std::clamp(xTiltAngle + TiltAngleSpeed * x, -MaxTiltAngle, MaxTiltAngle);
    zTiltAngle = std::clamp(zTiltAngle + TiltAngleSpeed * z, -MaxTiltAngle, MaxTiltAngle);
    xForce = std::clamp(xForce - z * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    zForce = std::clamp(zForce + x * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    const float share = std::clamp(engine::Time::FixedDeltaTime(), 0.0f, 1.0f);
    if (x == 0) {
        xTiltAngle = engine::LerpAngle(xTiltAngle, 0, share);
        zForce = Toward0(zForce, share);
    }
    if (z == 0) {
        zTiltAngle = engine::LerpAngle(zTiltAngle, 0, share);
        xForce = Toward0(xForce, share);
    }
}

void HoverFlightController::ZeroTilts() {
    xForce = 0;
    zForce = 0;
    xTiltAngle = 0;
    zTiltAngle = 0;
}

void HoverFlightController::YawControl() {
    const vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    const engine::Transform* camera = cameraTransform.Get();
    engine::Rigidbody* body = MainRigidbody.Get();
    if (vehicle == nullptr || camera == nullptr || body == nullptr) return;
    const engine::Transform& t = vehicle->GetTransform();
    const engine::Vector3 p = t.InverseTransformPoint(camera->Position() + camera->Forward() * 100.0f);
    const float distance = engine::Magnitude(p);
    if (distance <= 0) return;
    // The ratio is the sine of the angle to the side: 0 for a target dead ahead, 1 for one
    // straight to the right, negative to the left.
    body->AddTorque(t.Up() * (p.x / distance * TorqueForce), engine::ForceMode::Force);
}

float HoverFlightController::Toward0(float value, float share) {
    return value - value * share;
}

bool HoverFlightController::LiftFollowsInput() const {
    const float v = verticalMovementInput;
    const float f = verticalForce;
    // "Zero" to one decimal, so a lift still fading out can be taken over either way.
    const bool zero = std::round(f * 10) == 0;
    return v != 0 && (engine::Sign(v) == engine::Sign(f) || zero);
}

bool HoverFlightController::StepLift(float releaseCutOff) {
    const float v = verticalMovementInput;
    const float dt = engine::Time::FixedDeltaTime();
    if (LiftFollowsInput()) {
        verticalForce += VerticalMovementVelocity * v;
    } else if (v == 0) {
        // The comparison is signed: with a cut-off of 1, a released lift of -5 also drops straight
        // to 0.
        verticalForce = verticalForce < releaseCutOff ? 0.0f : Toward0(verticalForce, std::clamp(dt, 0.0f, 1.0f));
    } else {
        // With a 0.02 s step and a brake of 6, a lift of 10 loses 12 percent and becomes 8.8;
        // merely released, it would be 9.8.
        verticalForce =
            Toward0(verticalForce, std::clamp(dt * static_cast<float>(VerticalMovementBrakeForce), 0.0f, 1.0f));
    }
    verticalForce = std::clamp(verticalForce, -MaxVerticalVelocity, MaxVerticalVelocity);
    const vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    if (vehicle == nullptr || MainRigidbody.Get() == nullptr) return false;
    // Comes after the clamp and overrides the control, so at the ceiling even a full climb input
    // ends in the strongest downward lift.
    if (vehicle->GetTransform().Position().y >= MaximumHelicopterY) verticalForce = -MaxVerticalVelocity;
    return true;
}

}  // namespace game::vehicles
