#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/types.h"

namespace engine {

// One piece of walkable or blocking geometry handed to the bake: a triangle mesh or a box,
// placed by a world transform, with the navigation area its upward faces get.
struct NavMeshBuildSource {
    enum class Shape { Mesh, Box };

    Shape shape = Shape::Box;
    Matrix4x4 transform{1.0f};
    Vector3 size{1, 1, 1};          // box: full size, centred on the transform's origin
    std::vector<Vector3> vertices;  // mesh: local vertices
    std::vector<int32_t> indices;   // mesh: three per triangle, either winding
    int area = 0;                   // index into the area table ("Not Walkable" only blocks)

    // A box of a full size centred at a point, turned by a rotation.
    static NavMeshBuildSource Box(Vector3 center, Vector3 size, Quaternion rotation = Quaternion{1, 0, 0, 0},
                                  int area = 0);
    // A triangle mesh placed by a transform.
    static NavMeshBuildSource Mesh(std::vector<Vector3> vertices, std::vector<int32_t> indices,
                                   Matrix4x4 transform = Matrix4x4{1.0f}, int area = 0);
};

// How the mesh is baked: the agent it is made for and the voxel and tile sizes.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;     // highest step walked over
    float agentSlope = 45.0f;    // steepest walkable slope, degrees
    float cellSize = 0.3f;       // voxel width
    float cellHeight = 0.2f;     // voxel height
    int tileSize = 240;          // cells along a tile's side
    float minRegionArea = 2.0f;  // square metres; smaller islands are dropped
    float maxSimplificationError = 1.3f;
    int maxObstacles = 1024;  // run-time obstacles the mesh can carve at once
    // Worker threads for the bake (0: the machine's cores, at most 8). The result does not
    // depend on it: tiles are baked independently and gathered in tile order.
    int threads = 0;
};

// One tile layer as the tile cache stores it (header plus voxel data).
struct NavMeshTileLayer {
    int tx = 0, tz = 0, layer = 0;
    std::vector<unsigned char> data;

    bool operator==(const NavMeshTileLayer&) const = default;
};

// A baked mesh: its settings, grid and tile layers, ordered by tile row, column and layer.
struct NavMeshData {
    NavMeshBuildSettings settings;
    Vector3 boundsMin{0, 0, 0};
    Vector3 boundsMax{0, 0, 0};
    int tilesX = 0, tilesZ = 0;
    std::vector<NavMeshTileLayer> layers;

    bool Empty() const { return layers.empty(); }
};

// Reports how far a bake has come, from 0 to 1; always called on the calling thread.
using NavMeshBakeProgress = std::function<void(float progress)>;

// Bakes the sources into tile layers. Empty data when there is nothing walkable.
NavMeshData BakeNavMesh(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings = {},
                        const NavMeshBakeProgress& progress = {});

}  // namespace engine
