#pragma once

#include "camera_controls/camera/camera_mode.h"

namespace game::camera_controls {

// The camera slowly circling over a dead hero or a ragdoll, looking down at it.
class DeadCameraMode : public CameraMode {
public:
    using CameraMode::CameraMode;

    Modes2::Type Type() const override { return Modes2::Type::Dead; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

    float rotX = 0;
    float rotY = 0;
    // The yaw step of the frame.
    float angle = 0;
};

}  // namespace game::camera_controls
