/*
 * Checks that a carving obstacle cuts a hole in the loaded mesh and that the hole goes when the
 * obstacle moves, is disabled or is destroyed. Blocker puts a box across the yard's one street and
 * StreetStatus asks for a path through it, so a partial path means closed and a complete one open.
 * Changes reach the mesh in a world step, so the tests step between a change and its check.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "tests/engine/navigation/nav_test_scene.h"

namespace engine {
namespace {

using nav_test::Flat;
using nav_test::LoadYard;

// The result of CalculatePath is not needed, because the status alone tells an open street from a
// closed one.
NavMeshPathStatus StreetStatus() {
    NavMeshPath path;
    NavMesh::CalculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::AllAreas, path);
    return path.status;
}

// At the origin the box covers z from -4 to 4, more than the street's -3 to 3, so no way is left
// beside it. The centre at 1 with a height of 2 stands it on the ground.
NavMeshObstacle& Blocker(Vector3 at, bool carveOnlyStationary) {
    GameObject& g = GameObject::Create("parked car");
    g.GetTransform().SetPosition(at);
    NavMeshObstacle& o = g.AddComponent<NavMeshObstacle>();
    o.size = {3, 2, 8};
    o.center = {0, 1, 0};
    o.carving = true;
    o.carveOnlyStationary = carveOnlyStationary;
    return o;
}

TEST(NavMeshObstacle, CarvingBlocksAndUnblocksTheStreet) {
    World world;
    LoadYard(world);
    ASSERT_EQ(StreetStatus(), NavMeshPathStatus::PathComplete);
    NavMeshObstacle& car = Blocker({0, 0, 0}, false);
    world.Step();
    EXPECT_TRUE(car.IsCarving());
    EXPECT_EQ(StreetStatus(), NavMeshPathStatus::PathPartial);
    car.SetEnabled(false);
    world.Step();
    EXPECT_EQ(StreetStatus(), NavMeshPathStatus::PathComplete);
    car.SetEnabled(true);
    world.Step();
    EXPECT_EQ(StreetStatus(), NavMeshPathStatus::PathPartial);
    // Driven off, the hole follows it and the street opens.
    car.GetTransform().SetPosition({-10, 0, 20});
    world.Step();
    EXPECT_EQ(StreetStatus(), NavMeshPathStatus::PathComplete);
    car.GetTransform().SetPosition({0, 0, 0});
    world.Step();
    EXPECT_EQ(StreetStatus(), NavMeshPathStatus::PathPartial);
    // The object is destroyed through Destroy, not DestroyImmediate, and is given two steps where
    // the other changes get one.
    Destroy(&car.GetGameObject());
    world.Step(2);
    EXPECT_EQ(StreetStatus(), NavMeshPathStatus::PathComplete);
}

TEST(NavMeshObstacle, StationaryOnlyCarvesOnceStill) {
    World world;
    LoadYard(world);
    NavMeshObstacle& car = Blocker({0, 0, 0}, true);
    world.Step();
    EXPECT_EQ(StreetStatus(), NavMeshPathStatus::PathComplete);
    world.RunFor(0.6);
    EXPECT_EQ(StreetStatus(), NavMeshPathStatus::PathPartial);
    // Moved by 0.5 m the box still covers z from -3.5 to 4.5, so a hole that merely followed it
    // would keep the street shut. A complete path shows that the hole was lifted.
    car.GetTransform().SetPosition({0, 0, 0.5f});
    world.Step();
    EXPECT_EQ(StreetStatus(), NavMeshPathStatus::PathComplete);  // moving: no hole
}

TEST(NavMeshObstacle, WalkingAgentReplansWhenTheStreetCloses) {
    World world;
    LoadYard(world);
    GameObject& g = GameObject::Create("walker");
    g.GetTransform().SetPosition({-10, 0, 12});
    NavMeshAgent& agent = g.AddComponent<NavMeshAgent>();
    agent.SetDestination({10, 0, 12});
    world.Step();
    ASSERT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    // Placed after the first plan, so the agent already holds a complete path that the hole then
    // cuts.
    Blocker({0, 0, 0}, false);
    world.RunFor(10);
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(agent.GetTransform().Position().x, -1.0f);  // still on its own side
}

}  // namespace
}  // namespace engine
