#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

// Finds or makes the camera root "GameCamera" and the single-instance components under it.
class CameraInstance {
public:
    static constexpr const char* RootName = "GameCamera";

    // The object named "GameCamera", found by name or made when missing; kept for the World.
    static engine::GameObject& GetCameraRoot();
    // The first T under the root; when there is none, a new object of that name under the root
    // with a new T.
    template <class T>
    static T& CreateInstance(const std::string& name) {
        engine::GameObject& root = GetCameraRoot();
        if (T* found = root.GetComponentInChildren<T>(true)) return *found;
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetParent(&root.GetTransform(), false);
        return object.AddComponent<T>();
    }

private:
    // The root found or made, per World.
    struct State {
        engine::Ref<engine::GameObject> cameraRoot;
    };
};

}  // namespace game::camera_controls
