/*
 * Bakes world geometry into tile-cache layers for a navigation mesh. BakeNavMesh turns the sources
 * into one triangle soup, sorts its triangles into a grid of tiles and lets several threads
 * voxelise the tiles through BakeTile. The soup, grid and settings are finished before the threads
 * start and just read after that, while each tile writes to its own result slot. Layers are
 * gathered in tile order after the threads join, so their order does not depend on which thread
 * baked what.
 */
#include "engine/navigation/nav_mesh_build.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <DetourAlloc.h>
#include <Recast.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_tile_cache_parts.h"

namespace engine {

NavMeshBuildSource NavMeshBuildSource::Box(Vector3 center, Vector3 size, Quaternion rotation, int area) {
    NavMeshBuildSource s;
    s.shape = Shape::Box;
    // Rotation is applied before the move, so the box turns about its own centre. The size stays
    // out of the matrix, and AddSource applies it as half extents.
    s.transform = glm::translate(Matrix4x4{1.0f}, center) * glm::mat4_cast(rotation);
    s.size = size;
    s.area = area;
    return s;
}

NavMeshBuildSource NavMeshBuildSource::Mesh(std::vector<Vector3> vertices, std::vector<int32_t> indices,
                                            Matrix4x4 transform, int area) {
    NavMeshBuildSource s;
    s.shape = Shape::Mesh;
    s.vertices = std::move(vertices);
    // Indices count from this source's own first vertex; AddSource shifts them to their place in
    // the soup and checks their range.
    s.indices = std::move(indices);
    s.transform = transform;
    s.area = area;
    return s;
}

namespace {

constexpr int kMaxAreas = 16;  // polygon flags are 16 bits, one per area
constexpr int kNotWalkable = 1;
// Flat "Not Walkable" faces rasterise with the highest voxel area, so that they win where
// they lie on a floor (merged spans keep the higher area), and are cleared after.
constexpr unsigned char kBlockedVoxel = 62;

// Every source's triangles in world space, with the voxel area each one lays down.
struct TriangleSoup {
    // Three floats per vertex, three indices per triangle and one area per triangle. AddTriangle
    // grows tris and areas together, which lets TriangleCount go by areas.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    // The bounds start inside out so that the first vertex sets both. They take in each added
    // vertex, even one that no triangle uses.
    Vector3 bmin{std::numeric_limits<float>::max()};
    Vector3 bmax{std::numeric_limits<float>::lowest()};

    int TriangleCount() const { return static_cast<int>(areas.size()); }
    const float* Vertex(int i) const { return &verts[static_cast<size_t>(i) * 3]; }
};

int AddVertex(TriangleSoup& soup, Vector3 p) {
    soup.verts.insert(soup.verts.end(), {p.x, p.y, p.z});
    soup.bmin = glm::min(soup.bmin, p);
    soup.bmax = glm::max(soup.bmax, p);
    return static_cast<int>(soup.verts.size() / 3) - 1;
}

void AddTriangle(TriangleSoup& soup, int a, int b, int c, int area, float walkableCos) {
    Vector3 v0 = glm::make_vec3(soup.Vertex(a)), v1 = glm::make_vec3(soup.Vertex(b)),
            v2 = glm::make_vec3(soup.Vertex(c));
    Vector3 n = glm::cross(v1 - v0, v2 - v0);
    float len = glm::length(n);
    if (len <= 0) return;  // degenerate
    // Either winding counts: a face walks when it is flat enough, facing up or down, since
    // a downward face at the bottom of solid spans never becomes a floor.
    const bool flat = std::abs(n.y / len) >= walkableCos;
    soup.tris.insert(soup.tris.end(), {a, b, c});
    // Steep faces are kept with a null area rather than dropped, as they still have to fill voxels
    // and stand in the way.
    if (!flat) {
        soup.areas.push_back(RC_NULL_AREA);
    } else {
        soup.areas.push_back(area == kNotWalkable ? kBlockedVoxel : nav_detail::VoxelArea(area));
    }
}

void AddSource(TriangleSoup& soup, const NavMeshBuildSource& s, float walkableCos) {
    int area = s.area;
    if (area < 0 || area >= kMaxAreas) {
        Log::Warningf("navigation: source area {} is out of range, baked as Walkable", area);
        area = 0;
    }
    if (s.shape == NavMeshBuildSource::Shape::Box) {
        Vector3 h = s.size * 0.5f;
        int base = 0;
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z, so corner 5
            // is +x, -y, +z. kFaces relies on this numbering.
            Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
            int v = AddVertex(soup, Vector3(s.transform * Vector4(local, 1.0f)));
            if (i == 0) base = v;
        }
        static constexpr int kFaces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        for (const auto& f : kFaces) AddTriangle(soup, base + f[0], base + f[1], base + f[2], area, walkableCos);
        return;
    }
    if (s.indices.size() % 3 != 0) Log::Warning("navigation: mesh source index count is not a multiple of 3");
    // Taken before this source's vertices go in, so it is the soup index of its vertex 0.
    int base = static_cast<int>(soup.verts.size() / 3);
    for (const Vector3& v : s.vertices) AddVertex(soup, Vector3(s.transform * Vector4(v, 1.0f)));
    int count = static_cast<int>(s.vertices.size());
    // Indices left over after the last full triple are ignored: 7 indices make two triangles.
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        int a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
        // Checked against this source's own count, since a larger index could otherwise land on
        // another source's vertices.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            Log::Warning("navigation: mesh source index out of range, triangle skipped");
            continue;
        }
        AddTriangle(soup, base + a, base + b, base + c, area, walkableCos);
    }
}

struct TileGrid {
    Vector3 origin;
    float tileWorld = 0;
    float border = 0;  // world width of the margin each tile rasterises beyond its edges
    int tilesX = 0, tilesZ = 0;
};

// Triangle indices per tile (row-major), in source order, so every tile sees the same input
// whatever thread bakes it.
std::vector<std::vector<int>> BucketTriangles(const TriangleSoup& soup, const TileGrid& grid) {
    // Tile (x, z) is at z * tilesX + x, the order BakeNavMesh undoes with % and /.
    std::vector<std::vector<int>> buckets(static_cast<size_t>(grid.tilesX) * grid.tilesZ);
    for (int t = 0; t < soup.TriangleCount(); ++t) {
        float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
        float minZ = minX, maxZ = maxX;
        for (int k = 0; k < 3; ++k) {
            const float* v = soup.Vertex(soup.tris[static_cast<size_t>(t) * 3 + k]);
            minX = std::min(minX, v[0]), maxX = std::max(maxX, v[0]);
            minZ = std::min(minZ, v[2]), maxZ = std::max(maxZ, v[2]);
        }
        auto cell = [&](float v, float o, int n) {
            return std::clamp(static_cast<int>(std::floor((v - o) / grid.tileWorld)), 0, n - 1);
        };
        // The triangle's box is widened by the border, so it also goes to tiles whose margin it
        // touches. With tiles 10 wide, a border of 1 and x from 9.5 to 9.8, cells run from 0.85 to
        // 1.08, giving tiles 0 and 1. The clamp keeps triangles on the outer edge within the grid.
        int x0 = cell(minX - grid.border, grid.origin.x, grid.tilesX),
            x1 = cell(maxX + grid.border, grid.origin.x, grid.tilesX);
        int z0 = cell(minZ - grid.border, grid.origin.z, grid.tilesZ),
            z1 = cell(maxZ + grid.border, grid.origin.z, grid.tilesZ);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) buckets[static_cast<size_t>(z) * grid.tilesX + x].push_back(t);
        }
    }
    return buckets;
}

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Voxelises one tile and cuts it into tile-cache layers (one per floor level).
std::vector<NavMeshTileLayer> BakeTile(const TriangleSoup& soup, const std::vector<int>& triangles,
                                       const TileGrid& grid, const NavMeshBuildSettings& s, int tx, int tz) {
    std::vector<NavMeshTileLayer> out;
    if (triangles.empty()) return out;
    // Logging and timing are off, and each call has its own context, so threads share nothing they
    // write to.
    rcContext ctx(false);
    // Height and radius round up and climb rounds down, so voxel rounding never grants the agent
    // more than its settings. With cells of 0.2, a radius of 0.5 becomes 3 cells.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // The margin lets erosion and the filters see what lies past the tile edge, so neighbouring
    // tiles agree there. It must equal the border in BakeNavMesh, or triangles the margin needs
    // would be absent from the bucket.
    const int borderCells = walkableRadius + 3;
    const int size = s.tileSize + borderCells * 2;
    float bmin[3] = {grid.origin.x + tx * grid.tileWorld - borderCells * s.cellSize, soup.bmin.y,
                     grid.origin.z + tz * grid.tileWorld - borderCells * s.cellSize};
    // The agent's height on top leaves headroom above the highest floor.
    float bmax[3] = {bmin[0] + size * s.cellSize, soup.bmax.y + s.agentHeight, bmin[2] + size * s.cellSize};

    std::unique_ptr<rcHeightfield, RecastDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, size, size, bmin, bmax, s.cellSize, s.cellHeight)) return out;
    for (int t : triangles) {
        const int* tri = &soup.tris[static_cast<size_t>(t) * 3];
        // The climb is also the merge limit: spans whose tops differ by no more than it take the
        // higher area, which is how kBlockedVoxel wins over a floor.
        rcRasterizeTriangle(&ctx, soup.Vertex(tri[0]), soup.Vertex(tri[1]), soup.Vertex(tri[2]), soup.areas[t], *solid,
                            walkableClimb);
    }
    // Done before the filters, which take any area other than the null one as walkable.
    for (int i = 0; i < solid->width * solid->height; ++i) {
        for (rcSpan* span = solid->spans[i]; span != nullptr; span = span->next) {
            if (span->area == kBlockedVoxel) span->area = RC_NULL_AREA;
        }
    }
    // This filter goes first because it can make low steps walkable; the next two then take away
    // ledges and spans without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, RecastDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf)) return out;
    // The compact field holds what the later steps need, so the larger voxel field is freed early.
    solid.reset();
    // Pulls the walkable area back from walls and edges by the agent's radius, so paths can treat
    // the agent as a point.
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return out;

    std::unique_ptr<rcHeightfieldLayerSet, RecastDeleter> lset(rcAllocHeightfieldLayerSet());
    if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, borderCells, walkableHeight, *lset)) {
        Log::Warningf("navigation: tile {},{} has too many floor levels and was left out", tx, tz);
        return out;
    }
    nav_detail::RunLengthCodec codec;
    for (int i = 0; i < lset->nlayers; ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The tile cache's y is the world's z here, also for miny and maxy below.
        header.ty = tz;
        header.tlayer = i;
        std::memcpy(header.bmin, layer.bmin, sizeof header.bmin);
        std::memcpy(header.bmax, layer.bmax, sizeof header.bmax);
        // These fit a byte because BakeNavMesh limits the tile size before any tile is baked.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&codec, &header, layer.heights, layer.areas, layer.cons, &data, &dataSize))) {
            continue;
        }
        // The bytes are copied because the buffer came from Detour's allocator and has to go back
        // through dtFree.
        out.push_back({tx, tz, i, std::vector<unsigned char>(data, data + dataSize)});
        dtFree(data);
    }
    return out;
}

int ThreadCount(int wanted) {
    if (wanted > 0) return wanted;
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1.
    return std::clamp(cores, 1, 8);
}

}  // namespace

NavMeshData BakeNavMesh(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
                        const NavMeshBakeProgress& progress) {
    NavMeshData data;
    data.settings = settings;
    // A reference into the result, so a tile size cut below is also the one returned with the
    // data.
    NavMeshBuildSettings& s = data.settings;
    // Written as negated comparisons so that NaN is refused as well.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || s.tileSize < 8 || !(s.agentRadius >= 0)) {
        Log::Error("navigation: bake settings out of range (cell sizes above 0, tiles of 8 cells or more)");
        return data;
    }
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // A tile layer with its margin is at most 255 cells across (the tile cache stores bytes).
    const int widest = 255 - (walkableRadius + 3) * 2;
    if (widest < 8) {
        Log::Error("navigation: the agent radius is too wide for the cell size");
        return data;
    }
    if (s.tileSize > widest) {
        Log::Warningf("navigation: tile size {} cut to {} cells to fit the agent's margin", s.tileSize, widest);
        s.tileSize = widest;
    }
    TriangleSoup soup;
    const float walkableCos = std::cos(glm::radians(s.agentSlope));
    for (const NavMeshBuildSource& source : sources) AddSource(soup, source, walkableCos);
    if (soup.TriangleCount() == 0) {
        if (progress) progress(1.0f);
        return data;
    }

    TileGrid grid;
    grid.origin = soup.bmin;
    grid.tileWorld = s.tileSize * s.cellSize;
    grid.border = (walkableRadius + 3) * s.cellSize;
    // At least one tile, even when the geometry has no extent along this axis.
    grid.tilesX = std::max(1, static_cast<int>(std::ceil((soup.bmax.x - soup.bmin.x) / grid.tileWorld)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil((soup.bmax.z - soup.bmin.z) / grid.tileWorld)));
    data.boundsMin = soup.bmin;
    data.boundsMax = soup.bmax;
    data.tilesX = grid.tilesX;
    data.tilesZ = grid.tilesZ;

    const std::vector<std::vector<int>> buckets = BucketTriangles(soup, grid);
    const int tileCount = grid.tilesX * grid.tilesZ;
    // Sized in advance and never resized while threads run, so writes to different slots need no
    // lock.
    std::vector<std::vector<NavMeshTileLayer>> results(static_cast<size_t>(tileCount));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    auto work = [&](bool reports) {
        // The counter gives each tile to exactly one thread, and a thread held up by a heavy tile
        // simply takes fewer.
        for (int i = next.fetch_add(1); i < tileCount; i = next.fetch_add(1)) {
            results[static_cast<size_t>(i)] =
                BakeTile(soup, buckets[static_cast<size_t>(i)], grid, s, i % grid.tilesX, i / grid.tilesX);
            int finished = done.fetch_add(1) + 1;
            if (reports && progress) progress(static_cast<float>(finished) / static_cast<float>(tileCount));
        }
    };
    std::vector<std::thread> workers;
    const int threads = std::min(ThreadCount(s.threads), tileCount);
    // Starts at 1 because the calling thread is one of the count.
    for (int i = 1; i < threads; ++i) workers.emplace_back(work, false);
    work(true);  // the calling thread bakes too, and is the only one that reports
    // The results may be read only after the joins, which also keep the captured locals alive
    // until the threads are done.
    for (std::thread& t : workers) t.join();

    for (auto& tile : results) {
        for (auto& layer : tile) data.layers.push_back(std::move(layer));
    }
    // The calling thread may finish its last tile before the others do, so the final 1 is reported
    // here.
    if (progress) progress(1.0f);
    return data;
}

}  // namespace engine
