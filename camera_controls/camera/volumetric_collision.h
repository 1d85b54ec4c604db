#pragma once

#include <array>
#include <vector>

#include "camera_controls/camera/view_collision.h"

namespace game::camera_controls {

// A cone of rays from a ring around the point to a wider ring around the far camera position,
// so that the camera keeps clear of edges a single ray would slip past.
class VolumetricCollision : public ViewCollision {
public:
    static constexpr float offset = -0.5f;
    static constexpr int maxRays = 10;
    static constexpr int hitsPerRay = 10;

    explicit VolumetricCollision(Config& config);

    float Process(engine::Vector3 point, engine::Vector3 dir, float distance) override;

    struct Ray {
        engine::Vector3 origin{0, 0, 0};
        engine::Vector3 direction{0, 0, 0};
    };
    // The rays of the last query (the first min(segments, 10) of them were cast).
    const std::array<Ray, maxRays>& Rays() const { return rays_; }
    int RayCount() const { return rayCount_; }

private:
    std::array<Ray, maxRays> rays_{};
    int rayCount_ = 0;
    std::array<engine::RaycastHit, hitsPerRay> buffer_{};
    // Every ray's hits together, sorted nearest first.
    std::vector<engine::RaycastHit> list_;
};

}  // namespace game::camera_controls
