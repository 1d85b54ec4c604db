#pragma once

#include <string_view>
#include <vector>

#include "engine/navigation/nav_mesh_build.h"

namespace engine {

class World;

// The geometry the world's static colliders give the bake: every enabled, solid collider of an
// active object without a body. Boxes and meshes keep their shape, spheres and capsules give
// their bounds; colliders on the "Water" layer become the "Water" area.
std::vector<NavMeshBuildSource> CollectStaticColliderSources(World& world);

// Bakes the world's navigation mesh from its static colliders plus extra sources and loads
// it, reporting progress from 0 to 1 (baking, then building the tiles). False when nothing
// walkable came of it. With a cache name and a data folder, the bake is kept in the data folder
// under that name ("navigation/<name>.navmesh") and read back on the next start while the
// geometry and settings are the same; a file of another geometry, or a damaged one (logged), is
// baked again and replaced.
bool BakeSceneNavMesh(World& world, std::vector<NavMeshBuildSource> extraSources,
                      const NavMeshBuildSettings& settings = {}, const NavMeshBakeProgress& progress = {},
                      std::string_view cacheName = {});

}  // namespace engine
