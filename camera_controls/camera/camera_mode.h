#pragma once

#include <string>

#include "camera_controls/camera/modes2.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game::camera_controls {

class CameraCollision;
class Config;
class InputManager;

// The base of every camera mode: the protocol the camera manager calls in a fixed order and
// what all modes share (the target, the aim point, the distance, the preset, the collision
// service and the input manager).
class CameraMode : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual Modes2::Type Type() const = 0;
    // Binds to the camera, the input manager, the target and the collision service.
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(engine::GameObject* target);
    // Selects a mode of the camera preset by name (a name the preset lacks changes nothing).
    virtual void SetCameraConfigMode(const std::string& modeName);
    virtual void Reset() {}
    // The frame step: the preset's blend, and its orthographic switch.
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    // After all updates: places the camera.
    virtual void PostUpdate() {}

    // The target's head (or the aim point's, without a target): the collision preset's head
    // height, 1.2 m while crouching.
    engine::Vector3 GetTargetHeadPos() const;

    engine::Ref<engine::GameObject> Target;
    std::string DefaultConfiguration = "Default";
    engine::Ref<CameraCollision> collision;
    engine::Ref<camera_controls::InputManager> InputManager;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<Config> config;
    engine::Vector3 cameraTarget{0, 0, 0};
    float targetDistance = 0;
    bool disableInput = false;
    engine::Vector3 targetOffset{0, 0, 0};
};

}  // namespace game::camera_controls
