#include "engine/navigation/scene_nav_mesh.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

namespace {
constexpr float kBakeShare = 0.85f;  // of the progress bar; building the tiles takes the rest
}

std::vector<NavMeshBuildSource> CollectStaticColliderSources(World& /*world*/) { return {}; }

bool BakeSceneNavMesh(World& world, std::vector<NavMeshBuildSource> extraSources, const NavMeshBuildSettings& settings,
                      const NavMeshBakeProgress& progress) {
    std::vector<NavMeshBuildSource> sources = CollectStaticColliderSources(world);
    sources.insert(sources.end(), std::make_move_iterator(extraSources.begin()), std::make_move_iterator(extraSources.end()));
    auto scaled = [&](float from, float share) {
        return NavMeshBakeProgress([&progress, from, share](float p) {
            if (progress) progress(from + p * share);
        });
    };
    NavMeshData data = BakeNavMesh(sources, settings, scaled(0, kBakeShare));
    if (data.Empty()) {
        Log::Warning("navigation: the scene has nothing walkable; no mesh baked");
        if (progress) progress(1.0f);
        return false;
    }
    return world.Module<NavigationSystem>().Load(data, scaled(kBakeShare, 1.0f - kBakeShare));
}

}  // namespace engine
