#pragma once

#include "camera_controls/camera/camera_effect.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// A nod: the camera pitches down and up. The camera stays at the point where it started until the fade-out
// hands it back to its mode.
class Yes : public CameraEffect {
public:
    using CameraEffect::CameraEffect;

    void OnPlay() override;
    void OnUpdate() override;

    float Angle = 1;
    float Speed = 10;
    float diff = 0;
    float size = 0;
    engine::Vector3 origPos{0, 0, 0};
    engine::Vector3 currPos{0, 0, 0};
};

}  // namespace game::camera_controls
