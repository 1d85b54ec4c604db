/*
 * Plays timed turns of a camera that stays in place. LookAt records the start and the end of a
 * turn and sets targetTimeout, which PostUpdate counts down until it falls below 0 and the finish
 * callback runs. With a Target set, FixedStepUpdate starts a new turn each step, so the countdown
 * ends only when the steps pause for longer than the turn lasts.
 */
#include "camera_controls/camera/look_at_camera_mode.h"

#include <algorithm>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/look_at_config.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace game::camera_controls {

void LookAtCameraMode::Init() {
    CameraMode::Init();
    if (engine::Transform* camera = cameraTransform.Get()) camera->LookAt(cameraTarget);
    config.Reset(GetComponent<LookAtConfig>());
    targetTimeoutMax = 1;
    targetTimeout = -1;
}

// Gives LookFrom a point to look at and the next LookAt an old target to start from.
void LookAtCameraMode::ApplyCurrentCamera() {
    const engine::Transform* camera = cameraTransform.Get();
    if (camera == nullptr) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(camera->Position(), camera->Forward(), hit)) {
        cameraTarget = hit.point;
    } else {
        cameraTarget = camera->Position() + camera->Forward() * 100.0f;
    }
    targetDistance = engine::Distance(camera->Position(), cameraTarget);
}

void LookAtCameraMode::LookAt(engine::Vector3 point, float timeout) {
    const engine::Transform* camera = cameraTransform.Get();
    LookAt(camera != nullptr ? camera->Position() : cameraTarget, point, timeout);
}

// A timeout of 0 is not yet idle: PostUpdate still handles the turn once before the countdown
// drops below 0.
void LookAtCameraMode::LookAt(engine::Vector3 from, engine::Vector3 point, float timeout) {
    oldTarget = cameraTarget;
    if (const engine::Transform* camera = cameraTransform.Get()) oldRot = camera->Rotation();
    newTarget = point;
    newRot = engine::LookRotation(point - from);
    targetTimeoutMax = targetTimeout = std::max(timeout, 0.0f);
}

// Aims 1 m above the target's position. Without a target it does nothing, so a turn started
// through LookAt runs undisturbed.
void LookAtCameraMode::FixedStepUpdate() {
    // In play the camera keeps tracking its target: a short look restarted every step.
    if (const engine::GameObject* target = Target.Get())
        LookAt(target->GetTransform().Position() + engine::Vector3(0, 1, 0), 0.1f);
}

void LookAtCameraMode::PostUpdate() {
    const Config* preset = config.Get();
    engine::Transform* camera = cameraTransform.Get();
    if (preset == nullptr || camera == nullptr) return;
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetFieldOfView(preset->GetFloat("FOV"));
    if (targetTimeout < 0) return;
    const float dt = engine::Time::DeltaTime();
    targetTimeout -= dt;
    // A turn of almost no length counts as complete, which avoids dividing by zero.
    const float t = targetTimeoutMax < engine::Epsilon ? 1 : 1 - targetTimeout / targetTimeoutMax;
    if (preset->GetBool("InterpolateTarget")) {
        cameraTarget = oldTarget + (newTarget - oldTarget) * engine::Clamp01(2 * dt);
        camera->LookAt(cameraTarget);
    } else {
        const float s = 3 * t * t - 2 * t * t * t;
        camera->SetRotation(engine::Slerp(camera->Rotation(), engine::Slerp(oldRot, newRot, s), dt));
    }
    // The mode never moves the camera.
    if (targetTimeout < 0) finishedCallback.Invoke();
}

}  // namespace game::camera_controls
