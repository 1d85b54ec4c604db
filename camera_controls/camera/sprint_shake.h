#pragma once

#include "camera_controls/camera/noise_shake.h"

namespace game::camera_controls {

// The shake laid on the camera while the hero sprints, played looping.
class SprintShake : public NoiseShake {
public:
    using NoiseShake::NoiseShake;
};

}  // namespace game::camera_controls
