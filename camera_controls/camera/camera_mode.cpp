/*
 * Connects a camera mode to the objects it works with and does the part of the frame step that
 * modes share. Init fetches the references, and GameUpdate and GetTargetHeadPos read them later,
 * so Init has to run first. A reference that is absent makes the step that needs it drop out or
 * fall back to the stored aim point.
 */
#include "camera_controls/camera/camera_mode.h"

#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/config.h"
#include "camera_controls/input/input_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace game::camera_controls {

void CameraMode::SetCameraTarget(engine::GameObject* target) {
    Target.Reset(target);
}

void CameraMode::SetCameraConfigMode(const std::string& modeName) {
    if (Config* preset = config.Get()) preset->SetCameraMode(modeName);
}

void CameraMode::Init() {
    CameraManager* cameras = CameraManager::Instance();
    if (cameras != nullptr && cameras->MainCamera) cameraTransform.Reset(&cameras->MainCamera->GetTransform());
    InputManager.Reset(&camera_controls::InputManager::Instance());
    // A target given before Init wins over the manager's.
    if (!Target && cameras != nullptr) Target = cameras->CameraTarget;
    if (engine::GameObject* target = Target.Get()) {
        // Without a target the aim point and the distance keep their earlier values.
        cameraTarget = target->GetTransform().Position();
        if (engine::Transform* camera = cameraTransform.Get())
            targetDistance = engine::Distance(camera->Position(), cameraTarget);
    }
    collision.Reset(CameraCollision::Instance());
}

void CameraMode::GameUpdate() {
    Config* preset = config.Get();
    if (preset == nullptr) return;
    preset->TransitionStep();
    // GetBool answers false for a missing flag too, so a preset without the flag must leave here
    // or it would ask for perspective.
    if (!preset->IsBool("Orthographic")) return;
    CameraManager* cameras = CameraManager::Instance();
    engine::Transform* camera = cameraTransform.Get();
    if (cameras == nullptr || camera == nullptr) return;
    // The manager tells the main camera's projection and switches the far-city camera's.
    const bool orthographic = preset->GetBool("Orthographic");
    if (orthographic == cameras->isOrthographic()) return;
    if (orthographic) {
        // Half the distance becomes the size: 8 m from the aim point gives 4.
        cameras->SetOrthographic(true, engine::Distance(camera->Position(), cameraTarget) / 2);
    } else {
        cameras->SetOrthographic(false, 0);
        const float size = cameras->MainCamera ? cameras->MainCamera->orthographicSize : 0;
        // The same relation backwards: a size of 4 puts the camera 8 m behind the aim point along
        // its view.
        camera->SetPosition(cameraTarget - camera->Forward() * (2 * size));
    }
}

engine::Vector3 CameraMode::GetTargetHeadPos() const {
    const CameraCollision* service = collision.Get();
    // With no collision service the height is 0, which gives the target's own position unless it
    // crouches.
    float h = service != nullptr ? service->GetHeadOffset() : 0;
    if (const camera_controls::InputManager* input = InputManager.Get()) {
        if (input->inputs[static_cast<size_t>(InputType::Crouch)].Valid && input->GetInput(InputType::Crouch, false))
            h = 1.2f;
    }
    const engine::GameObject* target = Target.Get();
    const engine::Vector3 base = target != nullptr ? target->GetTransform().Position() : cameraTarget;
    return base + engine::Vector3(0, 1, 0) * h;
}

}  // namespace game::camera_controls
