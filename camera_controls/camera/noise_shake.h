#pragma once

#include "camera_controls/camera/camera_effect.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// A noise shake of the camera's rotation, Size degrees at full strength wandering at Speed. The
// skill shake, the sprint shake and the earthquake are this one effect under their own names.
class NoiseShake : public CameraEffect {
public:
    using CameraEffect::CameraEffect;

    void OnPlay() override { diff = engine::Vector3(0); }
    void OnUpdate() override {
        size = Strength(Size);
        ShakeRotation(diff, Speed, size);
    }

    float Size = 1;
    float Speed = 10;
    engine::Vector3 diff{0, 0, 0};
    float size = 0;
};

}  // namespace game::camera_controls
