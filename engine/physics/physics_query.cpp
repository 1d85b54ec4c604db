/*
 * Answers ray, sweep and overlap queries against Bullet's world and turns what Bullet finds into
 * colliders and hits. Each query first calls Refresh, because the filter and the lookups read the
 * body links, child lists and shapes that Refresh rebuilds. Filtering then runs in two stages:
 * MayPass discards whole Bullet objects, and Accepts decides for a single collider. Rays and
 * sphere overlaps walk the broadphase themselves and compute boxes, spheres and capsules directly,
 * while sweeps and general overlaps leave the geometry to Bullet. Results are appended to the
 * caller's lists, which are not cleared here.
 */
#include "engine/physics/physics_query.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// Only the sign of the dot product with direction matters, so callers may pass a direction of any
// length, and both the unit ray direction and the full sweep delta are used.
RaycastHit MakeHit(Collider& c, const Vector3& point, Vector3 normal, float distance, const Vector3& direction) {
    // Back faces of meshes report the normal facing the caster.
    if (glm::dot(normal, direction) > 0) normal = -normal;
    const float len = glm::length(normal);
    // A degenerate normal is left as it came, since dividing by a length near zero would give
    // infinities or NaN.
    if (len > 1e-6f) normal /= len;
    return {point, normal, distance, &c, PhysicsQuery::AttachedBody(c), &c.GetTransform()};
}

// Collects hits from two sources into one result: Bullet reports through addSingleResult, the
// direct shape tests through Offer. Both measure a hit as a fraction of the whole ray, so
// bestFraction can compare them whatever order the broadphase visits objects in.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(const QueryFilter& f, const btVector3& from, const btVector3& to, std::vector<RaycastHit>* all)
        : filter(f), from(from), to(to), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsQuery::MayPass(proxy->m_clientObject, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a mesh this index can be a triangle number, which ColliderOf would read as a child
        // index on a compound body. That is why forced, when set, takes precedence over the
        // lookup.
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = forced != nullptr ? forced : PhysicsWorld::ColliderOf(r.m_collisionObject, child);
        // Returning the unchanged fraction makes Bullet carry on as if this hit had not happened,
        // so a rejected collider does not hide what lies behind it.
        if (c == nullptr || !filter.Accepts(*c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
        const float length = (to - from).length();
        // The fraction becomes a world distance here: 0.25 along a ray 10 long gives a distance of
        // 2.5.
        const RaycastHit hit = MakeHit(*c, bullet::FromBt(from.lerp(to, r.m_hitFraction)), bullet::FromBt(n),
                                       r.m_hitFraction * length, bullet::FromBt(to - from));
        m_collisionObject = r.m_collisionObject;
        if (r.m_hitFraction < bestFraction) {
            bestFraction = r.m_hitFraction;
            best = hit;
        }
        // When every hit is wanted the closest fraction must stay as it is, because lowering it
        // would make Bullet drop hits farther away. Otherwise it shrinks with each hit, so later
        // Bullet tests can stop early.
        if (all != nullptr) {
            all->push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    // Offers a hit found outside Bullet (the exact shape tests below).
    void Offer(const RaycastHit& hit, float fraction) {
        // The comparison is strict, so of two hits at the same fraction the one found first is
        // kept.
        if (fraction < bestFraction) {
            bestFraction = fraction;
            best = hit;
        }
        if (all != nullptr) all->push_back(hit);
    }

    // Held by reference, so the caller's filter must outlive the callback.
    const QueryFilter& filter;
    btVector3 from, to;
    std::vector<RaycastHit>* all;
    RaycastHit best;
    // Hits lie at fractions from 0 to 1, so 2 means none yet and the first hit replaces it. Ray
    // relies on this when it checks for a value above 1.
    float bestFraction = 2;
    Collider* forced = nullptr;                      // the collider of the shape Bullet is testing, when known
    btMatrix3x3 basis = btMatrix3x3::getIdentity();  // turns local normals into world ones
};

// The nearest entry of a ray (origin o, unit direction d, length len, in the shape's frame) into
// a box, sphere or capsule; false when it misses or starts inside.
bool EnterBox(const btVector3& o, const btVector3& d, float len, const btVector3& half, float& t, btVector3& n) {
    float enter = -1e30f, leave = 1e30f;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it either lies between them
        // throughout or misses the box. Skipping the axis also avoids a division by almost zero.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
        float s = -1;
        // A ray travelling towards negative values meets the positive face first, so the two
        // distances swap and the entry normal points along the positive axis.
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = s;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // A negative entry means the start is inside the box or the box is behind it. A start exactly
    // on a face, heading in, gives 0 and counts as a hit.
    if (axis < 0 || enter < 0 || enter > len) return false;
    t = enter;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

// Solves t² + 2bt + c = 0, which holds in this short form only because d has unit length. From
// (-5, 0, 0) along +x to a unit sphere at the origin, b is -5, c is 24 and disc is 1, so t is 4.
bool EnterSphere(const btVector3& o, const btVector3& d, float len, const btVector3& centre, float r, float& t,
                 btVector3& n) {
    const btVector3 m = o - centre;
    const float b = m.dot(d);
    const float c = m.dot(m) - r * r;
    if (c < 0) return false;  // inside
    const float disc = b * b - c;
    // With the start outside, a positive b means the ray is heading away from the centre, and a
    // negative disc means its line passes the sphere by.
    if (b > 0 || disc < 0) return false;
    t = -b - std::sqrt(disc);
    if (t < 0 || t > len) return false;
    n = (m + d * t) / r;
    return true;
}

// Takes the nearest of three surfaces: the cylindrical side and the two rounded ends. Here half is
// the distance from the middle to an end centre, without the radius. best starts at len and
// shrinks with each hit, so a later surface must be at least as near to replace it.
bool EnterCapsule(const btVector3& o, const btVector3& d, float len, int up, float r, float half, float& t,
                  btVector3& n) {
    bool found = false;
    float best = len;
    btVector3 bestNormal;
    // The side: a cylinder about the up axis, between the two end centres.
    const int a1 = (up + 1) % 3, a2 = (up + 2) % 3;
    // These are the quadratic's terms with the up axis left out. For up = 1, r = 0.5, o = (-3, 0,
    // 0) and d = (1, 0, 0), qa is 1, qb is -3 and qc is 8.75, which gives tc = 2.5.
    const float qa = d[a1] * d[a1] + d[a2] * d[a2];
    const float qb = o[a1] * d[a1] + o[a2] * d[a2];
    const float qc = o[a1] * o[a1] + o[a2] * o[a2] - r * r;
    // A ray along the axis has qa near 0 and can't cross the side. A start within the endless
    // cylinder (qc below 0) can enter the capsule only through an end. Both cases are left to the
    // end spheres.
    if (qa > 1e-12f && qc >= 0) {
        const float disc = qb * qb - qa * qc;
        if (disc >= 0) {
            const float tc = (-qb - std::sqrt(disc)) / qa;
            const float h = o[up] + d[up] * tc;
            if (tc >= 0 && tc <= best && h >= -half && h <= half) {
                best = tc;
                bestNormal = o + d * tc;
                bestNormal[up] = 0;
                bestNormal /= r;
                found = true;
            }
        }
    }
    for (const float end : {-half, half}) {
        btVector3 centre(0, 0, 0);
        centre[up] = end;
        float ts = 0;
        btVector3 ns;
        // Only the outer half of each end sphere belongs to the capsule's surface. The inner half
        // lies within the cylinder, so an entry point there is not a real boundary.
        if (EnterSphere(o, d, best, centre, r, ts, ns) &&
            (end > 0 ? (o + d * ts)[up] >= end : (o + d * ts)[up] <= end)) {
            best = ts;
            bestNormal = ns;
            found = true;
        }
    }
    // A start inside the capsule hits nothing.
    if (found) {
        // Measured to the segment between the end centres, because a start can be outside both end
        // spheres and still be inside the cylindrical part.
        btVector3 nearest(0, 0, 0);
        nearest[up] = std::clamp(o[up], -half, half);
        if ((o - nearest).length2() < r * r) return false;
        t = best;
        n = bestNormal;
    }
    return found;
}

// Rays through Bullet's broadphase, testing boxes, spheres and capsules exactly in place and
// anything else (meshes) with Bullet's own ray test.
struct BroadphaseRay final : btBroadphaseRayCallback {
    BroadphaseRay(RayCallback& cb, const btVector3& from, const btVector3& to) : cb(cb), from(from), to(to) {
        dir = to - from;
        len = dir.length();
        // The length must not be zero here; Ray turns away rays shorter than 1e-6 before building
        // this.
        dir /= len;
        for (int i = 0; i < 3; ++i) {
            // Bullet's box test multiplies by these inverses, so a zero component gets a huge
            // value in place of a division by zero. Because dir has unit length, m_lambda_max
            // below is the ray's length in world units.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = len;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!PhysicsQuery::MayPass(o, cb.filter)) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                // The child index leads to the right collider because the compound is built in the
                // order of the body's children list. A body without colliders holds only a
                // placeholder sphere, for which ColliderOf returns null, so rays pass through it.
                Collider* c = PhysicsWorld::ColliderOf(o, i);
                if (c == nullptr) continue;
                Test(*c, o, compound->getChildShape(i), o->getWorldTransform() * compound->getChildTransform(i));
            }
        } else if (Collider* c = PhysicsWorld::ColliderOf(o, -1)) {
            Test(*c, o, shape, o->getWorldTransform());
        }
        return true;
    }

    // Tests one collider's shape at its world pose. The filter is applied again here because
    // MayPass can't judge the separate children of a compound.
    void Test(Collider& c, const btCollisionObject* o, const btCollisionShape* shape, const btTransform& pose) {
        if (!cb.filter.Accepts(c)) return;
        const btMatrix3x3& basis = pose.getBasis();
        // Multiplying a vector by the matrix on its right applies the transpose, which for a
        // rotation is the inverse. No scaling is involved, so a distance t found in the shape's
        // frame is also the distance in the world.
        const btVector3 lo = (from - pose.getOrigin()) * basis;  // into the shape's frame
        const btVector3 ld = dir * basis;
        float t = 0;
        btVector3 n;
        bool hit = false;
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                hit = EnterBox(lo, ld, len, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t, n);
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                hit = EnterSphere(lo, ld, len, btVector3(0, 0, 0),
                                  static_cast<const btSphereShape*>(shape)->getRadius(), t, n);
                break;
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto* capsule = static_cast<const btCapsuleShape*>(shape);
                hit = EnterCapsule(lo, ld, len, capsule->getUpAxis(), capsule->getRadius(), capsule->getHalfHeight(), t,
                                   n);
                break;
            }
            default: {
                // Bullet's own test, with the collider known and local normals turned to world.
                cb.forced = &c;
                // The pose of a compound's child includes its own rotation within the body, so
                // this basis is used and not that of the whole object.
                cb.basis = basis;
                btTransform rayFrom, rayTo;
                rayFrom.setIdentity();
                rayFrom.setOrigin(from);
                rayTo.setIdentity();
                rayTo.setOrigin(to);
                // The ray is passed in world space, with the same end points the callback uses to
                // rebuild the hit point from Bullet's fraction.
                btCollisionWorld::rayTestSingle(rayFrom, rayTo, const_cast<btCollisionObject*>(o), shape, pose, cb);
                cb.forced = nullptr;
                cb.basis = btMatrix3x3::getIdentity();
                return;
            }
        }
        if (!hit) return;
        const Vector3 point = bullet::FromBt(from + dir * t);
        // Dividing by len puts the hit on the same 0 to 1 scale as Bullet's fractions: t = 5 on a
        // ray of length 20 is offered as 0.25.
        cb.Offer(MakeHit(c, point, bullet::FromBt(basis * n), t, bullet::FromBt(dir)), t / len);
    }

    RayCallback& cb;
    btVector3 from, to, dir;
    float len = 0;
};

// Receives every sweep hit from Bullet, whatever the shape, with the same filtering and closest or
// all handling as RayCallback.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const QueryFilter& f, float length, const Vector3& direction, std::vector<RaycastHit>* all)
        : filter(f), length(length), direction(direction), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsQuery::MayPass(proxy->m_clientObject, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Without shape info the child is -1, which ColliderOf still resolves for a collider's own
        // object and for a body that uses its single collider's shape directly.
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, child);
        if (c == nullptr || !filter.Accepts(*c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The distance is how far the shape travelled before touching, not how far the contact
        // point is from the start: a fraction of 0.5 on a sweep of 4 gives 2.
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
        // Bullet also reports points where the shapes are merely close, with a positive distance.
        // Only touching or penetrating ones count as overlap.
        if (cp.getDistance() > 0) return 0;
        // The query object may arrive as either side of the pair, so the other side is found by
        // comparing with it.
        const btCollisionObjectWrapper* other = a->getCollisionObject() == query ? b : a;
        Collider* c = PhysicsWorld::ColliderOf(other->getCollisionObject(), other->m_index);
        // One pair can yield several contact points, so the search keeps a collider from being
        // added twice. It covers the whole list, including entries the caller had in it before the
        // query.
        if (c != nullptr && filter.Accepts(*c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return 0;
    }

    const QueryFilter& filter;
    const btCollisionObject* query;
    std::vector<Collider*>& out;
};

struct GatherCallback final : btBroadphaseAabbCallback {
    // Clears the borrowed list, so candidates from an earlier query do not carry over.
    explicit GatherCallback(std::vector<const btCollisionObject*>& into) : objects(into) { objects.clear(); }
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*>& objects;
};

}  // namespace

bool QueryFilter::Accepts(const Collider& c) const {
    // The conditions are cumulative: one failure rejects the collider, whatever the others say.
    if (&c == ignoreCollider || !c.IsActiveAndEnabled()) return false;
    if (!hitTriggers && c.IsTrigger()) return false;
    const int layer = c.GetGameObject().Layer();
    // Bit n of the mask admits layer n, so a mask of 5 accepts layers 0 and 2, and the default of
    // -1 accepts them all.
    if (((layerMask >> layer) & 1) == 0) return false;
    // The attachment as it stands: queries refresh before they start, never while Bullet walks.
    return ignoreBody == nullptr || c.body_ != ignoreBody;
}

// Null for a collider that belongs to no body.
Rigidbody* PhysicsQuery::AttachedBody(const Collider& collider) {
    return collider.body_;
}

// The pointer must be a btCollisionObject, as stored in the broadphase proxies. An object that
// stands for one collider gets its final answer here. A compound body passes as a whole, since its
// children may differ in layer: with children on layers 0 and 3 and a mask of 8 it passes, and
// Accepts later keeps only the second child.
bool PhysicsQuery::MayPass(const void* object, const QueryFilter& filter) {
    const auto* o = static_cast<const btCollisionObject*>(object);
    if (filter.ignoreBody != nullptr && PhysicsWorld::BodyOf(o) == filter.ignoreBody) return false;
    if (const Collider* c = PhysicsWorld::ColliderOf(o, -1)) return filter.Accepts(*c);
    return PhysicsWorld::BodyOf(o) != nullptr;
}

bool PhysicsQuery::Ray(PhysicsWorld& physics, const Vector3& from, const Vector3& to, const QueryFilter& filter,
                       RaycastHit* closest, std::vector<RaycastHit>* all) {
    // A ray this short has no usable direction, and BroadphaseRay would divide by its length.
    if (glm::distance(from, to) < 1e-6f) return false;
    // Applies pending changes to colliders, bodies and joints. Copying moved transforms into
    // Bullet is the work of SyncTransforms, not of this call.
    physics.Refresh();
    RayCallback cb(filter, bullet::ToBt(from), bullet::ToBt(to), all);
    BroadphaseRay ray(cb, cb.from, cb.to);
    physics.Dynamics().getBroadphase()->rayTest(cb.from, cb.to, ray);
    // On a miss closest is left untouched, so callers must check the return value before reading
    // it.
    if (cb.bestFraction > 1) return false;
    if (closest != nullptr) *closest = cb.best;
    return true;
}

bool PhysicsQuery::Sweep(PhysicsWorld& physics, const btConvexShape& shape, const btTransform& from,
                         const btTransform& to, const QueryFilter& filter, RaycastHit* closest,
                         std::vector<RaycastHit>* all) {
    const btVector3 delta = to.getOrigin() - from.getOrigin();
    // Only the movement of the origin counts, so a sweep that merely rotates in place reports
    // nothing.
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
    // A temporary object that is never added to the world. Its address is what lets the callback
    // tell the query from the collider it touched.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCallback cb(filter, &query, out);
    physics.Dynamics().contactTest(&query, cb);
}

void PhysicsQuery::OverlapSphere(PhysicsWorld& physics, const Vector3& center, float radius, const QueryFilter& filter,
                                 std::vector<Collider*>& out) {
    physics.Refresh();
    // The world's list is reused: a frequent query allocates nothing once it has grown.
    GatherCallback gather(physics.overlapCandidates);
    const btVector3 c = bullet::ToBt(center);
    const btVector3 r(radius, radius, radius);
    // The cube around the sphere picks the candidates. It can let in objects near its corners that
    // the sphere doesn't reach, which the tests below sort out.
    physics.Dynamics().getBroadphase()->aabbTest(c - r, c + r, gather);
    // Made only when the first shape without a direct test turns up, then reused for the rest of
    // the query.
    std::unique_ptr<btSphereShape> sphere;
    btCollisionObject query;
    const float r2 = radius * radius;
    // Boxes, spheres and capsules are tested exactly in place; anything else (meshes) by Bullet.
    const auto test = [&](Collider& collider, const btCollisionObject& holder, const btCollisionShape& shape,
                          const btTransform& pose) {
        if (!filter.Accepts(collider)) return;
        const btVector3 local = (c - pose.getOrigin()) * pose.getBasis();
        switch (shape.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE: {
                const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
                btVector3 d(0, 0, 0);
                // Per axis, how far the centre lies outside the box, or 0 when it is between the
                // faces. With half extents of 1, a centre at (3, 0, 2) gives (2, 0, 1), whose
                // squared length of 5 is a miss for radius 2. A centre inside gives 0 and so
                // always overlaps.
                for (int i = 0; i < 3; ++i) d[i] = std::max(std::abs(local[i]) - half[i], btScalar(0));
                if (d.length2() > r2) return;
                break;
            }
            case SPHERE_SHAPE_PROXYTYPE: {
                // Two spheres touch when their centres are no farther apart than the sum of their
                // radii; comparing squares avoids a square root.
                const float reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
                if (local.length2() > reach * reach) return;
                break;
            }
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto& capsule = static_cast<const btCapsuleShape&>(shape);
                btVector3 onAxis(0, 0, 0);
                const int up = capsule.getUpAxis();
                // Finds the point on the capsule's inner segment nearest to the centre, which
                // reduces the test to sphere against sphere. With a half height of 1, a centre 2
                // up the axis is measured from 1.
                onAxis[up] = std::clamp(local[up], -capsule.getHalfHeight(), capsule.getHalfHeight());
                const float reach = radius + capsule.getRadius();
                if ((local - onAxis).length2() > reach * reach) return;
                break;
            }
            default: {
                if (!sphere) {
                    sphere = std::make_unique<btSphereShape>(radius);
                    query.setCollisionShape(sphere.get());
                    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), c));
                }
                // Bullet tests the whole holder, which for a compound may report several touching
                // children. They go into a separate list, and only the collider being tested is
                // looked up there, so its siblings do not reach the caller's list from here.
                std::vector<Collider*> hit;
                OverlapCallback cb(filter, &query, hit);
                physics.Dynamics().contactPairTest(&query, const_cast<btCollisionObject*>(&holder), cb);
                if (std::find(hit.begin(), hit.end(), &collider) == hit.end()) return;
            }
        }
        // Reached only when the shape touches the sphere, since each miss returns earlier. Unlike
        // OverlapCallback, this does not search the list first, so a collider left in it by an
        // earlier call can appear again.
        out.push_back(&collider);
    };
    for (const btCollisionObject* o : gather.objects) {
        // Skips objects that can't hold an accepted collider before any shape is looked at.
        if (!MayPass(o, filter)) continue;
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                if (Collider* child = PhysicsWorld::ColliderOf(o, i)) {
                    test(*child, *o, *compound->getChildShape(i),
                         o->getWorldTransform() * compound->getChildTransform(i));
                }
            }
        } else if (Collider* single = PhysicsWorld::ColliderOf(o, -1)) {
            test(*single, *o, *shape, o->getWorldTransform());
        }
    }
}

}  // namespace engine
