#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/physics_types.h"

class btCollisionShape;
class btConvexShape;
class btTransform;

namespace engine {

class PhysicsWorld;

// What a query may see.
struct QueryFilter {
    int32_t layerMask = -1;
    bool hitTriggers = true;
    const Collider* ignoreCollider = nullptr;
    const Rigidbody* ignoreBody = nullptr;

    bool Accepts(const Collider& collider) const;
};

// The ray, sweep and overlap queries on Bullet's world that the Physics facade, wheels and
// character controllers share.
class PhysicsQuery {
public:
    // The nearest hit into closest and/or every hit (unsorted) into all; false when none.
    static bool Ray(PhysicsWorld& physics, const Vector3& from, const Vector3& to, const QueryFilter& filter,
                    RaycastHit* closest, std::vector<RaycastHit>* all);
    // A convex shape swept from one pose to another, reporting as Ray does.
    static bool Sweep(PhysicsWorld& physics, const btConvexShape& shape, const btTransform& from, const btTransform& to,
                      const QueryFilter& filter, RaycastHit* closest, std::vector<RaycastHit>* all);
    // Colliders touching the shape at the pose, each once, in Bullet's (stable) order.
    static void Overlap(PhysicsWorld& physics, btCollisionShape& shape, const btTransform& pose,
                        const QueryFilter& filter, std::vector<Collider*>& out);
    // The same for a sphere, tested exactly against each candidate's closest point.
    static void OverlapSphere(PhysicsWorld& physics, const Vector3& center, float radius, const QueryFilter& filter,
                              std::vector<Collider*>& out);
    // The body a collider moves with, as last refreshed (safe inside Bullet's callbacks).
    static Rigidbody* AttachedBody(const Collider& collider);
    // Whether a Bullet object may hold anything the filter accepts.
    static bool MayPass(const void* collisionObject, const QueryFilter& filter);
};

}  // namespace engine
