/*
 * Casts a ray from the point along -dir and hands all its hits to Evaluate, which turns them into
 * the resulting distance. The hit buffer is kept between calls.
 */
#include "camera_controls/camera/simple_collision.h"

#include "camera_controls/camera/config.h"
#include "engine/physics/physics.h"

namespace game::camera_controls {

SimpleCollision::SimpleCollision(Config& preset) : ViewCollision(preset), hits_(16) {}

float SimpleCollision::Process(engine::Vector3 point, engine::Vector3 dir, float distance) {
    const Config* preset = config.Get();
    const float tol = preset != nullptr ? preset->GetFloat("RaycastTolerance") : 0;
    int count = 0;
    for (;;) {
        // The ray reaches past the camera by the tolerance, so an obstacle just behind it is still
        // reported.
        count = engine::Physics::RaycastNonAlloc(point, -dir, hits_, distance + tol, engine::Physics::AllLayers);
        // A full buffer may have dropped hits, so 16 hits in 16 slots means casting again with 32.
        if (static_cast<size_t>(count) < hits_.size()) break;
        hits_.resize(hits_.size() * 2);  // every hit counts: a see-through one far down the ray is faded too
    }
    return Evaluate(std::span<const engine::RaycastHit>(hits_.data(), static_cast<size_t>(count)), distance, tol);
}

}  // namespace game::camera_controls
