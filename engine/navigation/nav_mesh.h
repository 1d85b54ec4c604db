#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// Where a query met the mesh: the point, the wall normal (for rays and edges), the distance
// travelled and the area mask (one bit, the area's) of the polygon there.
struct NavMeshHit {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    int mask = 0;
    bool hit = false;
};

// A planned path: its corners from start to end and whether it reaches the target.
class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    // Forgets the corners (and the polygons under them); the status stays.
    void ClearCorners();

private:
    friend class NavMesh;
    friend class NavMeshAgent;
    std::vector<uint32_t> polys_;  // the polygons walked (checked for staleness when handed to an agent)
    uint32_t targetPoly_ = 0;      // the polygon of the asked-for target (differs when partial)
    Vector3 target_{0, 0, 0};
};

// Queries on the current World's navigation mesh.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest mesh point within maxDistance of a point, on the areas of the mask.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // A path between two points over the areas of the mask; true when complete or partial.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
    // Walks a straight line along the mesh surface; true when something stops it before the
    // target (hit says where, and the area there).
    static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask);
    // The nearest mesh edge to a point on the mesh.
    static bool FindClosestEdge(Vector3 sourcePosition, NavMeshHit& hit, int areaMask);

    // The index of a named area, or -1.
    static int GetAreaFromName(std::string_view name);
    static float GetAreaCost(int areaIndex);
    static void SetAreaCost(int areaIndex, float cost);
};

}  // namespace engine
