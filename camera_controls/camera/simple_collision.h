#pragma once

#include <vector>

#include "camera_controls/camera/view_collision.h"

namespace game::camera_controls {

// One ray from the point back toward the camera; the nearest obstacle less the tolerance.
class SimpleCollision : public ViewCollision {
public:
    explicit SimpleCollision(Config& config);

    float Process(engine::Vector3 point, engine::Vector3 dir, float distance) override;

private:
    // Every hit of the ray; grows when a ray fills it, so a warm camera does not allocate.
    std::vector<engine::RaycastHit> hits_;
};

}  // namespace game::camera_controls
