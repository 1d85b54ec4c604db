#pragma once

#include <vector>

#include "engine/navigation/nav_mesh_build.h"

namespace engine {

class World;

// The geometry a scene's static colliders give the bake. This is the one place that will read
// colliders once the physics layer is in; until then it gives nothing and callers hand their
// geometry to BakeSceneNavMesh directly.
std::vector<NavMeshBuildSource> CollectStaticColliderSources(World& world);

// Bakes the world's navigation mesh from its static colliders plus extra sources and loads
// it, reporting progress from 0 to 1 (baking, then building the tiles). False when nothing
// walkable came of it.
bool BakeSceneNavMesh(World& world, std::vector<NavMeshBuildSource> extraSources,
                      const NavMeshBuildSettings& settings = {}, const NavMeshBakeProgress& progress = {});

}  // namespace engine
