#pragma once

#include "camera_controls/camera/camera_effect.h"
#include "camera_controls/camera/spring.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// The blast of an explosion: the camera is pushed away from it on a spring and shaken.
class ExplosionCFX : public CameraEffect {
public:
    using CameraEffect::CameraEffect;

    void OnPlay() override;
    void OnUpdate() override;

    float Mass = 0;
    float Distance = 0;
    float Strength = 0;
    float Damping = 0;
    // Where the explosion is.
    engine::Vector3 position{0, 0, 0};
    float Size = 1;
    float Speed = 10;
    float size = 0;
    Spring posSpring;
    engine::Vector3 pushDirection{0, 0, 0};
    engine::Vector3 diff{0, 0, 0};
};

}  // namespace game::camera_controls
