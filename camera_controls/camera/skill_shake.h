#pragma once

#include "camera_controls/camera/noise_shake.h"

namespace game::camera_controls {

// The shake of a hero skill, asked for through the camera manager's ShakeCamera.
class SkillShake : public NoiseShake {
public:
    using NoiseShake::NoiseShake;

    // The envelope and the shake's size and speed.
    void SetShake(float length, float fadeIn, float fadeOut, float newSize, float speed) {
        Length = length;
        FadeIn = fadeIn;
        FadeOut = fadeOut;
        Size = newSize;
        Speed = speed;
    }
};

}  // namespace game::camera_controls
