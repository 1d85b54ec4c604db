#pragma once

#include "camera_controls/camera/camera_effect.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// The shake of a hero skill, asked for through the camera manager's ShakeCamera.
class SkillShake : public CameraEffect {
public:
    using CameraEffect::CameraEffect;

    void OnPlay() override { diff = engine::Vector3(0); }
    void OnUpdate() override {
        size = Strength(Size);
        ShakeRotation(diff, Speed, size);
    }

    // The envelope and the shake's size and speed.
    void SetShake(float length, float fadeIn, float fadeOut, float newSize, float speed) {
        Length = length;
        FadeIn = fadeIn;
        FadeOut = fadeOut;
        Size = newSize;
        Speed = speed;
    }

    float Size = 1;
    float Speed = 10;
    engine::Vector3 diff{0, 0, 0};
    float size = 0;
};

}  // namespace game::camera_controls
