/*
 * Moves an upright capsule by sweeping it through the physics world and sliding along what it
 * hits, rather than by simulating a body. Move splits a motion into a rise or step lift, a
 * sideways part and a descent, runs Slide for each, then writes the result to the transform and
 * the Bullet object. SimpleMove adds gravity on top. The grounded state left by one move decides
 * whether the next may climb steps and how its fall speed starts.
 */
#include "engine/physics/character_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_world.h"

namespace engine {

CharacterController::CharacterController(GameObject& owner) : Collider(owner) {
    controller_ = true;
}

void CharacterController::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const Vector3& scale) const {
    const float r = std::max(radius_ * std::max(std::abs(scale.x), std::abs(scale.z)), 0.01f);
    // The middle part is the total height less both end caps: height 2 with radius 0.5 leaves 1.
    // Too small a height gives a sphere.
    const float segment = std::max(height_ * std::abs(scale.y) - 2 * r, 0.0f);
    return std::make_unique<btCapsuleShape>(r, segment);
}

Vector3 CharacterController::ClosestPoint(const Vector3& point) const {
    const float segment = std::max(height_ * 0.5f - radius_, 0.0f);
    const Vector3 c = ShapeWorldPosition();
    const Vector3 a = c - Vector3(0, segment, 0), b = c + Vector3(0, segment, 0);
    const float t = segment > 0 ? glm::clamp((point.y - a.y) / (b.y - a.y), 0.0f, 1.0f) : 0.0f;
    const Vector3 on = a + (b - a) * t;
    const Vector3 d = point - on;
    const float len = glm::length(d);
    return len <= radius_ ? point : on + d * (radius_ / len);
}

// Position is the capsule's centre, not the transform's. Flags are added to and never cleared, so
// one variable can gather several slides.
Vector3 CharacterController::Slide(Vector3 position, Vector3 motion, bool horizontal, uint32_t& flags) {
    PhysicsWorld& physics = GetWorld().Module<PhysicsWorld>();
    // The cast relies on BuildShape making a capsule, which is convex; Move has checked that
    // shape_ is set.
    const auto* shape = static_cast<const btConvexShape*>(shape_.get());
    QueryFilter filter;
    filter.hitTriggers = false;
    filter.ignoreCollider = this;
    filter.layerMask = 0;
    for (int i = 0; i < 32; ++i) {
        if (physics.LayersCollide(GetGameObject().Layer(), i)) filter.layerMask |= int32_t(1u << i);
    }
    // The y of a unit normal is the cosine of the slope's angle, so a limit of 45 degrees asks for
    // about 0.707 or more.
    const float walkable = std::cos(glm::radians(slopeLimit_));
    // Each hit uses up one round, and motion left after the fourth is dropped, which bounds the
    // work in tight corners.
    for (int iteration = 0; iteration < 4; ++iteration) {
        const float distance = glm::length(motion);
        if (distance < 1e-5f) break;
        const Vector3 dir = motion / distance;
        RaycastHit hit;
        const btTransform from = bullet::ToBt(position, Quaternion(1, 0, 0, 0));
        // The sweep reaches a skin width beyond the motion, so that the capsule stops that far
        // short of a surface.
        const btTransform to = bullet::ToBt(position + dir * (distance + skinWidth_), Quaternion(1, 0, 0, 0));
        if (!PhysicsQuery::Sweep(physics, *shape, from, to, filter, &hit, nullptr)) {
            position += motion;
            break;
        }
        const float travel = std::max(hit.distance - skinWidth_, 0.0f);
        position += dir * std::min(travel, distance);
        Vector3 n = hit.normal;
        if (n.y >= walkable) {
            flags |= CollidedBelow;
        } else if (n.y <= -0.7f) {
            flags |= CollidedAbove;
        } else {
            flags |= CollidedSides;
            // Walls and steep slopes block sideways moves without lifting the controller.
            if (horizontal && n.y > 0) {
                // For a steep normal (-0.8, 0.6, 0) and a motion of (1, 0, 0), the projection
                // below would leave (0.36, 0.48, 0), a climb. Flattened to (-1, 0, 0), the normal
                // stops the motion.
                n.y = 0;
                n = glm::length(n) > 1e-5f ? glm::normalize(n) : Vector3(0);
            }
        }
        motion = dir * std::max(distance - travel, 0.0f);
        motion -= n * glm::dot(motion, n);
        // Stopping here keeps a descent from creeping down a walkable slope; on a steeper one it
        // slides on.
        if (!horizontal && n.y >= walkable) break;  // landed
    }
    return position;
}

uint32_t CharacterController::Move(const Vector3& motion) {
    PhysicsWorld& physics = GetWorld().Module<PhysicsWorld>();
    physics.Refresh();
    // A skipped move returns the last flags and leaves the velocity and grounded state as they
    // were.
    if (!IsActiveAndEnabled() || !shape_ || glm::length(motion) < minMoveDistance_) return flags_;
    Transform& t = GetTransform();
    const Vector3 offset = ShapeWorldPosition() - t.Position();
    const Vector3 start = t.Position() + offset;
    uint32_t flags = CollidedNone;
    Vector3 position = start;
    const Vector3 horizontal(motion.x, 0, motion.z);
    float lifted = 0;
    if (motion.y > 0) {
        position = Slide(position, Vector3(0, motion.y, 0), false, flags);
    } else if (grounded_ && stepOffset_ > 0 && glm::length(horizontal) > 1e-5f) {
        // Lift by the step offset before the sideways move, and come down again after it.
        const Vector3 up = Slide(position, Vector3(0, stepOffset_, 0), false, flags);
        // The rise really made, which a low ceiling can cut short; the descent takes back this
        // amount, not the full step offset.
        lifted = up.y - position.y;
        position = up;
        flags &= ~CollidedAbove;
    }
    position = Slide(position, horizontal, true, flags);
    const float down = lifted + std::max(-motion.y, 0.0f);
    if (down > 0) {
        // Kept apart so that the ground test below sees the descent alone, not a floor the
        // sideways slide touched.
        uint32_t downFlags = CollidedNone;
        Vector3 landed = Slide(position, Vector3(0, -down, 0), false, downFlags);
        // A step down that finds no ground within the lift leaves the controller where a plain
        // move would have taken it.
        if (lifted > 0 && (downFlags & CollidedBelow) == 0)
            landed.y = std::min(landed.y, start.y + std::min(motion.y, 0.0f));
        flags |= downFlags;
        position = landed;
    }
    t.SetPosition(position - offset);
    if (inWorld_) {
        // Must follow SetPosition, as the pose is read back through the transform. Updating the
        // bounds at once lets later queries find the controller at its new place.
        object_->setWorldTransform(bullet::ToBt(ShapeWorldPosition(), ShapeWorldRotation()));
        physics.Dynamics().updateSingleAabb(object_.get());
        seenPosition_ = t.Position();
        seenRotation_ = t.Rotation();
    }
    const double dt = GetWorld().time.deltaTime > 0 ? GetWorld().time.deltaTime : GetWorld().time.fixedDeltaTime;
    // The velocity comes from the distance covered, not the one asked for, so a blocked move reads
    // as slow.
    velocity_ = (position - start) / static_cast<float>(dt);
    flags_ = flags;
    grounded_ = (flags & CollidedBelow) != 0;
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt =
        static_cast<float>(GetWorld().time.deltaTime > 0 ? GetWorld().time.deltaTime : GetWorld().time.fixedDeltaTime);
    const float g = GetWorld().Module<PhysicsWorld>().Gravity().y;
    // On the ground the speed restarts at one step of gravity rather than zero, so the move still
    // sweeps down and finds the floor. With gravity -10 and dt 0.02 that is -0.2, then -0.4 on the
    // next step in the air. The y of the given speed is ignored.
    fallSpeed_ = grounded_ ? g * dt : fallSpeed_ + g * dt;
    Move(Vector3(speed.x, fallSpeed_, speed.z) * dt);
    if (grounded_) fallSpeed_ = 0;
    return grounded_;
}

}  // namespace engine
