/*
 * Sums octaves of noise in three ways over one table of weights that the constructor fills and the
 * sums only read. The hybrid and ridged sums scale each octave by the ones before it, while the
 * Brownian sum adds them independently.
 */
#include "camera_controls/camera/fractal_noise.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::camera_controls {

FractalNoise::FractalNoise(float h, float lacunarity, float octaves, Perlin noise)
    : noise_(std::move(noise)), lacunarity_(lacunarity), octaves_(octaves), intOctaves_(static_cast<int>(octaves)) {
    // One weight more than there are whole octaves, for the fractional one. With h 1, lacunarity 2
    // and 2.5 octaves the weights are 1, 0.5 and 0.25, and the last counts by half.
    for (int i = 0; i <= intOctaves_; ++i) exponent_.push_back(std::pow(lacunarity, -static_cast<float>(i) * h));
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    float result = (noise_.Noise(x, y) + offset) * exponent_[0];
    float weight = result;
    x *= lacunarity_;
    y *= lacunarity_;
    int i = 1;
    for (; i < intOctaves_; ++i) {
        // Capped so that high noise cannot amplify the finer octaves.
        weight = std::min(weight, 1.0f);
        const float signal = (noise_.Noise(x, y) + offset) * exponent_[i];
        result += weight * signal;
        weight *= signal;
        x *= lacunarity_;
        y *= lacunarity_;
    }
    const float remainder = octaves_ - static_cast<float>(intOctaves_);
    // With no whole octave i is still 1 here, so the index is held to the last weight.
    result += remainder * noise_.Noise(x, y) * exponent_[std::min(i, intOctaves_)];
    return result;
}

float FractalNoise::RidgedMultifractal(float x, float y, float offset, float gain) const {
    float signal = offset - std::fabs(noise_.Noise(x, y));
    signal *= signal;
    float result = signal;
    for (int i = 1; i < intOctaves_; ++i) {
        x *= lacunarity_;
        y *= lacunarity_;
        // Finer detail gathers on the ridges, where the previous octave was strong.
        const float weight = std::clamp(signal * gain, 0.0f, 1.0f);
        signal = offset - std::fabs(noise_.Noise(x, y));
        signal *= signal;
        signal *= weight;
        result += signal * exponent_[i];
    }
    return result;
}

float FractalNoise::BrownianMotion(float x, float y) const {
    float value = 0;
    int i = 0;
    for (; i < intOctaves_; ++i) {
        value += noise_.Noise(x, y) * exponent_[i];
        x *= lacunarity_;
        y *= lacunarity_;
    }
    const float remainder = octaves_ - static_cast<float>(intOctaves_);
    value += remainder * noise_.Noise(x, y) * exponent_[std::min(i, intOctaves_)];
    return value;
}

}  // namespace game::camera_controls
