/*
 * Turns the world's colliders into build sources, bakes them into mesh data and hands that data to
 * the world's NavigationSystem. The collected sources and the caller's extra ones are merged
 * first, because the bake and the cache key both work on the merged list. With a cache in use, a
 * kept file whose key matches is loaded instead of baking; a file that cannot be read, decoded or
 * loaded falls through to a fresh bake, which then replaces it.
 */
#include "engine/navigation/scene_nav_mesh.h"

#include <algorithm>
#include <optional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/files/data_files.h"
#include "engine/navigation/nav_mesh_areas.h"
#include "engine/navigation/nav_mesh_cache.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

namespace {
constexpr float kBakeShare = 0.85f;  // of the progress bar; building the tiles takes the rest
}

std::vector<NavMeshBuildSource> CollectStaticColliderSources(World& world) {
    std::vector<NavMeshBuildSource> sources;
    const int waterLayer = world.layers.Index("Water");
    const NavMeshAreas& areas = world.Module<NavigationSystem>().Areas();
    // A negative index, for a name the table lacks, becomes area 0, so a source never carries a
    // negative area.
    const int waterArea = std::max(0, areas.IndexOf("Water"));
    const int walkableArea = std::max(0, areas.IndexOf("Walkable"));
    world.ForEachObject([&](GameObject& g) {
        if (!g.ActiveInHierarchy() || g.IsDestroying()) return;
        for (Collider* c : g.GetComponents<Collider>()) {
            if (!c->Enabled() || c->IsTrigger() || c->AttachedRigidbody() != nullptr) continue;
            // Both are colliders too, so without this test they would reach the last branch below
            // and be baked as solid boxes where they happen to stand.
            if (c->As<WheelCollider>() != nullptr || c->As<CharacterController>() != nullptr) continue;
            const int area = g.Layer() == waterLayer ? waterArea : walkableArea;
            const Transform& t = g.GetTransform();
            if (auto* box = c->As<BoxCollider>()) {
                sources.push_back(NavMeshBuildSource::Box(t.TransformPoint(box->Center()), box->Size() * t.LossyScale(),
                                                          t.Rotation(), area));
            } else if (auto* mesh = c->As<MeshCollider>()) {
                if (!mesh->SharedMesh()) continue;
                // Read right to left: vertices are scaled, then turned, then moved to the object's
                // position. The mesh has no centre offset of its own, unlike the box above.
                Matrix4x4 m = glm::translate(Matrix4x4{1.0f}, t.Position()) * glm::mat4_cast(t.Rotation()) *
                              glm::scale(Matrix4x4{1.0f}, t.LossyScale());
                sources.push_back(
                    NavMeshBuildSource::Mesh(mesh->SharedMesh()->vertices, mesh->SharedMesh()->triangles, m, area));
            } else {
                // The bounds already lie along the world axes, hence the identity rotation (w
                // comes first). A tilted capsule therefore blocks its whole surrounding box.
                const Bounds b = c->GetBounds();
                sources.push_back(NavMeshBuildSource::Box(b.center, b.Size(), Quaternion{1, 0, 0, 0}, area));
            }
        }
    });
    return sources;
}

bool BakeSceneNavMesh(World& world, std::vector<NavMeshBuildSource> extraSources, const NavMeshBuildSettings& settings,
                      const NavMeshBakeProgress& progress, std::string_view cacheName) {
    std::vector<NavMeshBuildSource> sources = CollectStaticColliderSources(world);
    sources.insert(sources.end(), std::make_move_iterator(extraSources.begin()),
                   std::make_move_iterator(extraSources.end()));
    // Maps a stage's own 0 to 1 onto a slice of the whole bar: with from 0.85 and share 0.15, a
    // stage at 0.5 reports 0.925. The wrapper holds progress by reference, so it must not outlive
    // this call, and it tests for an empty callback itself because the wrapper is never empty.
    auto scaled = [&](float from, float share) {
        return NavMeshBakeProgress([&progress, from, share](float p) {
            if (progress) progress(from + p * share);
        });
    };
    NavigationSystem& navigation = world.Module<NavigationSystem>();
    // Tests and worlds without a data folder bake every time.
    const bool cached = !cacheName.empty() && !world.DataDirectory().empty();
    const std::string file = cached ? "navigation/" + std::string(cacheName) + ".navmesh" : std::string();
    // Taken after the extra sources are merged, so that they count towards the key as well as the
    // colliders.
    const uint64_t key = cached ? NavMeshBakeKey(sources, settings) : 0;
    if (cached) {
        DataFiles& files = world.Module<DataFiles>();
        if (std::optional<std::vector<uint8_t>> bytes = files.ReadBytes(file)) {
            NavMeshData data;
            switch (DecodeNavMeshData(*bytes, key, settings, data)) {
                case NavMeshFileRead::Loaded:
                    // Nothing is baked on this path, so the load gets the whole bar. A failed load
                    // leaves no mesh, and control goes on to the bake below.
                    if (navigation.Load(data, scaled(0, 1))) {
                        Log::Infof("navigation: the {} mesh is read from {}", cacheName, file);
                        return true;
                    }
                    Log::Warningf("navigation: the kept {} mesh in {} does not load; baking it again", cacheName, file);
                    break;
                case NavMeshFileRead::Mismatched:
                    Log::Infof("navigation: the {} geometry or bake settings changed; baking its mesh again",
                               cacheName);
                    break;
                case NavMeshFileRead::Damaged:
                    Log::Warningf("navigation: the kept {} mesh in {} is damaged; baking it again", cacheName, file);
                    break;
            }
        }
    }
    NavMeshData data = BakeNavMesh(sources, settings, scaled(0, kBakeShare));
    // An empty bake returns before the write and the load, so a kept file stays as it was.
    // Progress still ends at 1 for whoever waits on it.
    if (data.Empty()) {
        Log::Warning("navigation: the scene has nothing walkable; no mesh baked");
        if (progress) progress(1.0f);
        return false;
    }
    // Stored with its key, which the next start compares with the key of its own geometry and
    // settings. The write comes before the load and does not depend on its result.
    if (cached) world.Module<DataFiles>().WriteBytes(file, EncodeNavMeshData(key, data));
    return navigation.Load(data, scaled(kBakeShare, 1.0f - kBakeShare));
}

}  // namespace engine
