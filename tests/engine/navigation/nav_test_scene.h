#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_build.h"
#include "engine/navigation/navigation_system.h"

namespace nav_test {

using engine::NavMeshBuildSource;
using engine::Vector3;

// A 60 m square yard at height 0, cut in two by a wall along x = 0 with one 6 m street
// through it at z in [-3, 3]; a walled pen round (20, 20) that nothing can walk into; and a
// water strip across the yard at z in [-28, -22].
inline std::vector<NavMeshBuildSource> YardSources() {
    constexpr int kWater = 3;
    return {
        NavMeshBuildSource::Box({0, -0.5f, 0}, {60, 1, 60}),
        NavMeshBuildSource::Box({0, 1.5f, -16.5f}, {2, 3, 27}),
        NavMeshBuildSource::Box({0, 1.5f, 16.5f}, {2, 3, 27}),
        NavMeshBuildSource::Box({20, 1.5f, 14.5f}, {12, 3, 1}),
        NavMeshBuildSource::Box({20, 1.5f, 25.5f}, {12, 3, 1}),
        NavMeshBuildSource::Box({14.5f, 1.5f, 20}, {1, 3, 10}),
        NavMeshBuildSource::Box({25.5f, 1.5f, 20}, {1, 3, 10}),
        NavMeshBuildSource::Box({0, -0.05f, -25}, {60, 0.1f, 6}, engine::Quaternion{1, 0, 0, 0}, kWater),
    };
}

// Small tiles, so that paths and carving cross tile edges.
inline engine::NavMeshBuildSettings YardSettings() {
    engine::NavMeshBuildSettings s;
    s.tileSize = 48;
    return s;
}

// Bakes the yard into the world's navigation.
inline void LoadYard(engine::World& world) {
    engine::NavMeshData data = engine::BakeNavMesh(YardSources(), YardSettings());
    world.Module<engine::NavigationSystem>().Load(data);
}

inline float PathLength(const std::vector<Vector3>& corners) {
    float d = 0;
    for (size_t i = 1; i < corners.size(); ++i) d += glm::distance(corners[i - 1], corners[i]);
    return d;
}

inline float Flat(Vector3 a, Vector3 b) {
    return glm::distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

}  // namespace nav_test
