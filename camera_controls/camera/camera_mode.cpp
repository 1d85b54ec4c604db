#include "camera_controls/camera/camera_mode.h"

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/input/input_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace game::camera_controls {

void CameraMode::SetCameraTarget(engine::GameObject* target) {
    Target.Reset(target);
}

void CameraMode::Init() {
    CameraManager* cameras = CameraManager::Instance();
    if (cameras != nullptr && cameras->MainCamera) cameraTransform.Reset(&cameras->MainCamera->GetTransform());
    InputManager.Reset(&camera_controls::InputManager::Instance());
    if (!Target && cameras != nullptr) Target = cameras->CameraTarget;
    if (engine::GameObject* target = Target.Get()) {
        cameraTarget = target->GetTransform().Position();
        if (engine::Transform* camera = cameraTransform.Get())
            targetDistance = engine::Distance(camera->Position(), cameraTarget);
    }
}

}  // namespace game::camera_controls
