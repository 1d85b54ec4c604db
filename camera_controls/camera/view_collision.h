#pragma once

#include <span>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/physics_types.h"

namespace game::camera_controls {

class Config;

// A camera collision algorithm: how far behind a point along a direction the camera may stand.
class ViewCollision {
public:
    // The class of a collider for the camera.
    enum class CollisionClass { Collision = 0, Trigger = 1, Ignore = 2, IgnoreTransparent = 3 };

    explicit ViewCollision(Config& config);
    virtual ~ViewCollision() = default;

    // The allowed camera distance behind point along -dir, for a wanted distance.
    virtual float Process(engine::Vector3 point, engine::Vector3 dir, float distance) = 0;

    // A trigger; ignored for the current mode (marker) or by tag; see-through (marker) or by tag;
    // else an obstacle.
    static CollisionClass GetCollisionClass(const engine::Collider& collider, std::string_view ignoreTag,
                                            std::string_view transparentTag);
    // Tells the transparency manager that the collider's object blocks the view.
    static void UpdateTransparency(const engine::Collider& collider);

protected:
    // Walks hits sorted nearest first: the nearest obstacle gives its distance less cut, every
    // see-through hit is faded. Then the limits: at least "MinDistance", at most distance.
    float Evaluate(std::span<const engine::RaycastHit> hits, float distance, float cut) const;
    CollisionClass ClassOf(const engine::Collider& collider) const;

    engine::Ref<Config> config;
};

}  // namespace game::camera_controls
