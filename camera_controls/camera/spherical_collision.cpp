/*
 * First tests whether the sphere already touches an obstacle at its starting place, then casts
 * along -dir with either a thin ray or the sphere itself. The hits of whichever cast ran go to
 * Evaluate.
 */
#include "camera_controls/camera/spherical_collision.h"

#include "camera_controls/camera/config.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace game::camera_controls {

SphericalCollision::SphericalCollision(Config& preset) : ViewCollision(preset), hits_(16) {}

float SphericalCollision::Process(engine::Vector3 point, engine::Vector3 dir, float distance) {
    const Config* preset = config.Get();
    const float r = preset != nullptr ? preset->GetFloat("SphereCastRadius") : 0;
    const float tol = preset != nullptr ? preset->GetFloat("SphereCastTolerance") : 0;
    engine::Vector3 start = point + dir * r;
    bool blocked = false;
    const int touching = engine::Physics::OverlapSphereNonAlloc(start, r, overlaps_, engine::Physics::AllLayers);
    for (int i = 0; i < touching && !blocked; ++i) {
        // Only colliders of class Collision switch to the ray; touching other classes leaves the
        // sphere cast in use.
        blocked = overlaps_[static_cast<size_t>(i)] != nullptr &&
                  ClassOf(*overlaps_[static_cast<size_t>(i)]) == CollisionClass::Collision;
    }
    int count = 0;
    for (;;) {
        if (blocked) {
            // The ray starts another radius further out, at point + dir * 2r. The shift is undone
            // after the cast, otherwise each retry with a larger buffer would start further away.
            start += dir * r;
            count =
                engine::Physics::RaycastNonAlloc(start, -dir, hits_, distance - r + tol, engine::Physics::AllLayers);
            start -= dir * r;
        } else {
            // The start lies r beyond the point, so a length of r + distance ends the sphere's
            // centre exactly distance behind the point.
            count =
                engine::Physics::SphereCastNonAlloc(start, r, -dir, hits_, r + distance, engine::Physics::AllLayers);
        }
        // A completely filled buffer may be missing hits, so the same cast is repeated with twice
        // the room.
        if (static_cast<size_t>(count) < hits_.size()) break;
        hits_.resize(hits_.size() * 2);
    }
    return Evaluate(std::span<const engine::RaycastHit>(hits_.data(), static_cast<size_t>(count)), distance, tol);
}

}  // namespace game::camera_controls
