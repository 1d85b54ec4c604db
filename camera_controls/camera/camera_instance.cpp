/*
 * Keeps the camera root in a state held per World, so the search by name, or the creation after
 * it, runs only while that reference is empty.
 */
#include "camera_controls/camera/camera_instance.h"

#include "engine/core/instance.h"

namespace game::camera_controls {

engine::GameObject& CameraInstance::GetCameraRoot() {
    State& state = engine::Instance<State>::Require();
    if (engine::GameObject* root = state.cameraRoot.Get()) return *root;
    engine::GameObject* root = engine::GameObject::Find(RootName);
    if (root == nullptr) root = &engine::GameObject::Create(RootName);
    state.cameraRoot.Reset(root);
    return *root;
}

}  // namespace game::camera_controls
