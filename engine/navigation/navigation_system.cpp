/*
 * Owns the run-time navigation state, namely tile cache, mesh, path query and crowd, and moves
 * agents through it once per update. Load builds them in that order from baked data, since query
 * and crowd are initialised with the mesh; a failed setup clears everything back to empty. A step
 * carves obstacles first, then refreshes filters, then advances the crowd. Agents and obstacles
 * are held as plain pointers and must be removed before they die. Area masks reach the library as
 * filters, cached per mask for queries and per slot for the crowd, and filterVersion_ tells when
 * both are stale.
 */
#include "engine/navigation/navigation_system.h"

#include <algorithm>
#include <cstring>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_tile_cache_parts.h"
#include "engine/time/time.h"

namespace engine {

namespace {

constexpr int kQueryNodes = 32768;  // enough for a path across the whole city
constexpr int kFirstCrowdCapacity = 256;
constexpr float kCrowdMaxRadius = 2.0f;
constexpr int kMaxFilterCache = 64;

unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

unsigned int Log2(unsigned int v) {
    unsigned int r = 0;
    while ((1u << r) < v) ++r;
    return r;
}

unsigned short FlagsOf(int areaMask) {
    return static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu);
}

}  // namespace

struct NavigationSystem::CachedFilter {
    int mask;
    dtQueryFilter filter;
};

// The tile cache keeps pointers to these three for its whole life, so they sit in the system and
// outlast a Clear.
struct NavigationSystem::TileCacheParts {
    dtTileCacheAlloc alloc;
    nav_detail::RunLengthCodec codec;
    nav_detail::AreaFlagsProcess process;
};

void NavigationSystem::Deleter::operator()(dtNavMesh* p) const {
    dtFreeNavMesh(p);
}
void NavigationSystem::Deleter::operator()(dtNavMeshQuery* p) const {
    dtFreeNavMeshQuery(p);
}
void NavigationSystem::Deleter::operator()(dtCrowd* p) const {
    dtFreeCrowd(p);
}
void NavigationSystem::Deleter::operator()(dtTileCache* p) const {
    dtFreeTileCache(p);
}

NavigationSystem::NavigationSystem(World& world) : world_(world), parts_(std::make_unique<TileCacheParts>()) {
    hook_ = world_.AddHook(FramePhase::Update, -10, [this] { Step(static_cast<float>(world_.time.deltaTime)); });
}

NavigationSystem::~NavigationSystem() {
    world_.RemoveHook(hook_);
    // Dropping the handles keeps components that outlive the system from using an index or
    // reference into a crowd or cache that is gone.
    for (NavMeshAgent* a : agents_) a->ForgetCrowd();
    for (NavMeshObstacle* o : obstacles_) o->ForgetCarve();
}

NavigationSystem& NavigationSystem::Current() {
    return World::Current().Module<NavigationSystem>();
}

void NavigationSystem::Clear() {
    // The handles go first, then the objects in reverse order of their building, because crowd and
    // query point into the mesh.
    for (NavMeshAgent* a : agents_) a->ForgetCrowd();
    for (NavMeshObstacle* o : obstacles_) o->ForgetCarve();
    crowd_.reset();
    query_.reset();
    tileCache_.reset();
    mesh_.reset();
    crowdCapacity_ = 0;
    filters_.clear();
    crowdMasks_.clear();
    filterVersion_ = -1;
}

bool NavigationSystem::Load(const NavMeshData& data, const NavMeshBakeProgress& progress) {
    Clear();
    if (data.Empty()) {
        Log::Warning("navigation: no mesh data to load");
        return false;
    }
    const NavMeshBuildSettings& s = data.settings;
    const unsigned int maxTiles = NextPow2(static_cast<unsigned int>(data.layers.size()));
    const unsigned int tileBits = Log2(maxTiles);
    // A 32-bit polygon reference is shared by salt, tile and polygon bits, and Detour wants at
    // least 10 for the salt, which leaves 22. With at most 14 for tiles, 8 or more remain for
    // polygons.
    if (tileBits > 14) {
        Log::Errorf("navigation: {} tile layers are more than the mesh can address; use bigger tiles",
                    data.layers.size());
        return false;
    }

    dtTileCacheParams tc{};
    std::memcpy(tc.orig, &data.boundsMin.x, sizeof tc.orig);
    tc.cs = s.cellSize;
    tc.ch = s.cellHeight;
    tc.width = s.tileSize;
    tc.height = s.tileSize;
    tc.walkableHeight = s.agentHeight;
    tc.walkableRadius = s.agentRadius;
    tc.walkableClimb = s.agentClimb;
    tc.maxSimplificationError = s.maxSimplificationError;
    tc.maxTiles = static_cast<int>(maxTiles);
    tc.maxObstacles = std::max(1, s.maxObstacles);
    tileCache_.reset(dtAllocTileCache());
    if (!tileCache_ || dtStatusFailed(tileCache_->init(&tc, &parts_->alloc, &parts_->codec, &parts_->process))) {
        Log::Error("navigation: could not set up the tile cache");
        Clear();
        return false;
    }

    // Origin and tile size must agree with the tile cache's, or built tiles would land in the
    // wrong place; the default settings give 240 * 0.3 = 72 units a side.
    dtNavMeshParams mp{};
    std::memcpy(mp.orig, &data.boundsMin.x, sizeof mp.orig);
    mp.tileWidth = s.tileSize * s.cellSize;
    mp.tileHeight = s.tileSize * s.cellSize;
    mp.maxTiles = static_cast<int>(maxTiles);
    // 100 layers round up to 128 tiles, or 7 bits, leaving 15 bits and so 32768 polygons per tile;
    // with few tiles the cap of 16 bits applies.
    mp.maxPolys = 1 << std::min(22u - tileBits, 16u);
    mesh_.reset(dtAllocNavMesh());
    if (!mesh_ || dtStatusFailed(mesh_->init(&mp))) {
        Log::Error("navigation: could not set up the mesh");
        Clear();
        return false;
    }

    std::vector<dtCompressedTileRef> refs;
    refs.reserve(data.layers.size());
    for (const NavMeshTileLayer& layer : data.layers) {
        // The flag below hands the buffer to the tile cache, which frees it with dtFree, so it
        // needs its own dtAlloc copy. When addTile refuses, ownership stays here and the copy is
        // freed by hand.
        auto* copy = static_cast<unsigned char*>(dtAlloc(layer.data.size(), DT_ALLOC_PERM));
        std::memcpy(copy, layer.data.data(), layer.data.size());
        dtCompressedTileRef ref = 0;
        if (dtStatusFailed(
                tileCache_->addTile(copy, static_cast<int>(layer.data.size()), DT_COMPRESSEDTILE_FREE_DATA, &ref))) {
            dtFree(copy);
            Log::Warningf("navigation: tile {},{} layer {} was refused", layer.tx, layer.tz, layer.layer);
            continue;
        }
        refs.push_back(ref);
    }
    for (size_t i = 0; i < refs.size(); ++i) {
        if (dtStatusFailed(tileCache_->buildNavMeshTile(refs[i], mesh_.get()))) {
            const dtTileCacheLayerHeader* h = tileCache_->getTileByRef(refs[i])->header;
            Log::Warningf("navigation: tile {},{} layer {} could not be built (too many polygons?)", h->tx, h->ty,
                          h->tlayer);
        }
        if (progress && (i % 64 == 63)) progress(static_cast<float>(i + 1) / static_cast<float>(refs.size()));
    }

    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes)) || !MakeCrowd(kFirstCrowdCapacity)) {
        Log::Error("navigation: could not set up path queries");
        Clear();
        return false;
    }
    for (NavMeshAgent* a : agents_) a->JoinCrowd();
    if (progress) progress(1.0f);
    return true;
}

// The buffers only grow and are shared between calls, so results must be used before the next user
// overwrites them, and they may be longer than asked. Four corners take 12 floats.
NavigationSystem::Scratch& NavigationSystem::ScratchFor(size_t polys, size_t corners) {
    static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "the buffers hold 32-bit polygon references");
    if (scratch_.polys.size() < polys) scratch_.polys.resize(polys);
    if (scratch_.corners.size() < corners * 3) scratch_.corners.resize(corners * 3);
    if (scratch_.cornerPolys.size() < corners) scratch_.cornerPolys.resize(corners);
    return scratch_;
}

// Replaces the crowd, so an index or filter slot from the old one becomes meaningless; callers
// make agents forget theirs first. On failure there is no crowd, and Step stops after the
// obstacles.
bool NavigationSystem::MakeCrowd(int capacity) {
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(capacity, kCrowdMaxRadius, mesh_.get())) {
        crowd_.reset();
        return false;
    }
    crowdCapacity_ = capacity;
    // Avoidance qualities, low to high: more sampled velocities cost more time per agent.
    static constexpr unsigned char kDivs[4] = {5, 5, 7, 7}, kRings[4] = {2, 2, 2, 3}, kDepth[4] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams p = *crowd_->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = kDivs[i];
        p.adaptiveRings = kRings[i];
        p.adaptiveDepth = kDepth[i];
        crowd_->setObstacleAvoidanceParams(i, &p);
    }
    crowdMasks_.clear();
    filterVersion_ = -1;
    return true;
}

int NavigationSystem::AddCrowdAgent(const float* position, const dtCrowdAgentParams& params) {
    if (!crowd_) return -1;
    int index = crowd_->addAgent(position, &params);
    if (index >= 0) return index;
    // Full: a crowd twice the size, with every agent placed again where it stands.
    std::vector<NavMeshAgent*> joined;
    for (NavMeshAgent* a : agents_) {
        if (a->CrowdIndex() >= 0) joined.push_back(a);
    }
    // Indexes are dropped before the old crowd is freed, and only agents that were in it rejoin.
    // The first growth goes from 256 to 512.
    for (NavMeshAgent* a : joined) a->ForgetCrowd();
    if (!MakeCrowd(crowdCapacity_ * 2)) {
        Log::Error("navigation: could not grow the crowd");
        return -1;
    }
    for (NavMeshAgent* a : joined) a->JoinCrowd();
    return crowd_->addAgent(position, &params);
}

void NavigationSystem::RefreshFilters() {
    if (filterVersion_ == areas_.Version()) return;
    filterVersion_ = areas_.Version();
    auto apply = [this](dtQueryFilter& f, int mask) {
        // A polygon passes when its area's bit is in the mask: mask 5 admits areas 0 and 2, whose
        // flags are 1 and 4.
        f.setIncludeFlags(FlagsOf(mask));
        f.setExcludeFlags(0);
        for (int i = 0; i < NavMeshAreas::kMaxAreas; ++i) f.setAreaCost(i, areas_.Cost(i));
    };
    for (auto& c : filters_) apply(c->filter, c->mask);
    if (crowd_) {
        for (size_t i = 0; i < crowdMasks_.size(); ++i)
            apply(*crowd_->getEditableFilter(static_cast<int>(i)), crowdMasks_[i]);
    }
}

// Entries are held by unique_ptr, so a returned reference survives growth of the vector; it ends
// when the entry is evicted or Clear runs. At 64 masks the oldest added goes, however recently it
// was used.
const dtQueryFilter& NavigationSystem::Filter(int areaMask) {
    RefreshFilters();
    for (const auto& c : filters_) {
        if (c->mask == areaMask) return c->filter;
    }
    if (filters_.size() >= kMaxFilterCache) filters_.erase(filters_.begin());
    filters_.push_back(std::make_unique<CachedFilter>(CachedFilter{areaMask, {}}));
    // The area table has not changed, so without this RefreshFilters would return early and leave
    // the new filter at library defaults.
    filterVersion_ = -1;
    RefreshFilters();
    return filters_.back()->filter;
}

int NavigationSystem::CrowdFilter(int areaMask) {
    if (!crowd_) return 0;
    RefreshFilters();
    for (size_t i = 0; i < crowdMasks_.size(); ++i) {
        if (crowdMasks_[i] == areaMask) return static_cast<int>(i);
    }
    // Slots stay taken until a new crowd is made, because agents in the crowd refer to them by
    // index.
    if (crowdMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warningf("navigation: too many different agent area masks; mask {} walks with the first", areaMask);
        return 0;
    }
    crowdMasks_.push_back(areaMask);
    filterVersion_ = -1;
    RefreshFilters();
    return static_cast<int>(crowdMasks_.size()) - 1;
}

int NavigationSystem::PolyArea(uint64_t polyRef) const {
    if (!mesh_ || polyRef == 0) return -1;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The lookup checks the reference, so one to a tile since removed or rebuilt gives -1 rather
    // than a stale polygon.
    if (dtStatusFailed(mesh_->getTileAndPolyByRef(static_cast<dtPolyRef>(polyRef), &tile, &poly))) return -1;
    return poly->getArea();
}

void NavigationSystem::UpdateObstacles() {
    if (!tileCache_) return;
    // Each pass rebuilds a bounded number of tiles; a frame finishes the job so that queries
    // after it see the carved mesh.
    bool upToDate = false;
    // If 256 passes are not enough, the rest waits for the next call.
    for (int pass = 0; pass < 256 && !upToDate; ++pass) {
        if (dtStatusFailed(tileCache_->update(0, mesh_.get(), &upToDate))) break;
    }
}

void NavigationSystem::Step(float dt) {
    ++stepCount_;
    // Refresh queues the carving, UpdateObstacles applies it, and agents then plan on the carved
    // mesh. These loops walk the lists directly, so nothing called from them may add or remove an
    // entry of the list being walked.
    for (NavMeshObstacle* o : obstacles_) o->Refresh(dt);
    UpdateObstacles();
    if (!crowd_) return;
    RefreshFilters();
    for (NavMeshAgent* a : agents_) a->BeforeStep();
    // With time stopped the crowd stands still, while BeforeStep and AfterStep still run.
    if (dt > 0) crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) a->AfterStep(dt);
}

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
    agent.JoinCrowd();
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    agent.LeaveCrowd();
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

void NavigationSystem::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) obstacles_.push_back(&obstacle);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    // This only queues the removal; the hole closes when UpdateObstacles next rebuilds the tiles.
    obstacle.Uncarve();
    obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), &obstacle), obstacles_.end());
}

}  // namespace engine
