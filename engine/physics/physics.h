/*
 * Declares the static front door to ray, shape-cast and overlap queries, along with the world's
 * physics settings. Most queries come in families: a bool form for one hit, an All form that
 * returns a list, and a NonAlloc form that writes into the caller's span and returns a count. Each
 * query takes a layer mask and a trigger choice, which together decide the colliders it may
 * report. The class keeps no state of its own; settings go to the current World, so one must exist
 * before a call.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/physics_types.h"

namespace engine {

// The physics queries and settings of the current World. Directions need not be unit length;
// distances run along the normalised direction. Queries see the world as of the last step
// (and any colliders added or changed since); SyncTransforms brings moved transforms in first.
class Physics {
public:
    // All 32 bits set, so every layer passes the mask.
    static constexpr int32_t AllLayers = -1;
    // A mask and not a layer number: layer 2 is the value 4.
    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    // Every bit but that of layer 2, which is -5 as a signed number. Rays, casts and checks start
    // from this mask.
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    // Stands for no limit. Queries along a direction cut it to a finite length before Bullet sees
    // it, and cut larger finite distances the same way.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    // Applies only to queries that pass UseGlobal, the default; any other trigger choice on a call
    // overrides it for that call.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // As ignore defaults to true, the two-argument form switches collisions off for the pair; pass
    // false to ask for them again. IgnoreCollision has the same default.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    static void SyncTransforms();

    // Rays: the first hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Read hit only after a true result. A zero direction, or a maxDistance that is zero, negative
    // or NaN, returns false and leaves hit as it was.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits that fit into results; returns how many were written.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ray from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // There is no maxDistance because the segment ends at end; the distance between the points is
    // the limit.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Shape casts: a sphere, capsule (between two end centres) or box moved along the direction.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Hits come nearest first, and the list is empty when nothing is hit or the direction is
    // refused.
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Like RaycastNonAlloc, fills results with the nearest hits; when the returned count equals
    // the span's size, there may have been more.
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = Infinity,
                                  int32_t layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // point1 and point2 are the centres of the round ends, not the tips: with radius 0.5, ends at
    // heights 0.5 and 1.5 cover heights 0 to 2. Swapping them describes the same capsule.
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                            RaycastHit& hit, float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(
        const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
        float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // halfExtents run from the centre to each face, so (1,1,1) is a box 2 wide. The orientation is
    // held for the whole sweep, and it comes before maxDistance in the argument list, so a
    // distance cannot be passed without it.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                        const Quaternion& orientation = Quaternion(1, 0, 0, 0), float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                              const Vector3& direction,
                                              const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                              float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Overlaps: the colliders touching a shape.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Overlaps default to AllLayers, while the checks below default to DefaultRaycastLayers. With
    // default arguments, a collider on layer 2 can therefore appear here and still not make
    // CheckSphere true.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int32_t layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders come in no promised order. An orientation other than the identity turns the
    // box about its centre.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                             int32_t layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Here results comes before orientation, unlike in OverlapBox, so take care when changing a
    // call from one to the other.
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion(1, 0, 0, 0), int32_t layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 int32_t layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Returns how many entries were written, at most results.size(); an empty span gives 0 even
    // when something overlaps, so use CheckCapsule for a plain yes or no.
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      std::span<Collider*> results, int32_t layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether anything touches the shape.
    static bool CheckSphere(const Vector3& position, float radius, int32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Pass AllLayers to get the same answer as OverlapBox with its default mask.
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                         int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // start and end are the centres of the round ends, as in OverlapCapsule, and equal points test
    // a sphere.
    static bool CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                             int32_t layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
