#pragma once

#include "camera_controls/camera/camera_effect.h"

namespace game::camera_controls {

// The recoil kick of a gun: the camera tilts up by KickAngle over KickTime and settles back
// over the rest of the effect's length.
class FireKick : public CameraEffect {
public:
    using CameraEffect::CameraEffect;

    void OnPlay() override;
    void OnUpdate() override;

    float KickTime = 0;
    float KickAngle = 0;
    float diff = 0;
    float kickTimeout = 0;
};

}  // namespace game::camera_controls
