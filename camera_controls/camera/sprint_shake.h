#pragma once

#include "camera_controls/camera/camera_effect.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// The shake laid on the camera while the hero sprints, played looping.
class SprintShake : public CameraEffect {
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
