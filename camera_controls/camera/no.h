#pragma once

#include "camera_controls/camera/camera_swing.h"

namespace game::camera_controls {

// A head shake: the camera turns left and right.
class No : public CameraSwing {
public:
    explicit No(engine::GameObject& owner);
};

}  // namespace game::camera_controls
