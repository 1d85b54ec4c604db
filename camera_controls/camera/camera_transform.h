#pragma once

#include "engine/math/types.h"

namespace engine {
class Camera;
}

namespace game::camera_controls {

// The state of a mode blend: a pose of its own that chases the pose the new mode gives the
// camera and is written back into the camera, so the camera slides from the old pose to the new.
struct CameraTransform {
    CameraTransform() = default;
    // The camera's pose and field of view, at rest, at the start of a blend.
    explicit CameraTransform(const engine::Camera& camera);

    // One frame of the blend; false once the poses agree (or the smoothing has shrunk to 0).
    bool Interpolate(engine::Camera& camera, float speed, float timeMax);

    engine::Vector3 pos{0, 0, 0};
    engine::Quaternion rot{1, 0, 0, 0};
    engine::Vector3 posVel{0, 0, 0};
    // Degrees per second, one per Euler angle.
    engine::Vector3 rotVel{0, 0, 0};
    float fov = 60;
    float fovVel = 0;
    float timeout = 0;
    float speedRatio = 1;
};

}  // namespace game::camera_controls
