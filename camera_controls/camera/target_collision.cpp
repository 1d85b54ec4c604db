/*
 * Casts a ray from the head toward the aim point and turns a hit on an obstacle into a share
 * between 0 and 1. Process adapts this to the common collision interface.
 */
#include "camera_controls/camera/target_collision.h"

#include <algorithm>

#include "camera_controls/camera/config.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"

namespace game::camera_controls {

TargetCollision::TargetCollision(Config& preset) : ViewCollision(preset) {}

float TargetCollision::CalculateTarget(engine::Vector3 targetHead, engine::Vector3 cameraTarget) {
    const Config* preset = config.Get();
    const float r = preset != nullptr ? preset->GetFloat("TargetSphereRadius") : 0;
    const engine::Vector3 way = cameraTarget - targetHead;
    const engine::Vector3 d = engine::Normalize(way);
    const float length = r + engine::Magnitude(d);
    const int count = engine::Physics::RaycastNonAlloc(targetHead, d, hits_, length, engine::Physics::AllLayers);
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits_[static_cast<size_t>(i)];
        // Hits of other classes do not shorten the way.
        if (hit.collider == nullptr || ClassOf(*hit.collider) != CollisionClass::Collision) continue;
        const float whole = engine::Magnitude(way);
        // Head and aim point coincide, so there is no length to divide by.
        if (whole <= 0) return 0;
        // The radius keeps the result short of the obstacle: a hit at 1.0 with r = 0.2 on a way of
        // 4 gives 0.2. A hit nearer than r gives 0.
        return std::clamp((hit.distance - r) / whole, 0.0f, 1.0f);
    }
    return 1;
}

float TargetCollision::Process(engine::Vector3 point, engine::Vector3 dir, float distance) {
    // The aim point lies along +dir, unlike the casts toward the camera, which go along -dir.
    return CalculateTarget(point, point + dir * distance);
}

}  // namespace game::camera_controls
