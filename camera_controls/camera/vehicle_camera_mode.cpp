/*
 * Follows a vehicle, with nearly all the work done in the physics step and only the result shown
 * per frame. FixedStepUpdate smooths the vehicle's position, measures its velocity, applies the
 * pad, finds the distance that collision allows, and lets the auto reset or the snap change rotX
 * and rotY. It never moves the camera itself: it puts the wanted position and direction into two
 * filters, and PostUpdate copies the filtered values to the camera. The next physics step takes
 * its angles from that camera, closing the loop.
 */
#include "camera_controls/camera/vehicle_camera_mode.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/camera/camera_angles.h"
#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/car_config.h"
#include "camera_controls/input/controls.h"
#include "camera_controls/input/input_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace game::camera_controls {

namespace ca = camera_angles;

namespace {

// The angle of a rotation in degrees; rotations this close to none count as none.
float TurnAngle(engine::Quaternion q) {
    // A quaternion and its negative are the same turn, hence the absolute value. The limit of
    // 0.999999 treats turns below about 0.16 degrees as none.
    const float w = std::fabs(q.w);
    if (w > 0.999999f) return 0;
    return 2 * std::acos(std::min(w, 1.0f)) * engine::Rad2Deg;
}

}  // namespace

// Rebuilds all four filters and fills the camera's two with its present pose, so PostUpdate has a
// sensible value to show even before the first physics step.
void VehicleCameraMode::Init() {
    CameraMode::Init();
    const engine::GameObject* target = Target.Get();
    const engine::Vector3 at = target != nullptr ? target->GetTransform().Position() : cameraTarget;
    if (LerpFromLastPos) targetPos = at;
    engine::Transform* camera = cameraTransform.Get();
    if (camera != nullptr) camera->LookAt(cameraTarget);
    config.Reset(GetComponent<CarConfig>());
    lastTargetPos = at;
    targetVelocity = engine::Vector3(0);
    camPositionFilter = PositionFilter(filterCount, filterCoef);
    camDirectionFilter = PositionFilter(filterCount, filterCoef);
    targetFilter = PositionFilter(filterCount, filterCoef);
    velocityFilter = PositionFilter(filterCount, filterCoef);
    if (camera != nullptr) {
        camPositionFilter.Reset(camera->Position());
        camDirectionFilter.Reset(camera->Forward());
    }
    targetFilter.Reset(at);
    velocityFilter.Reset(engine::Vector3(0));
    resetTimeout = 0;
}

void VehicleCameraMode::OnActivate() {
    SetCameraConfigMode(DefaultConfiguration);
    activateTimeout = 1;
    targetVelocity = engine::Vector3(0);
}

// Puts the camera back on its parent's origin and holds the view behind the vehicle for the next
// second.
void VehicleCameraMode::Reset() {
    activateTimeout = 1;
    if (engine::Transform* camera = cameraTransform.Get()) {
        camera->SetLocalRotation(engine::Identity());
        camera->SetLocalPosition(engine::Vector3(0));
    }
}

engine::Vector3 VehicleCameraMode::GetOffsetPos() const {
    const Config* preset = config.Get();
    const engine::GameObject* target = Target.Get();
    if (preset == nullptr || target == nullptr || !preset->IsVector3("TargetOffset")) return engine::Vector3(0);
    const engine::Vector3 o = preset->GetVector3("TargetOffset") + targetOffset;
    const engine::Transform& t = target->GetTransform();
    // Forward and right are flattened but up is the vehicle's own, so the height offset leans with
    // the body on a slope.
    return o.z * ca::Flat(t.Forward()) + o.x * ca::Flat(t.Right()) + o.y * t.Up();
}

void VehicleCameraMode::FixedStepUpdate() {
    const engine::GameObject* target = Target.Get();
    const Config* preset = config.Get();
    engine::Transform* camera = cameraTransform.Get();
    camera_controls::InputManager* input = InputManager.Get();
    if (target == nullptr || preset == nullptr || camera == nullptr || input == nullptr) return;
    const float dt = engine::Time::DeltaTime();
    const engine::Transform& t = target->GetTransform();
    const engine::Vector3 at = t.Position();

    targetFilter.AddSample(at);
    if (dt > 0) {
        // Must come before lastTargetPos is overwritten below. Height is left out, so falling or
        // climbing adds no speed.
        targetVelocity = {(at.x - lastTargetPos.x) / dt, 0, (at.z - lastTargetPos.z) / dt};
        velocityFilter.AddSample(targetVelocity);
    }
    const engine::Vector2 dz = preset->GetVector2("DeadZone");
    if (engine::SqrMagnitude(dz) > engine::Epsilon) {
        engine::Vector3 goal;
        if (ca::DeadZoneGoal(targetPos, targetFilter.GetValue(), dz, *camera, goal)) {
            targetPos =
                engine::SmoothDamp(targetPos, goal, springVelocity, preset->GetFloat("Spring"), engine::Infinity, dt);
        }
        // The velocity is the vehicle's own from step to step.
        lastTargetPos = at;
    } else {
        targetPos =
            engine::SmoothDamp(lastTargetPos, at, springVelocity, preset->GetFloat("Spring"), engine::Infinity, dt);
        lastTargetPos = targetPos;
    }

    // The camera pad, read straight from its axes.
    const float h = Controls::GetAxis("Horizontal_R");
    const float v = Controls::GetAxis("Vertical_R");
    rotationInput = h * h + v * v > engine::Epsilon;
    rotationInputTimeout += dt;
    if (rotationInput) {
        rotationInputTimeout = 0;
        // Any touch of the pad makes the next automatic turn start slowly again.
        autoRotSpeed = preset->GetFloat("AutoTurnMinSpeed");
    }
    rotX = ca::Yaw(camera->Forward());
    rotY = ca::Pitch(camera->Forward());
    rotY += v * preset->GetFloat("RotationSpeedY");
    rotX += h * preset->GetFloat("RotationSpeedX");
    rotY = ca::ClampPitch(rotY, preset->GetFloat("RotationYMax"), preset->GetFloat("RotationYMin"));

    // Pulled back with speed: the distance doubles at 33.3 m/s with the default 0.03.
    const float d = preset->GetFloat("Distance");
    // Distance 6 at 10 m/s with 0.03 adds 6 * 0.3 = 1.8, so the camera wants 7.8.
    rollbackDistance =
        d * engine::Clamp01(preset->GetFloat("SpeedRollback") * engine::Magnitude(velocityFilter.GetValue()));
    const engine::Vector3 base = targetPos + GetOffsetPos();
    const float wanted = d + rollbackDistance;
    CameraCollision* service = collision.Get();
    if (service != nullptr) {
        service->ProcessCollision(collisionTargetDist, collisionDistance, base, GetTargetHeadPos(), camera->Forward(),
                                  wanted);
    } else {
        collisionTargetDist = 1;
        collisionDistance = wanted;
    }
    if (wanted > 0) collisionTargetDist = std::min(collisionTargetDist, collisionDistance / wanted);
    // The factor applies per physics step: 1 jumps straight to the allowed distance, 0.5 covers
    // half of the gap. Without a service it is 1.
    const float a = collisionDistance < targetDistance ? (service != nullptr ? service->GetClipSpeed() : 1)
                                                       : (service != nullptr ? service->GetReturnSpeed() : 1);
    targetDistance = collisionDistance * a + targetDistance * (1 - a);
    const float smooth = currCollisionTargetDist > collisionTargetDist
                             ? (service != nullptr ? service->GetTargetClipSpeed() : 0)
                             : (service != nullptr ? service->GetReturnTargetSpeed() : 0);
    currCollisionTargetDist = engine::SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                                 smooth, engine::Infinity, dt);
    cameraTarget = base + (GetTargetHeadPos() - base) * engine::Clamp01(1 - currCollisionTargetDist);

    // Runs before the snap below, which overwrites both angles and so wins while activateTimeout
    // is positive.
    AutoResetStep(dt);

    if (input->GetInput(InputType::Reset, false)) activateTimeout = 0.1f;
    activateTimeout -= dt;
    if (activateTimeout > 0) {
        // The preset's pitch has the opposite sign to rotY and is in degrees; 0.0174533 is pi /
        // 180.
        rotY = -preset->GetFloat("DefaultYRotation") * 0.0174533f;
        rotX = ca::Yaw(t.Forward());
    }
    const engine::Vector3 dir = ca::Direction(rotX, rotY);
    camPositionFilter.AddSample(cameraTarget - dir * targetDistance);
    camDirectionFilter.AddSample(dir);
}

// Turns rotX and rotY toward the default pitch and, at speed, toward the direction of travel. The
// caller has already checked the preset.
void VehicleCameraMode::AutoResetStep(float dt) {
    const Config* preset = config.Get();
    if (!preset->GetBool("AutoReset")) return;
    resetTimeout -= dt;
    if (rotationInputTimeout < 0.1f) resetTimeout = preset->GetFloat("AutoResetTimeout");
    if (resetTimeout > 0) {
        autoCameraVelocityTurn = false;
        return;
    }
    // Pins the timer at zero so that it does not run ever further below while the reset is active.
    resetTimeout = 0;
    const float minSpeed = preset->GetFloat("AutoTurnMinSpeed");
    const float maxSpeed = preset->GetFloat("AutoTurnMaxSpeed");
    const float whenRotate = preset->GetFloat("WhenRotateSpeed");
    // Keeping the present yaw as the goal means that a slow vehicle only gets its pitch eased
    // back.
    float yaw = rotX;
    const engine::Vector3 velocity = velocityFilter.GetValue();
    // In km/h, the unit of WhenRotateSpeed. With a setting of 30, turning starts above 30 km/h
    // and, once started, goes on while the speed is above 3, so it does not flicker around one
    // limit.
    const float s = engine::Magnitude(velocity) * 3.6f;
    // Behind the direction of travel while fast, and down to a tenth of that speed once turning.
    if (s > whenRotate || (autoCameraVelocityTurn && s > 0.1f * whenRotate)) {
        yaw = ca::Yaw(velocity);
        autoCameraVelocityTurn = true;
    } else {
        autoRotSpeed = minSpeed;
        if (autoCameraVelocityTurn && s < 0.1f * whenRotate) autoCameraVelocityTurn = false;
    }
    const engine::Vector3 goal = ca::Direction(yaw, -preset->GetFloat("DefaultYRotation") * 0.0174533f);
    const engine::Vector3 current = ca::Direction(rotX, rotY);
    const engine::Quaternion q = engine::FromToRotation(current, goal);
    const float angle = TurnAngle(q);
    // Speeds the turn up each step until AutoTurnMaxSpeed; the pad, a slow vehicle or a finished
    // turn puts it back to the minimum.
    autoRotSpeed = std::min(autoRotSpeed + preset->GetFloat("AutoTurnAcceleration") * dt, maxSpeed);
    autoRotSpeed = engine::Clamp(autoRotSpeed, std::min(minSpeed, angle), maxSpeed);
    // Speed is in degrees per second, so this is the share of the angle covered now: 30 * 0.02 / 6
    // = 0.1, or 0.6 of 6 degrees. The cap of 1 prevents overshoot, and a zero angle skips the
    // division.
    const engine::Quaternion step =
        angle == 0 ? q : engine::Slerp(engine::Identity(), q, std::min(1.0f, autoRotSpeed * dt / angle));
    // The step's own angle, not rounded to none: small steps of a slow turn still count.
    if (2 * std::acos(std::min(std::fabs(step.w), 1.0f)) * engine::Rad2Deg < engine::Epsilon) autoRotSpeed = minSpeed;
    const engine::Vector3 turned = engine::Rotate(step, current);
    rotX = ca::Yaw(turned);
    rotY = ca::Pitch(turned);
}

void VehicleCameraMode::PostUpdate() {
    const Config* preset = config.Get();
    engine::Transform* camera = cameraTransform.Get();
    if (preset == nullptr || camera == nullptr) return;
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetFieldOfView(preset->GetFloat("FOV"));
    // The filters hold the results of the physics steps, so a frame without a step shows the same
    // pose again.
    camera->SetForward(camDirectionFilter.GetValue());
    camera->SetPosition(camPositionFilter.GetValue());
}

}  // namespace game::camera_controls
