/*
 * Circles the camera around its target at a preset pitch and eases its distance when collision is
 * on. Init finds the preset, OnActivate takes the starting distance from where the camera stands,
 * and PostUpdate recomputes the view each frame. The yaw is read back from the camera every time,
 * so the circling continues from whatever direction it has.
 */
#include "camera_controls/camera/dead_camera_mode.h"

#include "camera_controls/camera/camera_angles.h"
#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/dead_config.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace game::camera_controls {

namespace ca = camera_angles;

void DeadCameraMode::Init() {
    CameraMode::Init();
    if (engine::Transform* camera = cameraTransform.Get()) camera->LookAt(cameraTarget);
    config.Reset(GetComponent<DeadConfig>());
}

void DeadCameraMode::OnActivate() {
    // Starting from the present distance avoids a jump when the mode takes over.
    if (const engine::Transform* camera = cameraTransform.Get())
        targetDistance = engine::Distance(camera->Position(), cameraTarget);
}

void DeadCameraMode::PostUpdate() {
    const Config* preset = config.Get();
    engine::Transform* camera = cameraTransform.Get();
    const engine::GameObject* target = Target.Get();
    if (preset == nullptr || camera == nullptr || target == nullptr) return;
    const float dt = engine::Time::DeltaTime();
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetFieldOfView(preset->GetFloat("FOV"));
    // Circling at "RotationSpeed" radians a second, looking "Angle" degrees down.
    rotX = ca::Yaw(camera->Forward());
    rotY = ca::Pitch(camera->Forward());
    // Scaled by the frame time: 0.5 radians a second over a 0.02 s frame turns the camera by 0.01.
    angle = preset->GetFloat("RotationSpeed") * dt;
    rotX += angle;
    rotY = preset->GetFloat("Angle") * ca::PresetDegToRad;
    if (preset->GetBool("Collision")) {
        if (CameraCollision* service = collision.Get()) {
            float clear = 1;
            float allowed = preset->GetFloat("Distance");
            // cameraTarget still holds the point computed last time, since it is updated further
            // down.
            service->ProcessCollision(clear, allowed, cameraTarget, GetTargetHeadPos(), camera->Forward(),
                                      preset->GetFloat("Distance"));
            const float a = targetDistance > allowed ? service->GetClipSpeed() : service->GetReturnSpeed();
            // Moves the share a of the way to allowed: from 2 toward 1 with a = 0.25 gives 1.75.
            targetDistance = allowed * a + targetDistance * (1 - a);
        }
    }
    // The direction must be set before the offset and the position, as both read the camera's new
    // axes.
    camera->SetForward(ca::Direction(rotX, rotY));
    const engine::Vector3 o = preset->GetVector3("TargetOffset");
    // x and z follow the flattened camera axes and y is world up, so the downward pitch does not
    // tilt the offset.
    cameraTarget = target->GetTransform().Position() + o.z * ca::Flat(camera->Forward()) +
                   o.x * ca::Flat(camera->Right()) + o.y * engine::Vector3(0, 1, 0);
    camera->SetPosition(cameraTarget - camera->Forward() * targetDistance);
}

}  // namespace game::camera_controls
