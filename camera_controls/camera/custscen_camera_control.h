#pragma once

#include "core/scenes/cutscene.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::camera_controls {

class CameraMode;

// A cut-scene step that stands the camera at a scene point while a camera mode of the scene's
// choice turns it toward the hero.
class CustscenCameraControl : public core::Cutscene {
public:
    using Cutscene::Cutscene;

    void StartScene() override;
    void EndScene(bool isCheck) override;

    // The template of the mode, taken from the pools.
    engine::Prefab CameraMode;
    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::Transform> CameraPosition;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<camera_controls::CameraMode> cameraMode;
    // The end of this step returns the camera to the start mode.
    bool isChangeMode = true;

protected:
    void LateUpdate() override;
};

}  // namespace game::camera_controls
