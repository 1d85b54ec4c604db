/*
 * Turns the camera pad, the move stick and the followed body's motion into the camera's position
 * and direction. The physics step feeds the body's position to targetFilter, works out how far
 * back the camera may sit, and moves targetPos by the preset's spring or dead zone. The frame step
 * then changes rotX and rotY, and UpdateDir writes the camera from them. While the rotate input is
 * valid, the next frame reads both angles back from the camera, so a reset or aim pull carries on.
 * PostUpdate checks the pointers that its helpers then use unchecked.
 */
#include "camera_controls/camera/third_person_camera_mode_base.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/camera/camera_angles.h"
#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/config.h"
#include "camera_controls/input/input_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "player/world/target_manager.h"

namespace game::camera_controls {

namespace ca = camera_angles;

namespace {

constexpr engine::Vector3 kUp{0, 1, 0};

}  // namespace

// Seeds the filter and lastTargetPos with the target's position, or with cameraTarget when there
// is no target, so samples of an earlier target drop out. With LerpFromLastPos off, targetPos
// keeps its old value.
void ThirdPersonCameraModeBase::Init() {
    CameraMode::Init();
    const engine::GameObject* target = Target.Get();
    const engine::Vector3 at = target != nullptr ? target->GetTransform().Position() : cameraTarget;
    if (LerpFromLastPos) targetPos = at;
    if (engine::Transform* camera = cameraTransform.Get()) camera->LookAt(cameraTarget);
    config.Reset(FindPreset());
    lastTargetPos = at;
    targetVelocity = 0;
    targetFilter = PositionFilter(10, 1);
    targetFilter.Reset(at);
    resetTimeout = 0;
}

// The timeout of 1 makes UpdateDir hold the camera behind the target for the first second.
void ThirdPersonCameraModeBase::OnActivate() {
    SetCameraConfigMode(DefaultConfiguration);
    targetVelocity = 0;
    activateTimeout = 1;
}

engine::Vector2 ThirdPersonCameraModeBase::MoveInput() const {
    const camera_controls::InputManager* input = InputManager.Get();
    return input != nullptr ? input->GetInput(InputType::Move, engine::Vector2(0)) : engine::Vector2(0);
}

engine::Vector3 ThirdPersonCameraModeBase::MoveStick() const {
    const engine::Vector2 m = engine::Normalize(MoveInput());
    return {m.x, m.y, 0};
}

// Sideways and forward offsets follow the camera's flattened axes and height follows the world's
// up, so pitching the camera does not raise the aim point. Without a camera only the height
// counts.
engine::Vector3 ThirdPersonCameraModeBase::GetOffsetPos() const {
    const engine::Vector3 o = OffsetInput();
    const engine::Transform* camera = cameraTransform.Get();
    if (camera == nullptr) return o.y * kUp;
    return o.z * ca::Flat(camera->Forward()) + o.x * ca::Flat(camera->Right()) + o.y * kUp;
}

// ---- Physics step ----

void ThirdPersonCameraModeBase::FixedStepUpdate() {
    const engine::GameObject* target = Target.Get();
    const Config* preset = config.Get();
    if (target == nullptr || preset == nullptr) return;
    targetFilter.AddSample(target->GetTransform().Position());
    // Works on the targetPos of the step before, since the spring below moves it afterwards.
    CollisionStep();
    const float dt = engine::Time::DeltaTime();
    const engine::Vector2 dz = preset->GetVector2("DeadZone");
    if (engine::SqrMagnitude(dz) > engine::Epsilon) {
        engine::Vector3 goal;
        const engine::Transform* camera = cameraTransform.Get();
        if (camera != nullptr && ca::DeadZoneGoal(targetPos, targetFilter.GetValue(), dz, *camera, goal)) {
            targetPos =
                engine::SmoothDamp(targetPos, goal, springVelocity, preset->GetFloat("Spring"), engine::Infinity, dt);
        }
    } else {
        targetPos = engine::SmoothDamp(targetPos, targetFilter.GetValue(), springVelocity, preset->GetFloat("Spring"),
                                       engine::Infinity, dt);
    }
}

void ThirdPersonCameraModeBase::CollisionStep() {
    const Config* preset = config.Get();
    const engine::Transform* camera = cameraTransform.Get();
    const engine::Vector3 base = targetPos + GetOffsetPos();
    const float d = preset->GetFloat("Distance");
    CameraCollision* service = collision.Get();
    if (service != nullptr && camera != nullptr) {
        service->ProcessCollision(collisionTargetDist, collisionDistance, base, GetTargetHeadPos(), camera->Forward(),
                                  d);
    } else {
        collisionTargetDist = 1;
        collisionDistance = d;
    }
    // Caps the ratio at the share of the distance that is left: with Distance 2 and a collision
    // distance of 1 it is at most 0.5. A Distance of 0 skips the division.
    if (d > 0) collisionTargetDist = std::min(collisionTargetDist, collisionDistance / d);
    // A factor per physics step, not scaled by time.
    const float clip = service != nullptr ? service->GetClipSpeed() : 1;
    const float back = service != nullptr ? service->GetReturnSpeed() : 1;
    // Moving in uses the clip speed, moving out the return speed. From 2 toward 1 with a clip
    // speed of 0.5 the step gives 1 * 0.5 + 2 * 0.5 = 1.5.
    const float a = targetDistance > collisionDistance ? clip : back;
    targetDistance = collisionDistance * a + targetDistance * (1 - a);
    const float smooth = currCollisionTargetDist > collisionTargetDist
                             ? (service != nullptr ? service->GetTargetClipSpeed() : 0)
                             : (service != nullptr ? service->GetReturnTargetSpeed() : 0);
    currCollisionTargetDist = engine::SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                                 smooth, engine::Infinity, engine::Time::DeltaTime());
}

// ---- Frame ----

void ThirdPersonCameraModeBase::GameUpdate() {
    CameraMode::GameUpdate();
    const Config* preset = config.Get();
    if (preset == nullptr) return;
    // With neither spring nor dead zone there is nothing to smooth, so targetPos takes the
    // filter's value every frame, not just in physics steps.
    if (preset->GetFloat("Spring") <= 0 && engine::SqrMagnitude(preset->GetVector2("DeadZone")) <= engine::Epsilon)
        targetPos = targetFilter.GetValue();
}

void ThirdPersonCameraModeBase::PostUpdate() {
    camera_controls::InputManager* input = InputManager.Get();
    const Config* preset = config.Get();
    if (disableInput || input == nullptr || preset == nullptr || !cameraTransform || !Target) return;
    // UpdateDir subtracts the frame time before it tests this. Frames of 0.03 s leave 0.07, 0.04
    // and 0.01, so a one-frame press snaps for three frames.
    if (input->GetInput(InputType::Reset, false)) activateTimeout = 0.1f;
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetFieldOfView(preset->GetFloat("FOV"));
    if (input->GetInput(InputType::Rotate).Valid) RotateCamera(input->GetInput(InputType::Rotate, engine::Vector2(0)));
    // The order matters: UpdateFollow needs lastTargetPos before UpdateDir overwrites it,
    // UpdateDistance sets the cameraTarget that UpdateDir steps back from, and the aim pull bends
    // the finished direction.
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
}

void ThirdPersonCameraModeBase::RotateCamera(engine::Vector2 v) {
    const Config* preset = config.Get();
    rotationInput = engine::SqrMagnitude(v) > engine::Epsilon;
    rotationInputTimeout += engine::Time::DeltaTime();
    if (rotationInput) {
        rotationInputTimeout = 0;
        hasRotated = true;
    }
    // Turning continues from wherever the camera points; the pad gives a delta per frame.
    const engine::Vector3 forward = cameraTransform->Forward();
    rotX = ca::Yaw(forward);
    rotY = ca::Pitch(forward);
    rotY += v.y * preset->GetFloat("RotationSpeedY");
    rotX += v.x * preset->GetFloat("RotationSpeedX");
    rotY = ca::ClampPitch(rotY, preset->GetFloat("RotationYMax"), preset->GetFloat("RotationYMin"));
}

void ThirdPersonCameraModeBase::UpdateFollow() {
    const float dt = engine::Time::DeltaTime();
    const engine::Vector3 moved = targetPos - lastTargetPos;
    // A teleport counts as 5 m.
    const float horizontal = std::min(std::sqrt(moved.x * moved.x + moved.z * moved.z), 5.0f);
    // A horizontal speed, never negative: 0.1 m in 0.02 s is 5 m/s. A zero frame time gives 0, not
    // a division by zero.
    targetVelocity = dt > engine::Epsilon ? horizontal / dt : 0;
    const camera_controls::InputManager* input = InputManager.Get();
    if (!input->inputs[static_cast<size_t>(InputType::Move)].Valid) return;
    const engine::Vector3 m = MoveStick();
    // The sine is the stick's sideways share: 0 straight ahead, 1 full right, -1 full left. The
    // follow fades in over the second after the last turn. At 5 m/s, full right, with FollowCoef 1
    // and 0.02 s, it adds 0.02 to rotX.
    rotX += engine::Clamp01(rotationInputTimeout) * targetVelocity * config->GetFloat("FollowCoef") *
            std::sin(std::atan2(m.x, m.y)) * dt * 0.2f;
}

// A ratio of 1 aims at the offset point, 0 at the head, 0.75 a quarter of the way to the head.
void ThirdPersonCameraModeBase::UpdateDistance() {
    const engine::Vector3 base = targetPos + GetOffsetPos();
    const engine::Vector3 head = GetTargetHeadPos();
    // Pushed in by an obstacle, the aim point slides from the offset point to the head.
    cameraTarget = base + (head - base) * engine::Clamp01(1 - currCollisionTargetDist);
}

void ThirdPersonCameraModeBase::UpdateYRotation() {
    if (rotationInput || targetVelocity <= 0.1f) return;
    const float deg = rotY * ca::RadToPresetDeg;
    // With AutoYRotation 1, 5 m/s and 0.02 s, t is 0.1 once a second has passed since the last
    // turn: a pitch of 20 with a default of 0 becomes 18.
    const float t = engine::Clamp01(
        engine::Clamp01(rotationInputTimeout) *
        engine::Clamp01(targetVelocity * config->GetFloat("AutoYRotation") * engine::Time::DeltaTime()));
    rotY = (deg + (config->GetFloat("DefaultYRotation") - deg) * t) * ca::PresetDegToRad;
}

void ThirdPersonCameraModeBase::UpdateDir() {
    // Runs first because the hook may change AutoReset, which is read below in the same frame.
    UpdateAutoResetSwitch();
    activateTimeout -= engine::Time::DeltaTime();
    if (activateTimeout > 0) {
        // Behind the target at the default pitch.
        rotY = config->GetFloat("DefaultYRotation") * ca::PresetDegToRad;
        rotX = ca::Yaw(Target->GetTransform().Forward());
    }
    engine::Vector3 dir = ca::Direction(rotX, rotY);
    if (AutoReset) AutoResetDir(dir);
    engine::Transform& camera = *cameraTransform;
    camera.SetForward(dir);
    camera.SetPosition(cameraTarget - camera.Forward() * targetDistance + CameraDisplacement());
    lastTargetPos = targetPos;
}

// Bends dir toward the goal once the pad has rested for about 0.1 s plus AutoResetTimeout, and
// only if hasRotated is set. rotX and rotY stay as they are until RotateCamera reads the camera
// again.
void ThirdPersonCameraModeBase::AutoResetDir(engine::Vector3& dir) {
    const float dt = engine::Time::DeltaTime();
    resetTimeout -= dt;
    if (rotationInputTimeout < 0.1f) resetTimeout = AutoResetTimeout;
    if (resetTimeout >= 0 || !hasRotated) return;
    const float y = config->GetFloat("DefaultYRotation") * ca::PresetDegToRad;
    const float a = ca::Yaw(Target->GetTransform().Forward());
    const engine::Vector3 goal = AutoResetGoal(a, y);
    const engine::Quaternion q = engine::FromToRotation(dir, goal);
    // Takes a share of what is left: 0.02 s at speed 1 gives 0.2, so the turn slows as it nears
    // the goal.
    dir = engine::Rotate(engine::Slerp(engine::Identity(), q, dt * AutoResetSpeed * 10), dir);
}

void ThirdPersonCameraModeBase::UpdateAutoAim() {
    const player::TargetManager* targets = player::TargetManager::Instance();
    if (targets == nullptr || !targets->UseAutoAim) return;
    const engine::Transform* target = targets->AutoAimTarget.Get();
    const engine::Vector3 o = targets->TargetLocalOffset();
    if (target != nullptr && !target->GetGameObject().ActiveInHierarchy()) return;
    const camera_controls::InputManager* input = InputManager.Get();
    const bool aiming =
        input->inputs[static_cast<size_t>(InputType::Aim)].Valid && input->GetInput(InputType::Aim, false);
    if (currentAutoAimPerformed) {
        if (!aiming || target == nullptr) {
            currentAutoAimPerformed = false;
            currentAutoAimDuration = 0;
        }
        return;
    }
    if (!aiming || target == nullptr) return;
    // The pull lasts AutoAimDuration per press, then the camera is the player's until release.
    const float dt = engine::Time::DeltaTime();
    engine::Transform& camera = *cameraTransform;
    const engine::Vector3 f = camera.Forward();
    // The vector to the target keeps its length, so a far target pulls harder: 10 m straight to
    // the side with a share of 0.02 adds 0.2 sideways to a forward scaled to 0.98.
    camera.SetForward(f + (o + target->Position() - camera.Position() - f) * engine::Clamp01(AutoAimSensitivity * dt));
    currentAutoAimDuration += dt;
    if (currentAutoAimDuration >= AutoAimDuration) currentAutoAimPerformed = true;
}

}  // namespace game::camera_controls
