#pragma once

#include <array>
#include <vector>

#include "camera_controls/camera/view_collision.h"

namespace engine {
class Collider;
}

namespace game::camera_controls {

// A sphere swept from just beyond the point back toward the camera; a thin ray instead when the
// sphere already touches an obstacle where it starts.
class SphericalCollision : public ViewCollision {
public:
    explicit SphericalCollision(Config& config);

    float Process(engine::Vector3 point, engine::Vector3 dir, float distance) override;

private:
    std::vector<engine::RaycastHit> hits_;
    std::array<engine::Collider*, 16> overlaps_{};
};

}  // namespace game::camera_controls
