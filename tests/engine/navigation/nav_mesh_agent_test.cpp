/*
 * Runs agents on a baked yard and checks their path state, their movement and what they log. The
 * tests build a World, load the yard mesh into it and then make agents with MakeAgent; that order
 * matters, since an agent is placed on the mesh as it is added. SetDestination asks for a path and
 * a later world step plans it, so checks before and after that step see different states. Movement
 * checks then run the world further and compare positions with Flat, which ignores height.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "tests/engine/navigation/nav_test_scene.h"

namespace engine {
namespace {

using nav_test::Flat;
using nav_test::LoadYard;

// The position is set before the component is added because tests expect IsOnNavMesh to hold with
// no step in between; added first, the agent would be placed where a new object happens to start.
NavMeshAgent& MakeAgent(Vector3 at, const char* name = "agent") {
    GameObject& g = GameObject::Create(name);
    g.GetTransform().SetPosition(at);
    return g.AddComponent<NavMeshAgent>();
}

TEST(NavMeshAgent, WalksRoundTheWallWithRemainingDistanceFallingAndStopsShort) {
    World world;
    LoadYard(world);
    NavMeshAgent& agent = MakeAgent({-10, 0, 12});
    agent.stoppingDistance = 1.0f;
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({10, 0, 12}));
    EXPECT_TRUE(agent.PathPending());
    // Infinity while the path is pending keeps a loop that waits for the distance to fall to
    // stoppingDistance from ending before there is a path.
    EXPECT_TRUE(std::isinf(agent.RemainingDistance()));
    world.Step();
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    // The points are 20 m apart, but the wall forces a way through the street: about 12.7 m to its
    // mouth, 3 m through and 12.7 m up again, some 28 m.
    EXPECT_GT(agent.RemainingDistance(), 25.0f);
    EXPECT_GE(agent.Path().corners.size(), 3u);

    float last = agent.RemainingDistance();
    int rises = 0;
    // The limit of 1200 steps ends the loop for an agent that does not arrive, so the check on the
    // distance below fails instead of the test hanging.
    for (int i = 0; i < 20 * 60 && agent.RemainingDistance() > agent.stoppingDistance; ++i) {
        world.Step();
        float now = agent.RemainingDistance();
        if (now > last + 0.01f) ++rises;
        last = now;
    }
    EXPECT_EQ(rises, 0);
    EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance);
    world.Step(60);  // it brakes and stays
    Vector3 at = agent.GetTransform().Position();
    EXPECT_NEAR(Flat(at, {10, 0, 12}), 1.0f, 0.35f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
    EXPECT_GT(agent.GetTransform().Forward().x, 0.3f);  // it turned the way it walked
}

// A chaser sets the same destination every step and stops while the path is pending: the same
// point again keeps the planned path, a new one is planned afresh.
TEST(NavMeshAgent, TheSameDestinationAgainKeepsThePathAndANewOneIsPlanned) {
    World world;
    LoadYard(world);
    NavMeshAgent& agent = MakeAgent({-10, 0, 12});
    ASSERT_TRUE(agent.SetDestination({10, 0, 12}));
    world.Step();
    ASSERT_FALSE(agent.PathPending());
    // No step runs between this reading and the comparison, so the agent has not moved and an
    // equal distance shows that the path was left alone.
    const float remaining = agent.RemainingDistance();
    EXPECT_TRUE(agent.SetDestination({10, 0, 12}));
    EXPECT_FALSE(agent.PathPending());
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), remaining);
    EXPECT_TRUE(agent.SetDestination({10, 0, 10}));
    EXPECT_TRUE(agent.PathPending());
    world.Step();
    EXPECT_FALSE(agent.PathPending());
    EXPECT_NEAR(Flat(agent.Destination(), {10, 0, 10}), 0.0f, 0.1f);
    // A path taken elsewhere in between: the earlier point again is a new destination.
    NavMeshPath path;
    ASSERT_TRUE(agent.CalculatePath({10, 0, -10}, path));
    ASSERT_TRUE(agent.SetPath(path));
    EXPECT_TRUE(agent.SetDestination({10, 0, 10}));
    EXPECT_TRUE(agent.PathPending());
    world.Step();
    EXPECT_NEAR(Flat(agent.Destination(), {10, 0, 10}), 0.0f, 0.1f);
}

TEST(NavMeshAgent, PartialInvalidAndOffMeshDestinations) {
    World world;
    LoadYard(world);
    NavMeshAgent& agent = MakeAgent({10, 0, 5});
    // The pen has floor inside, so the target is on the mesh but in a piece cut off from the rest:
    // the request is accepted and the path leads as near as it can.
    ASSERT_TRUE(agent.SetDestination({20, 0, 20}));  // inside the walled pen
    world.Step(3);
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_TRUE(agent.HasPath());

    // Opened before the second agent exists, so its warning is caught whether it comes on
    // creation, in the step or from SetDestination.
    LogCapture log;
    // This point is 270 m past the yard's edge at z = 30. It is refused at once, and the partial
    // path held until now is dropped without a step.
    EXPECT_FALSE(agent.SetDestination({0, 0, 300}));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent.HasPath());

    NavMeshAgent& lost = MakeAgent({0, 0, 300}, "lost");
    world.Step();
    EXPECT_FALSE(lost.IsOnNavMesh());
    EXPECT_FALSE(lost.SetDestination({10, 0, 5}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "lost"));
    NavMeshPath path;
    EXPECT_FALSE(lost.CalculatePath({10, 0, 5}, path));
    // Moved onto the mesh by someone else, it is placed there.
    lost.GetTransform().SetPosition({-5, 0, 5});
    world.Step();
    EXPECT_TRUE(lost.IsOnNavMesh());
}

TEST(NavMeshAgent, CalculatedPathIsTakenAndWalked) {
    World world;
    LoadYard(world);
    NavMeshAgent& agent = MakeAgent({-10, 0, 12});
    world.Step();
    NavMeshPath path;
    ASSERT_TRUE(agent.CalculatePath({10, 0, -10}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(agent.SetPath(path));
    EXPECT_FALSE(agent.PathPending());  // already planned
    EXPECT_TRUE(agent.HasPath());
    world.RunFor(20);
    EXPECT_LT(Flat(agent.GetTransform().Position(), {10, 0, -10}), 0.3f);

    NavMeshPath none;
    EXPECT_FALSE(agent.SetPath(none));
}

TEST(NavMeshAgent, StoppedWarpedAndResetAgents) {
    World world;
    LoadYard(world);
    NavMeshAgent& agent = MakeAgent({-10, 0, 12});
    agent.SetDestination({-10, 0, -10});
    // Set before the first step, so the run also shows that a stopped agent still gets its path
    // planned while it stays where it is.
    agent.isStopped = true;
    world.RunFor(1);
    EXPECT_LT(Flat(agent.GetTransform().Position(), {-10, 0, 12}), 0.05f);
    EXPECT_TRUE(agent.HasPath());
    agent.isStopped = false;
    world.RunFor(1);
    EXPECT_GT(Flat(agent.GetTransform().Position(), {-10, 0, 12}), 1.0f);

    // The warp lands across the wall from the destination at (-10, -10), so the old corners no
    // longer fit and a step is run before the path is checked.
    ASSERT_TRUE(agent.Warp({10, 0, 5}));
    EXPECT_LT(Flat(agent.GetTransform().Position(), {10, 0, 5}), 0.01f);
    world.Step();
    EXPECT_TRUE(agent.HasPath());  // the destination survives the warp: now through the street
    EXPECT_FALSE(agent.Warp({0, 0, 300}));

    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    // Without a path the distance is 0, not the infinity of a pending one, so a small distance
    // alone does not tell arrival from having nowhere to go.
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    Vector3 before = agent.GetTransform().Position();
    world.RunFor(1);
    EXPECT_LT(Flat(agent.GetTransform().Position(), before), 0.5f);  // braking only
}

TEST(NavMeshAgent, WithoutUpdatePositionTheTransformLeads) {
    World world;
    LoadYard(world);
    NavMeshAgent& agent = MakeAgent({-10, 0, 12});
    agent.updatePosition = false;
    agent.SetDestination({-10, 0, -10});
    world.RunFor(1);
    EXPECT_EQ(agent.GetTransform().Position(), Vector3(-10, 0, 12));
    // A free agent covers over 1 m in a second, as the test above shows. Here the gap stays under
    // 0.2 m after a second, because the agent starts again from the transform and does not add up
    // its steps.
    EXPECT_LT(agent.NextPosition().z, 12.0f);  // one step ahead of the transform
    EXPECT_GT(12.0f - agent.NextPosition().z, 0.0f);
    EXPECT_LT(12.0f - agent.NextPosition().z, 0.2f);
    EXPECT_LT(agent.DesiredVelocity().z, -1.0f);
    EXPECT_LT(agent.SteeringTarget().z, 12.0f);
    // The body moves itself; the agent keeps planning from there.
    agent.GetTransform().SetPosition({-10, 0, 0});
    world.Step();
    // From z = 0 to the destination at z = -10 is 10 m; planning from the old place at z = 12
    // would give about 22 m.
    EXPECT_NEAR(agent.RemainingDistance(), 10.0f, 0.3f);
}

TEST(NavMeshAgent, PathSampleAheadFindsWater) {
    World world;
    LoadYard(world);
    const int water = 1 << NavMesh::GetAreaFromName("Water");
    NavMeshAgent& agent = MakeAgent({-25, 0, 0});
    // The route is a straight 27 m along x = -25, so a sample d metres on lies at z = -d: 10 m is
    // dry, 24 m is past the water's edge at z = -22.
    agent.SetDestination({-25, 0, -27});
    world.Step();
    ASSERT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    // False from SamplePathPosition means the asked distance was reached, true that the sample
    // ended before it.
    NavMeshHit hit;
    // Over all areas: 24 m on is in the water; 50 m is past the end of the path.
    EXPECT_FALSE(agent.SamplePathPosition(NavMesh::AllAreas, 24, hit));
    EXPECT_EQ(hit.mask, water);
    EXPECT_NEAR(hit.position.z, -24.0f, 0.3f);
    EXPECT_FALSE(agent.SamplePathPosition(NavMesh::AllAreas, 10, hit));
    EXPECT_EQ(hit.mask, 1 << 0);
    EXPECT_TRUE(agent.SamplePathPosition(NavMesh::AllAreas, 50, hit));
    // Dry areas only: it stops early where the water begins.
    EXPECT_TRUE(agent.SamplePathPosition(~water, 50, hit));
    // The mask names the area that stopped the sample, not the last dry one it crossed.
    EXPECT_EQ(hit.mask, water);
    EXPECT_NEAR(hit.position.z, -22.0f, 0.5f);
}

TEST(NavMeshAgent, AgentsHeadingForOnePointDoNotOverlap) {
    World world;
    LoadYard(world);
    std::vector<NavMeshAgent*> agents;
    // A block of 4 by 3, 1.5 m apart, from x = -20 to -15.5 and z = 8 to 11, so bodies of radius
    // 0.5 start clear of each other.
    for (int i = 0; i < 12; ++i) {
        NavMeshAgent& a =
            MakeAgent({-20.0f + static_cast<float>(i % 4) * 1.5f, 0, 8.0f + static_cast<float>(i / 4) * 1.5f});
        agents.push_back(&a);
    }
    for (NavMeshAgent* a : agents) a->SetDestination({-10, 0, 10});
    float closest = 1e9f;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        world.Step();
        if (frame < 60) continue;  // let them spread from their start
        for (size_t i = 0; i < agents.size(); ++i) {
            // Starting at i + 1 measures each of the 66 pairs once and no agent against itself.
            for (size_t j = i + 1; j < agents.size(); ++j) {
                closest =
                    std::min(closest, Flat(agents[i]->GetTransform().Position(), agents[j]->GetTransform().Position()));
            }
        }
    }
    EXPECT_GT(closest, 0.8f);  // two radii of 0.5: a little squeeze, never one on another
    // Twelve bodies cannot share one point, so the bound allows for a cluster round it.
    for (NavMeshAgent* a : agents) EXPECT_LT(Flat(a->GetTransform().Position(), {-10, 0, 10}), 4.0f);
}

TEST(NavMeshAgent, CrowdGrowsPastItsFirstSizeAndAgentsSurviveANewMesh) {
    World world;
    LoadYard(world);
    std::vector<NavMeshAgent*> agents;
    // Twenty columns by fifteen rows, 1.2 m apart: x from -28 to -5.2 and z from -18 to -1.2. That
    // keeps the whole block on dry floor, short of the wall and the water, so each agent has a
    // place on the mesh.
    for (int i = 0; i < 300; ++i) {
        agents.push_back(
            &MakeAgent({-28.0f + static_cast<float>(i % 20) * 1.2f, 0, -18.0f + static_cast<float>(i / 20) * 1.2f}));
    }
    NavMeshAgent& first = *agents.front();
    first.SetDestination({10, 0, 5});
    world.Step();
    for (NavMeshAgent* a : agents) ASSERT_TRUE(a->IsOnNavMesh());
    EXPECT_TRUE(first.HasPath());
    // A fresh bake of the same yard: every agent is placed again and keeps its destination.
    LoadYard(world);
    // The agents made before the second load are still the ones in use; this step lets them find
    // their place on the new mesh.
    world.Step();
    for (NavMeshAgent* a : agents) ASSERT_TRUE(a->IsOnNavMesh());
    EXPECT_TRUE(first.HasPath());
    EXPECT_LT(glm::distance(first.Destination(), Vector3(10, 0, 5)), 0.3f);
}

TEST(NavMeshAgent, DisabledAgentLeavesTheCrowdAndForgetsItsPath) {
    World world;
    LoadYard(world);
    NavMeshAgent& agent = MakeAgent({-10, 0, 12});
    agent.SetDestination({-10, 0, -10});
    world.Step();
    agent.SetEnabled(false);
    // Leaving and rejoining the mesh both take effect within SetEnabled, with no step needed.
    EXPECT_FALSE(agent.IsOnNavMesh());
    Vector3 at = agent.GetTransform().Position();
    world.RunFor(1);
    EXPECT_EQ(agent.GetTransform().Position(), at);
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    // Enabling places the agent again but does not resume the old walk; a caller has to set the
    // destination anew.
    EXPECT_FALSE(agent.HasPath());
    // The reference is dead after this call. The last step runs the world without the agent, which
    // would show up anything that still held on to it.
    DestroyImmediate(&agent.GetGameObject());
    world.Step();
}

}  // namespace
}  // namespace engine
