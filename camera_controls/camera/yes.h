#pragma once

#include "camera_controls/camera/camera_swing.h"

namespace game::camera_controls {

// A nod: the camera pitches down and up.
class Yes : public CameraSwing {
public:
    explicit Yes(engine::GameObject& owner);
};

}  // namespace game::camera_controls
