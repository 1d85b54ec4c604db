/*
 * Follows a flying target in three steps that hand state on through members. GameUpdate measures
 * the velocity of the followed point, FixedStepUpdate moves that point and works out how far
 * obstacles pull the aim toward the head, and PostUpdate turns the camera by stick or flight path
 * and places it. PostUpdate leaves rollbackDistance for the next FixedStepUpdate and lastTargetPos
 * for the next GameUpdate. Without the preset that Init looks up, the steps return early.
 */
#include "camera_controls/camera/fly_camera_mode.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/camera/camera_angles.h"
#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/fly_config.h"
#include "camera_controls/input/controls.h"
#include "camera_controls/input/input_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace game::camera_controls {

namespace ca = camera_angles;

namespace {

// The absolute value gives q and -q, the same rotation, the same angle in degrees. Turns under
// about 0.16 degrees read as exactly 0, which AutoResetStep tests before it divides by the angle.
float TurnAngle(engine::Quaternion q) {
    const float w = std::fabs(q.w);
    if (w > 0.999999f) return 0;
    return 2 * std::acos(std::min(w, 1.0f)) * engine::Rad2Deg;
}

}  // namespace

// With LerpFromLastPos set, targetPos and lastTargetPos start at the same place, so the first
// velocity carries no jump from an earlier flight.
void FlyCameraMode::Init() {
    CameraMode::Init();
    const engine::GameObject* target = Target.Get();
    const engine::Vector3 at = target != nullptr ? target->GetTransform().Position() : cameraTarget;
    if (LerpFromLastPos) targetPos = at;
    if (engine::Transform* camera = cameraTransform.Get()) camera->LookAt(cameraTarget);
    FlyConfig* preset = GetComponent<FlyConfig>();
    config.Reset(preset);
    // Every flight starts from the preset's defaults, "Default" current.
    if (preset != nullptr) preset->LoadDefault();
    lastTargetPos = at;
    targetVelocity = engine::Vector3(0);
    targetFilter = PositionFilter(10, 1);
    velocityFilter = PositionFilter(10, 1);
    targetFilter.Reset(at);
    velocityFilter.Reset(engine::Vector3(0));
    resetTimeout = 0;
}

// For one second PostUpdate then takes the angles from the flight, overriding the stick.
void FlyCameraMode::OnActivate() {
    SetCameraConfigMode(DefaultConfiguration);
    activateTimeout = 1;
    targetVelocity = engine::Vector3(0);
}

// The preset's offset plus the mode's own, laid along the target's axes: z on forward, x on right,
// y on up. Zero without a preset, a target or a TargetOffset entry.
engine::Vector3 FlyCameraMode::GetOffsetPos() const {
    const Config* preset = config.Get();
    const engine::GameObject* target = Target.Get();
    if (preset == nullptr || target == nullptr || !preset->IsVector3("TargetOffset")) return engine::Vector3(0);
    const engine::Vector3 o = preset->GetVector3("TargetOffset") + targetOffset;
    const engine::Transform& t = target->GetTransform();
    return o.z * ca::Flat(t.Forward()) + o.x * ca::Flat(t.Right()) + o.y * t.Up();
}

float FlyCameraMode::FlightPitch() const {
    // The look rotation's pitch in degrees, 0..360, read with the presets' sign.
    const float deg = engine::EulerAngles(engine::LookRotation(velocityFilter.GetValue())).x;
    return deg * ca::PresetDegToRad;
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    const Config* preset = config.Get();
    const engine::GameObject* target = Target.Get();
    if (preset == nullptr || target == nullptr) return;
    // With no spring and no dead zone, as in the defaults, the point sits right on the target;
    // otherwise FixedStepUpdate moves it.
    if (preset->GetFloat("Spring") <= 0 && engine::SqrMagnitude(preset->GetVector2("DeadZone")) <= engine::Epsilon)
        targetPos = target->GetTransform().Position();
    const float dt = engine::Time::DeltaTime();
    if (dt > 0) {
        targetVelocity = (targetPos - lastTargetPos) / dt;
        velocityFilter.AddSample(targetVelocity);
    }
}

void FlyCameraMode::FixedStepUpdate() {
    const engine::GameObject* target = Target.Get();
    const Config* preset = config.Get();
    engine::Transform* camera = cameraTransform.Get();
    if (target == nullptr || preset == nullptr || camera == nullptr) return;
    const float dt = engine::Time::DeltaTime();
    targetFilter.AddSample(target->GetTransform().Position());

    // The collision step with the pull-back of the last frame; it only moves the aim point.
    const float d = preset->GetFloat("Distance");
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
    // The aim factor is capped at the share of the distance that is free: 1.5 m of 2 m wanted
    // gives at most 0.75.
    if (wanted > 0) collisionTargetDist = std::min(collisionTargetDist, collisionDistance / wanted);
    // Moving in and moving back have their own rates. At a rate of 0.25, going from 2 m toward 1 m
    // gives 1 * 0.25 + 2 * 0.75 = 1.75 m; without a collision service the new distance counts at
    // once.
    const float a = collisionDistance < targetDistance ? (service != nullptr ? service->GetClipSpeed() : 1)
                                                       : (service != nullptr ? service->GetReturnSpeed() : 1);
    targetDistance = collisionDistance * a + targetDistance * (1 - a);
    const float smooth = currCollisionTargetDist > collisionTargetDist
                             ? (service != nullptr ? service->GetTargetClipSpeed() : 0)
                             : (service != nullptr ? service->GetReturnTargetSpeed() : 0);
    currCollisionTargetDist = engine::SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                                 smooth, engine::Infinity, dt);

    const engine::Vector2 dz = preset->GetVector2("DeadZone");
    if (engine::SqrMagnitude(dz) > engine::Epsilon) {
        engine::Vector3 goal;
        if (ca::DeadZoneGoal(targetPos, targetFilter.GetValue(), dz, *camera, goal)) {
            targetPos =
                engine::SmoothDamp(targetPos, goal, springVelocity, preset->GetFloat("Spring"), engine::Infinity, dt);
        }
    } else {
        targetPos = engine::SmoothDamp(targetPos, targetFilter.GetValue(), springVelocity, preset->GetFloat("Spring"),
                                       engine::Infinity, dt);
    }
}

void FlyCameraMode::PostUpdate() {
    const engine::GameObject* target = Target.Get();
    const Config* preset = config.Get();
    engine::Transform* camera = cameraTransform.Get();
    camera_controls::InputManager* input = InputManager.Get();
    if (target == nullptr || preset == nullptr || camera == nullptr || input == nullptr) return;
    const float dt = engine::Time::DeltaTime();
    if (input->GetInput(InputType::Reset, false)) activateTimeout = 0.1f;
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetFieldOfView(preset->GetFloat("FOV"));

    const float h = Controls::GetAxis("Horizontal_R");
    const float v = Controls::GetAxis("Vertical_R");
    rotationInput = h * h + v * v > engine::Epsilon;
    rotationInputTimeout += dt;
    if (rotationInput) {
        rotationInputTimeout = 0;
        autoRotSpeed = preset->GetFloat("AutoTurnMinSpeed");
    }
    // Read back from the camera each frame, so a turn made elsewhere is carried on instead of
    // being overwritten.
    rotX = ca::Yaw(camera->Forward());
    rotY = ca::Pitch(camera->Forward());
    rotY += v * preset->GetFloat("RotationSpeedY");
    rotX += h * preset->GetFloat("RotationSpeedX");
    rotY = ca::ClampPitch(rotY, preset->GetFloat("RotationYMax"), preset->GetFloat("RotationYMin"));

    const engine::Vector3 base = targetPos + GetOffsetPos();
    // At 1 the aim is the followed point with its offset, at 0.75 a quarter of the way to the
    // head, at 0 the head itself.
    cameraTarget = base + (GetTargetHeadPos() - base) * engine::Clamp01(1 - currCollisionTargetDist);

    activateTimeout -= dt;
    if (activateTimeout > 0) {
        rotY = FlightPitch();
        rotX = ca::Yaw(target->GetTransform().Forward());
    }
    AutoResetStep(dt);
    camera->SetForward(ca::Direction(rotX, rotY));
    // Grows with speed up to one whole Distance. With the defaults of 2 m and 0.03, 20 m/s gives 2
    // * 0.6 = 1.2 m.
    rollbackDistance = preset->GetFloat("Distance") * engine::Clamp01(preset->GetFloat("SpeedRollback") *
                                                                      engine::Magnitude(velocityFilter.GetValue()));
    // A fixed 5 m: the collision only moves the aim point toward the head.
    camera->SetPosition(cameraTarget - camera->Forward() * FixedDistance);
    // Stored last, so the next GameUpdate sees all movement of targetPos since this frame.
    lastTargetPos = targetPos;
}

// Turns rotX and rotY toward the flight path once the stick has rested. The caller must have
// checked the preset, which is used here without a null test.
void FlyCameraMode::AutoResetStep(float dt) {
    const Config* preset = config.Get();
    if (!preset->GetBool("AutoReset")) return;
    resetTimeout -= dt;
    // The wait is refilled until 0.1 s after the last input, so with the default of 1 s the turn
    // starts about 1.1 s after the stick is let go.
    if (rotationInputTimeout < 0.1f) resetTimeout = preset->GetFloat("AutoResetTimeout");
    if (resetTimeout > 0) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0;
    const float minSpeed = preset->GetFloat("AutoTurnMinSpeed");
    const float maxSpeed = preset->GetFloat("AutoTurnMaxSpeed");
    const float whenRotate = preset->GetFloat("WhenRotateSpeed");
    float yaw = rotX;
    // Compared in km/h. With the default of 20 the yaw starts to follow the flight above 20 km/h
    // and holds on down to 2, so it does not flicker around a single limit. While the yaw is not
    // following, only the pitch is lined up.
    const float s = engine::Magnitude(targetVelocity) * 3.6f;
    if (s > whenRotate || (autoCameraVelocityTurn && s > 0.1f * whenRotate)) {
        yaw = ca::Yaw(targetVelocity);
        autoCameraVelocityTurn = true;
    } else {
        autoRotSpeed = minSpeed;
        if (autoCameraVelocityTurn && s < 0.1f * whenRotate) autoCameraVelocityTurn = false;
    }
    const engine::Vector3 goal = ca::Direction(yaw, FlightPitch());
    const engine::Vector3 current = ca::Direction(rotX, rotY);
    const engine::Quaternion q = engine::FromToRotation(current, goal);
    // With the defaults the speed climbs 5, 5.5, 6.05 and so on to at most 180, and a raise never
    // takes it above the angle left.
    const float angle = TurnAngle(q);
    // The turn speeds up by a factor each frame while the camera is far from the flight path.
    if (angle >= autoRotSpeed)
        autoRotSpeed = std::min({angle, autoRotSpeed * preset->GetFloat("AutoTurnAcceleration"), maxSpeed});
    // The share of the turn that fits in this frame: 30 degrees per second for 0.02 s with 60
    // degrees to go gives 0.01. The cap at 1 prevents overshoot.
    const engine::Quaternion step =
        angle == 0 ? q : engine::Slerp(engine::Identity(), q, std::min(1.0f, autoRotSpeed * dt / angle));
    // The step's own angle, not rounded to none: small steps of a slow turn still count.
    if (2 * std::acos(std::min(std::fabs(step.w), 1.0f)) * engine::Rad2Deg < engine::Epsilon) autoRotSpeed = minSpeed;
    const engine::Vector3 turned = engine::Rotate(step, current);
    rotX = ca::Yaw(turned);
    rotY = ca::Pitch(turned);
}

}  // namespace game::camera_controls
