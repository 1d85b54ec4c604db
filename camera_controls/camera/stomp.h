#pragma once

#include "camera_controls/camera/camera_effect.h"
#include "camera_controls/camera/spring.h"

namespace game::camera_controls {

// A bump of the camera along its up axis, driven by a spring (a stomp nearby).
class Stomp : public CameraEffect {
public:
    using CameraEffect::CameraEffect;

    void OnPlay() override;
    void OnUpdate() override;

    float Mass = 0;
    float Distance = 0;
    float Strength = 0;
    float Damping = 0;
    Spring spring;
};

}  // namespace game::camera_controls
