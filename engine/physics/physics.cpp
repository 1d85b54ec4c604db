/*
 * Implements the static physics queries as thin layers over the current PhysicsWorld and
 * PhysicsQuery. A directional query checks and normalises its direction, turns the layer mask and
 * trigger choice into a QueryFilter, and then runs a ray or a shape sweep that fills either one
 * hit or a list. List results of rays and casts are sorted by distance before they are returned or
 * cut to fit a caller's span. Overlaps and checks share the same filter but have no distance to
 * sort by. Settings and scratch lists live in the world, so nothing is stored here between calls.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <memory>

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/bullet.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// Rays and casts without an end stop this far away, which Bullet handles without overflow.
constexpr float FarAway = 1e5f;

// Looked up afresh on each use, so that a change of the current world takes effect with the next
// call; do not cache the reference.
PhysicsWorld& Sim() {
    return PhysicsWorld::Current();
}

// UseGlobal is resolved here against the world's setting, so PhysicsQuery sees a plain yes or no.
// Collide gives true whatever the setting is, and any other value gives false.
QueryFilter Filter(int32_t mask, QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.layerMask = mask;
    f.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? Sim().queriesHitTriggers
                                                                   : triggers == QueryTriggerInteraction::Collide;
    return f;
}

// Writes unit and length only when it returns true. For direction (0,0,5) and an infinite
// maxDistance it gives unit (0,0,1) and length 100000.
bool Direction(const Vector3& direction, float maxDistance, Vector3& unit, float& length) {
    const float len = glm::length(direction);
    // A direction this short cannot be normalised reliably. The negated comparison also refuses a
    // NaN distance, which a plain maxDistance <= 0 would let through.
    if (len < 1e-8f || !(maxDistance > 0)) return false;
    unit = direction / len;
    length = std::min(maxDistance, FarAway);
    return true;
}

// Stable, so hits at the same distance stay in the order in which the query reported them.
void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// Copies from the front, so a sorted list yields its nearest hits: 5 hits into a span of 3 write 3
// and return 3. Entries of results past the returned count keep their old contents.
int CopyInto(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results) {
    const size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Keeps the order in which colliders were found. When the span is too small, the ones left out are
// simply the last found, not the farthest.
int CopyInto(const std::vector<Collider*>& found, std::span<Collider*> results) {
    const size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Shared by all the shape casts. Callers pass either hit for a single result or all for a list,
// and null for the other. When the direction is refused it returns false before the query runs,
// leaving both untouched.
bool Cast(const btConvexShape& shape, const Vector3& origin, const Quaternion& rotation, const Vector3& direction,
          float maxDistance, const QueryFilter& filter, RaycastHit* hit, std::vector<RaycastHit>* all) {
    Vector3 unit;
    float length = 0;
    if (!Direction(direction, maxDistance, unit, length)) return false;
    const btTransform from = bullet::ToBt(origin, rotation);
    // Both ends use the same rotation, so the shape slides along the path without turning.
    const btTransform to = bullet::ToBt(origin + unit * length, rotation);
    const bool found = PhysicsQuery::Sweep(Sim(), shape, from, to, filter, hit, all);
    if (all != nullptr) SortByDistance(*all);
    return found;
}

// A capsule between two end centres, as Bullet's Y capsule turned onto their axis.
std::unique_ptr<btCapsuleShape> CapsuleBetween(const Vector3& a, const Vector3& b, float radius, Vector3& centre,
                                               Quaternion& rotation) {
    centre = (a + b) * 0.5f;
    const Vector3 axis = b - a;
    const float len = glm::length(axis);
    // When the two ends coincide the axis has no direction and dividing by its length would give
    // NaN; the identity rotation is enough, since a capsule of zero length is a sphere.
    rotation = len > 1e-6f ? glm::rotation(Vector3(0, 1, 0), axis / len) : Quaternion(1, 0, 0, 0);
    // Bullet's capsule height is the distance between the two end centres, without the caps, so
    // len goes in unchanged: ends 2 apart with radius 0.5 make a capsule 3 long overall.
    return std::make_unique<btCapsuleShape>(radius, len);
}

// The shape is only needed during the call, so callers can pass one that lives on their stack.
std::vector<Collider*> Overlap(btCollisionShape& shape, const Vector3& centre, const Quaternion& rotation,
                               const QueryFilter& filter) {
    std::vector<Collider*> out;
    PhysicsQuery::Overlap(Sim(), shape, bullet::ToBt(centre, rotation), filter, out);
    return out;
}

}  // namespace

// Gravity, the trigger setting and the ignore rules below are all read from and written to the
// current world, so each world has its own.
Vector3 Physics::Gravity() {
    return Sim().Gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
    Sim().SetGravity(gravity);
}
bool Physics::QueriesHitTriggers() {
    return Sim().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    Sim().queriesHitTriggers = hit;
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    Sim().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return Sim().GetIgnoreLayerCollision(a, b);
}
void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    Sim().IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return Sim().GetIgnoreCollision(a, b);
}
void Physics::SyncTransforms() {
    Sim().SyncTransforms();
}

// Runs the full query and drops the hit details, so both overloads agree on what counts as a hit.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    float length = 0;
    if (!Direction(direction, maxDistance, unit, length)) return false;
    // Passing &hit with a null list asks for one hit; the list queries below pass null and a list
    // instead.
    return PhysicsQuery::Ray(Sim(), origin, origin + unit * length, Filter(layerMask, triggers), &hit, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Vector3 unit;
    float length = 0;
    // A refused direction gives an empty list, which a caller cannot tell from a ray that met
    // nothing.
    if (!Direction(direction, maxDistance, unit, length)) return hits;
    PhysicsQuery::Ray(Sim(), origin, origin + unit * length, Filter(layerMask, triggers), nullptr, &hits);
    SortByDistance(hits);
    return hits;
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    float length = 0;
    if (!Direction(direction, maxDistance, unit, length)) return 0;
    // The hits gather in the world's reused list; an in-place stable sort keeps it from growing
    // a buffer of its own.
    std::vector<RaycastHit>& hits = Sim().rayScratch;
    // Clearing drops the last query's hits but keeps the vector's capacity, which is what lets
    // later calls run without allocating.
    hits.clear();
    PhysicsQuery::Ray(Sim(), origin, origin + unit * length, Filter(layerMask, triggers), nullptr, &hits);
    // Insertion sort: distances 5, 2, 4 become 2, 5, 4 and then 2, 4, 5. The strict comparison
    // stops at equal distances, which keeps the order stable.
    for (size_t i = 1; i < hits.size(); ++i) {
        for (size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) std::swap(hits[j], hits[j - 1]);
    }
    // The hits are copied out before returning because the next call overwrites the shared list.
    return CopyInto(hits, results);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    // The end points go to the query as given, so neither the direction checks nor the FarAway
    // limit of the other rays apply here.
    return PhysicsQuery::Ray(Sim(), start, end, Filter(layerMask, triggers), &hit, nullptr);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    const btSphereShape sphere(radius);
    // A sphere looks the same from every side, so the identity rotation will do.
    return Cast(sphere, origin, Quaternion(1, 0, 0, 0), direction, maxDistance, Filter(layerMask, triggers), &hit,
                nullptr);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    const btSphereShape sphere(radius);
    // The return value is not needed, since an empty list already says that nothing was hit. Cast
    // has sorted the list by the time it returns.
    Cast(sphere, origin, Quaternion(1, 0, 0, 0), direction, maxDistance, Filter(layerMask, triggers), nullptr, &hits);
    return hits;
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                                QueryTriggerInteraction triggers) {
    // The list is already sorted, so the hits that fit are the nearest ones.
    return CopyInto(SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers), results);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hit, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 centre;
    Quaternion rotation;
    const auto capsule = CapsuleBetween(point1, point2, radius, centre, rotation);
    // The sweep starts from the midpoint of the two ends, with the rotation that CapsuleBetween
    // worked out; the capsule lives until the cast is done.
    return Cast(*capsule, centre, rotation, direction, maxDistance, Filter(layerMask, triggers), &hit, nullptr);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Vector3 centre;
    Quaternion rotation;
    const auto capsule = CapsuleBetween(point1, point2, radius, centre, rotation);
    Cast(*capsule, centre, rotation, direction, maxDistance, Filter(layerMask, triggers), nullptr, &hits);
    return hits;
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The sign of a half extent has no meaning, so (-1,2,3) describes the same box as (1,2,3);
    // Bullet expects them to be positive.
    const btBoxShape box(bullet::ToBt(glm::abs(halfExtents)));
    return Cast(box, center, orientation, direction, maxDistance, Filter(layerMask, triggers), &hit, nullptr);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                            const Quaternion& orientation, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    const btBoxShape box(bullet::ToBt(glm::abs(halfExtents)));
    Cast(box, center, orientation, direction, maxDistance, Filter(layerMask, triggers), nullptr, &hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // Spheres go to their own PhysicsQuery routine, so no Bullet shape is made here as it is for
    // boxes and capsules.
    PhysicsQuery::OverlapSphere(Sim(), position, radius, Filter(layerMask, triggers), out);
    return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   int32_t layerMask, QueryTriggerInteraction triggers) {
    // The world's scratch list is reused, so that the frequent query does not allocate once warm.
    std::vector<Collider*>& found = Sim().overlapScratch;
    // CheckSphere uses this same list, so its contents are good only until the next of these
    // calls; the results are copied out below.
    found.clear();
    PhysicsQuery::OverlapSphere(Sim(), position, radius, Filter(layerMask, triggers), found);
    return CopyInto(found, results);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    btBoxShape box(bullet::ToBt(glm::abs(halfExtents)));
    // Bullet normally shrinks a box's core by the collision margin and adds the margin back around
    // it. With a zero margin the core is the full box, with sharp corners.
    box.setMargin(0);
    return Overlap(box, center, orientation, Filter(layerMask, triggers));
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int32_t layerMask, QueryTriggerInteraction triggers) {
    // Takes the first colliders found from the full list, with no order by distance.
    return CopyInto(OverlapBox(center, halfExtents, orientation, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 centre;
    Quaternion rotation;
    const auto capsule = CapsuleBetween(point0, point1, radius, centre, rotation);
    // Both ends at the same point are allowed and test a sphere of the given radius.
    return Overlap(*capsule, centre, rotation, Filter(layerMask, triggers));
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, int32_t layerMask, QueryTriggerInteraction triggers) {
    return CopyInto(OverlapCapsule(point0, point1, radius, layerMask, triggers), results);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int32_t layerMask, QueryTriggerInteraction triggers) {
    // Into the scratch list, as the non-allocating overlap does: the check runs every few steps.
    std::vector<Collider*>& found = Sim().overlapScratch;
    found.clear();
    PhysicsQuery::OverlapSphere(Sim(), position, radius, Filter(layerMask, triggers), found);
    // Only whether the list is empty matters, and no reference to it leaves this function.
    return !found.empty();
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                       int32_t layerMask, QueryTriggerInteraction triggers) {
    // Gathers the full overlap list first, so it agrees with OverlapBox for the same mask and
    // trigger choice.
    return !OverlapBox(center, halfExtents, orientation, layerMask, triggers).empty();
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int32_t layerMask,
                           QueryTriggerInteraction triggers) {
    return !OverlapCapsule(start, end, radius, layerMask, triggers).empty();
}

}  // namespace engine
