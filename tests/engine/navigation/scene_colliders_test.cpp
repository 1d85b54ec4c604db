/*
 * Builds a small scene of boxes, bakes a navigation mesh from its colliders and then samples that
 * mesh near chosen points. The scene must be complete before the bake, and the bake must succeed
 * before NavMesh::SamplePosition is asked, since its static queries read the baked result.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/scene_nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

GameObject& Box(const char* name, Vector3 position, Vector3 size) {
    GameObject& g = GameObject::Create(name);
    g.GetTransform().SetPosition(position);
    g.AddComponent<BoxCollider>().SetSize(size);
    return g;
}

TEST(SceneNavMesh, BakesFromStaticCollidersOnlyAndMarksWater) {
    World world;
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& pond = Box("Pond", {30, -0.5f, 0}, {20, 1, 20});
    pond.SetLayer(LayerMask::NameToLayer("Water"));
    // A crate with a body moves: it must not become part of the floor.
    Box("Crate", {0, 3, 0}, {4, 4, 4}).AddComponent<Rigidbody>();
    // Three boxes exist but two sources are expected: the crate's Rigidbody takes it out.
    ASSERT_EQ(CollectStaticColliderSources(world).size(), 2u);

    float last = 0;
    ASSERT_TRUE(BakeSceneNavMesh(world, {}, {}, [&](float p) { last = p; }));
    EXPECT_FLOAT_EQ(last, 1.0f);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0, 0.3f);  // the ground under the crate, not the crate's top
    // The ground ends at x = 20 and the pond spans 20 to 40, so x = 32 lies over water alone.
    ASSERT_TRUE(NavMesh::SamplePosition({32, 0.5f, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Water"));
}

}  // namespace
}  // namespace engine
