#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/types.h"
#include "engine/navigation/nav_mesh_areas.h"
#include "engine/navigation/nav_mesh_build.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;
struct dtCrowdAgentParams;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

// The World's navigation: the tiled mesh (with a tile cache so obstacles can carve it at run
// time), the query object, the crowd that moves and separates agents, and the area table.
// Agents move once a frame in the Update phase, after behaviours have set their destinations,
// so paths asked for in Update are planned the same frame and animators see the new velocity.
class NavigationSystem : public WorldModule {
public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;

    // The current World's navigation.
    static NavigationSystem& Current();

    // Replaces the mesh with baked data (every tile built at once); agents and obstacles join
    // the new mesh. False, leaving no mesh, when the data cannot be used.
    bool Load(const NavMeshData& data, const NavMeshBakeProgress& progress = {});
    // Drops the mesh; agents are then off the mesh.
    void Clear();
    bool HasNavMesh() const { return mesh_ != nullptr; }

    NavMeshAreas& Areas() { return areas_; }
    const NavMeshAreas& Areas() const { return areas_; }

    // Brings carving by obstacles up to date now (each frame does it before agents move).
    void UpdateObstacles();
    // Moves every agent by dt seconds (the frame hook calls it with the scaled frame time).
    void Step(float dt);
    // Steps taken so far; agents cache per-step answers on it.
    uint64_t StepCount() const { return stepCount_; }

    // For the facade, agents and obstacles.
    dtNavMesh* Mesh() const { return mesh_.get(); }
    dtNavMeshQuery* Query() const { return query_.get(); }
    dtCrowd* Crowd() const { return crowd_.get(); }
    dtTileCache* TileCache() const { return tileCache_.get(); }
    // A query filter that admits the areas of a mask, at the table's costs.
    const dtQueryFilter& Filter(int areaMask);
    // The crowd's filter slot for a mask (the crowd has 16; later masks share slot 0).
    int CrowdFilter(int areaMask);
    // Half size of the box searched around a point to find the mesh under it.
    const float* NearExtents() const { return nearExtents_; }
    // The area of a mesh polygon (-1 for none).
    int PolyArea(uint64_t polyRef) const;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    // Joins an agent to the crowd at a point; the crowd grows when full. -1 without a mesh.
    int AddCrowdAgent(const float* position, const dtCrowdAgentParams& params);

    // Buffers path queries work in, kept from query to query so that none allocates (or zeroes
    // some 14 KB) each time. Polygon references are Detour's 32-bit ones.
    struct Scratch {
        std::vector<unsigned int> polys;        // a path's polygons
        std::vector<float> corners;             // a straight path's points, x y z each
        std::vector<unsigned int> cornerPolys;  // the polygon entered at each point
    };
    // The buffers, each at least as long as asked (it only grows).
    Scratch& ScratchFor(size_t polys, size_t corners);

private:
    struct Deleter {
        void operator()(dtNavMesh* p) const;
        void operator()(dtNavMeshQuery* p) const;
        void operator()(dtCrowd* p) const;
        void operator()(dtTileCache* p) const;
    };
    struct CachedFilter;
    struct TileCacheParts;

    bool MakeCrowd(int capacity);
    void RefreshFilters();

    World& world_;
    uint64_t hook_ = 0;
    NavMeshAreas areas_;
    std::unique_ptr<TileCacheParts> parts_;
    std::unique_ptr<dtTileCache, Deleter> tileCache_;
    std::unique_ptr<dtNavMesh, Deleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, Deleter> query_;
    std::unique_ptr<dtCrowd, Deleter> crowd_;
    int crowdCapacity_ = 0;
    std::vector<std::unique_ptr<CachedFilter>> filters_;
    std::vector<int> crowdMasks_;
    int filterVersion_ = -1;
    float nearExtents_[3] = {2.0f, 4.0f, 2.0f};
    std::vector<NavMeshAgent*> agents_;        // in the order they joined
    std::vector<NavMeshObstacle*> obstacles_;  // likewise
    uint64_t stepCount_ = 0;
    Scratch scratch_;
};

}  // namespace engine
