#include "engine/physics/physics_query.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

RaycastHit MakeHit(Collider& c, const Vector3& point, Vector3 normal, float distance, const Vector3& direction) {
    // Back faces of meshes report the normal facing the caster.
    if (glm::dot(normal, direction) > 0) normal = -normal;
    const float len = glm::length(normal);
    if (len > 1e-6f) normal /= len;
    return {point, normal, distance, &c, c.AttachedRigidbody(), &c.GetTransform()};
}

struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(const QueryFilter& f, const btVector3& from, const btVector3& to, std::vector<RaycastHit>* all)
        : filter(f), from(from), to(to), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsQuery::MayPass(proxy->m_clientObject, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
        if (c == nullptr || !filter.Accepts(*c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const float length = (to - from).length();
        const RaycastHit hit = MakeHit(*c, bullet::FromBt(from.lerp(to, r.m_hitFraction)), bullet::FromBt(n),
                                       r.m_hitFraction * length, bullet::FromBt(to - from));
        m_collisionObject = r.m_collisionObject;
        if (r.m_hitFraction < bestFraction) {
            bestFraction = r.m_hitFraction;
            best = hit;
        }
        if (all != nullptr) {
            all->push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    const QueryFilter& filter;
    btVector3 from, to;
    std::vector<RaycastHit>* all;
    RaycastHit best;
    float bestFraction = 2;
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const QueryFilter& f, float length, const Vector3& direction, std::vector<RaycastHit>* all)
        : filter(f), length(length), direction(direction), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsQuery::MayPass(proxy->m_clientObject, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, child);
        if (c == nullptr || !filter.Accepts(*c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const RaycastHit hit =
            MakeHit(*c, bullet::FromBt(r.m_hitPointLocal), bullet::FromBt(n), r.m_hitFraction * length, direction);
        found = true;
        if (r.m_hitFraction < bestFraction) {
            bestFraction = r.m_hitFraction;
            best = hit;
        }
        if (all != nullptr) {
            all->push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    const QueryFilter& filter;
    float length;
    Vector3 direction;
    std::vector<RaycastHit>* all;
    RaycastHit best;
    float bestFraction = 2;
    bool found = false;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const QueryFilter& f, const btCollisionObject* query, std::vector<Collider*>& out)
        : filter(f), query(query), out(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsQuery::MayPass(proxy->m_clientObject, filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObjectWrapper* other = a->getCollisionObject() == query ? b : a;
        Collider* c = PhysicsWorld::ColliderOf(other->getCollisionObject(), other->m_index);
        if (c != nullptr && filter.Accepts(*c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return 0;
    }

    const QueryFilter& filter;
    const btCollisionObject* query;
    std::vector<Collider*>& out;
};

struct GatherCallback final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*> objects;
};

}  // namespace

bool QueryFilter::Accepts(const Collider& c) const {
    if (&c == ignoreCollider || !c.IsActiveAndEnabled()) return false;
    if (!hitTriggers && c.IsTrigger()) return false;
    const int layer = c.GetGameObject().Layer();
    if (((layerMask >> layer) & 1) == 0) return false;
    return ignoreBody == nullptr || c.AttachedRigidbody() != ignoreBody;
}

bool PhysicsQuery::MayPass(const void* object, const QueryFilter& filter) {
    const auto* o = static_cast<const btCollisionObject*>(object);
    if (filter.ignoreBody != nullptr && PhysicsWorld::BodyOf(o) == filter.ignoreBody) return false;
    if (const Collider* c = PhysicsWorld::ColliderOf(o, -1)) return filter.Accepts(*c);
    return PhysicsWorld::BodyOf(o) != nullptr;
}

bool PhysicsQuery::Ray(PhysicsWorld& physics, const Vector3& from, const Vector3& to, const QueryFilter& filter,
                       RaycastHit* closest, std::vector<RaycastHit>* all) {
    if (glm::distance(from, to) < 1e-6f) return false;
    physics.Refresh();
    RayCallback cb(filter, bullet::ToBt(from), bullet::ToBt(to), all);
    physics.Dynamics().rayTest(cb.from, cb.to, cb);
    if (cb.bestFraction > 1) return false;
    if (closest != nullptr) *closest = cb.best;
    return true;
}

bool PhysicsQuery::Sweep(PhysicsWorld& physics, const btConvexShape& shape, const btTransform& from,
                         const btTransform& to, const QueryFilter& filter, RaycastHit* closest,
                         std::vector<RaycastHit>* all) {
    const btVector3 delta = to.getOrigin() - from.getOrigin();
    if (delta.length() < 1e-6f) return false;
    physics.Refresh();
    SweepCallback cb(filter, delta.length(), bullet::FromBt(delta), all);
    physics.Dynamics().convexSweepTest(&shape, from, to, cb);
    if (!cb.found) return false;
    if (closest != nullptr) *closest = cb.best;
    return true;
}

void PhysicsQuery::Overlap(PhysicsWorld& physics, btCollisionShape& shape, const btTransform& pose,
                           const QueryFilter& filter, std::vector<Collider*>& out) {
    physics.Refresh();
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCallback cb(filter, &query, out);
    physics.Dynamics().contactTest(&query, cb);
}

void PhysicsQuery::OverlapSphere(PhysicsWorld& physics, const Vector3& center, float radius,
                                 const QueryFilter& filter, std::vector<Collider*>& out) {
    physics.Refresh();
    GatherCallback gather;
    const btVector3 c = bullet::ToBt(center);
    const btVector3 r(radius, radius, radius);
    physics.Dynamics().getBroadphase()->aabbTest(c - r, c + r, gather);
    std::unique_ptr<btSphereShape> sphere;
    btCollisionObject query;
    const auto test = [&](Collider& collider, const btCollisionObject& holder) {
        if (!filter.Accepts(collider)) return;
        if (dynamic_cast<MeshCollider*>(&collider) != nullptr) {
            // Meshes are tested by Bullet; the closest point of a big mesh is slow.
            if (!sphere) {
                sphere = std::make_unique<btSphereShape>(radius);
                query.setCollisionShape(sphere.get());
                query.setWorldTransform(btTransform(btQuaternion::getIdentity(), c));
            }
            std::vector<Collider*> hit;
            OverlapCallback cb(filter, &query, hit);
            physics.Dynamics().contactPairTest(&query, const_cast<btCollisionObject*>(&holder), cb);
            if (hit.empty()) return;
        } else {
            const Vector3 d = collider.ClosestPoint(center) - center;
            if (glm::dot(d, d) > radius * radius) return;
        }
        out.push_back(&collider);
    };
    for (const btCollisionObject* o : gather.objects) {
        if (!MayPass(o, filter)) continue;
        if (Collider* single = PhysicsWorld::ColliderOf(o, -1)) {
            test(*single, *o);
        } else if (PhysicsWorld::BodyOf(o) != nullptr) {
            for (int i = 0;; ++i) {
                Collider* child = PhysicsWorld::ColliderOf(o, i);
                if (child == nullptr) break;
                test(*child, *o);
            }
        }
    }
}

}  // namespace engine
