#pragma once

#include <array>

#include "camera_controls/camera/view_collision.h"

namespace game::camera_controls {

// How much of the way from the target's head to the aim point is clear (0..1).
class TargetCollision : public ViewCollision {
public:
    static constexpr int hitsMax = 10;

    explicit TargetCollision(Config& config);

    float CalculateTarget(engine::Vector3 targetHead, engine::Vector3 cameraTarget);
    // Not a camera distance: the share of the way, by CalculateTarget.
    float Process(engine::Vector3 point, engine::Vector3 dir, float distance) override;

private:
    std::array<engine::RaycastHit, hitsMax> hits_{};
};

}  // namespace game::camera_controls
