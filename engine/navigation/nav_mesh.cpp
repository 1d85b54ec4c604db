/*
 * Answers navigation questions by running Detour queries against the current NavigationSystem. The
 * position queries share one pattern: reset the output, give up early if there is no mesh, fetch
 * the filter for the area mask, snap the input point to a polygon, then let Detour work from that
 * polygon. Results are therefore measured on the mesh, not from the raw input point, except in
 * SamplePosition, which measures the snap itself. The area functions pass straight through to the
 * system's area table.
 */
#include "engine/navigation/nav_mesh.h"

#include <cfloat>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/navigation_system.h"

namespace engine {

namespace {

constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;
constexpr float kEdgeSearchRadius = 100.0f;

// Turns an area index into its single mask bit, so area 3 gives 8; a negative index gives 0, which
// matches no area.
int MaskOfArea(int area) {
    return area >= 0 ? 1 << area : 0;
}

// The mesh polygon nearest a point within the system's near box; 0 when none.
dtPolyRef Nearest(NavigationSystem& nav, const dtQueryFilter& filter, Vector3 p, Vector3& onMesh) {
    dtPolyRef ref = 0;
    nav.Query()->findNearestPoly(&p.x, nav.NearExtents(), &filter, &ref, &onMesh.x);
    return ref;
}

}  // namespace

void NavMeshPath::ClearCorners() {
    corners.clear();
    polys_.clear();
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    NavigationSystem& nav = NavigationSystem::Current();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!nav.HasNavMesh() || !(maxDistance > 0)) return false;
    const dtQueryFilter& filter = nav.Filter(areaMask);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    Vector3 nearest{0, 0, 0};
    nav.Query()->findNearestPoly(&sourcePosition.x, extents, &filter, &ref, &nearest.x);
    if (ref == 0) return false;
    float distance = glm::distance(sourcePosition, nearest);
    // The search volume is a box, whose corners lie further out than maxDistance. With maxDistance
    // 2, a point offset by 1.5 on each axis is inside the box but about 2.6 away, so it is
    // rejected here.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.distance = distance;
    hit.mask = MaskOfArea(nav.PolyArea(ref));
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    // Set before the first early return, because ClearCorners leaves the status alone; a failed
    // call thus ends with no corners and PathInvalid.
    path.status = NavMeshPathStatus::PathInvalid;
    NavigationSystem& nav = NavigationSystem::Current();
    if (!nav.HasNavMesh()) return false;
    const dtQueryFilter& filter = nav.Filter(areaMask);
    Vector3 start{0, 0, 0}, end{0, 0, 0};
    dtPolyRef startRef = Nearest(nav, filter, sourcePosition, start);
    dtPolyRef endRef = Nearest(nav, filter, targetPosition, end);
    if (startRef == 0 || endRef == 0) return false;

    NavigationSystem::Scratch& scratch = nav.ScratchFor(kMaxPathPolys, kMaxCorners);
    dtPolyRef* polys = scratch.polys.data();
    int count = 0;
    dtStatus status = nav.Query()->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // When the target can't be reached, findPath still succeeds with a route towards it, so only
    // the last polygon tells a partial path from a complete one.
    const bool partial = polys[count - 1] != endRef;
    Vector3 reached = end;
    // The snapped target lies off a partial route, so the end moves to the closest point on the
    // last polygon reached.
    if (partial) nav.Query()->closestPointOnPoly(polys[count - 1], &end.x, &reached.x, nullptr);

    const float* straight = scratch.corners.data();
    int corners = 0;
    nav.Query()->findStraightPath(&start.x, &reached.x, polys, count, scratch.corners.data(), nullptr, nullptr,
                                  &corners, kMaxCorners);
    // Corners are packed as three floats each: corner 2 is read from indices 6, 7 and 8.
    for (int i = 0; i < corners; ++i)
        path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.polys_.assign(polys, polys + count);
    path.targetPoly_ = endRef;
    // Keeps the snapped target itself, even when the corners stop short of it.
    path.target_ = end;
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMesh::Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    NavigationSystem& nav = NavigationSystem::Current();
    // Preset for the early exits below, which report a ray blocked at its source with zero
    // distance and an empty mask.
    hit.position = sourcePosition;
    hit.hit = true;
    if (!nav.HasNavMesh()) return true;
    const dtQueryFilter& filter = nav.Filter(areaMask);
    Vector3 start{0, 0, 0};
    dtPolyRef startRef = Nearest(nav, filter, sourcePosition, start);
    if (startRef == 0) return true;  // not on the mesh: stopped where it stands

    float t = 0;
    Vector3 normal{0, 0, 0};
    dtPolyRef visited[kMaxPathPolys];
    int count = 0;
    nav.Query()->raycast(startRef, &start.x, &targetPosition.x, &filter, &t, &normal.x, visited, &count, kMaxPathPolys);
    const dtPolyRef last = count > 0 ? visited[count - 1] : startRef;
    const bool stopped = t <= 1.0f;  // FLT_MAX when the target was reached
    // t is a fraction of the way from the snapped start: from x = 0 to x = 10, a t of 0.4 stops at
    // x = 4.
    Vector3 point = stopped ? start + (targetPosition - start) * t : targetPosition;
    float height = point.y;
    // Detour casts the ray in the horizontal plane, so the interpolated height may be off the
    // surface; it is kept only if the polygon gives no height.
    if (dtStatusSucceed(nav.Query()->getPolyHeight(last, &point.x, &height))) point.y = height;
    hit.position = point;
    hit.normal = normal;
    hit.distance = glm::distance(start, point);
    hit.mask = MaskOfArea(nav.PolyArea(last));
    hit.hit = stopped;
    return stopped;
}

bool NavMesh::FindClosestEdge(Vector3 sourcePosition, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    NavigationSystem& nav = NavigationSystem::Current();
    if (!nav.HasNavMesh()) return false;
    const dtQueryFilter& filter = nav.Filter(areaMask);
    Vector3 start{0, 0, 0};
    dtPolyRef startRef = Nearest(nav, filter, sourcePosition, start);
    if (startRef == 0) return false;
    float distance = 0;
    Vector3 point{0, 0, 0}, normal{0, 0, 0};
    if (dtStatusFailed(nav.Query()->findDistanceToWall(startRef, &start.x, kEdgeSearchRadius, &filter, &distance,
                                                       &point.x, &normal.x))) {
        return false;
    }
    hit.position = point;
    hit.normal = normal;
    hit.distance = distance;
    // The mask describes the polygon the search started on, and the distance runs from the snapped
    // start.
    hit.mask = MaskOfArea(nav.PolyArea(startRef));
    hit.hit = true;
    return true;
}

int NavMesh::GetAreaFromName(std::string_view name) {
    return NavigationSystem::Current().Areas().IndexOf(name);
}

float NavMesh::GetAreaCost(int areaIndex) {
    return NavigationSystem::Current().Areas().Cost(areaIndex);
}

void NavMesh::SetAreaCost(int areaIndex, float cost) {
    NavigationSystem::Current().Areas().SetCost(areaIndex, cost);
}

}  // namespace engine
