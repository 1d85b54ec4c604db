#pragma once

#include "camera_controls/camera/camera_effect.h"
#include "camera_controls/camera/spring.h"

namespace game::camera_controls {

// The camera's dip on a hard landing: a spring kicked for a few frames, deeper for faster
// landings (at most 2 m from 10 m/s on).
class Fall : public CameraEffect {
public:
    using CameraEffect::CameraEffect;

    void OnPlay() override;
    void OnUpdate() override;

    float Mass = 0;
    float Distance = 0;
    float Strength = 0;
    float Damping = 0;
    float Force = 0;
    int ForceFrames = 0;
    float ImpactVelocity = 0;
    Spring spring;
    int frameCounter = 0;
    float DistanceMax = 0;
};

}  // namespace game::camera_controls
