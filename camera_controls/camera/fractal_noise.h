#pragma once

#include <vector>

#include "camera_controls/camera/perlin.h"

namespace game::camera_controls {

// Fractal sums of octaves of gradient noise: each octave lacunarity times finer and weighted
// lacunarity^(-i H); a fractional octave count adds part of the last octave.
class FractalNoise {
public:
    FractalNoise(float h, float lacunarity, float octaves, Perlin noise);

    // The hybrid multifractal: rough where the noise is high, smooth where it is low.
    float HybridMultifractal(float x, float y, float offset) const;
    float RidgedMultifractal(float x, float y, float offset, float gain) const;
    float BrownianMotion(float x, float y) const;

private:
    Perlin noise_;
    std::vector<float> exponent_;
    float lacunarity_;
    float octaves_;
    int intOctaves_;
};

}  // namespace game::camera_controls
