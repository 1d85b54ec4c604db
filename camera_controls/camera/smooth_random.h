#pragma once

#include <optional>

#include "camera_controls/camera/fractal_noise.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// Smoothly wandering values over game time, for the camera shakes. The noise is made on first
// use, seeded from the World's random numbers, and lives with the World.
class SmoothRandom {
public:
    // Three hybrid multifractals along game time x 0.01 x speed.
    static engine::Vector3 GetVector3(float speed);
    static float Get(float speed);

private:
    struct State {
        std::optional<FractalNoise> noise;
    };
    static const FractalNoise& Noise();
};

}  // namespace game::camera_controls
