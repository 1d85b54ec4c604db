#pragma once

#include "camera_controls/camera/noise_shake.h"

namespace game::camera_controls {

// A long rumble of the ground under the camera.
class Earthquake : public NoiseShake {
public:
    using NoiseShake::NoiseShake;
};

}  // namespace game::camera_controls
