/*
 * Checks the bake and the queries that read its mesh: nearest point, path and ray. Most tests load
 * the shared yard, while a few bake a small square with one patch to see a single area's effect.
 * The queries take no world, so a World has to exist before they are called. An area is a small
 * index, and the masks passed in and reported back carry it as a bit, so area 3 is 1 << 3.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/navigation/scene_nav_mesh.h"
#include "tests/engine/navigation/nav_test_scene.h"

namespace engine {
namespace {

using nav_test::Flat;
using nav_test::LoadYard;
using nav_test::PathLength;
using nav_test::YardSources;

TEST(NavMeshBake, ThreadsDoNotChangeTheMesh) {
    NavMeshBuildSettings serial = nav_test::YardSettings();
    serial.threads = 1;
    NavMeshBuildSettings parallel = nav_test::YardSettings();
    parallel.threads = 6;
    NavMeshData a = BakeNavMesh(YardSources(), serial);
    NavMeshData b = BakeNavMesh(YardSources(), parallel);
    ASSERT_FALSE(a.Empty());
    // With a single tile there would be no work to share out, and equal layers would prove
    // nothing.
    EXPECT_GT(a.tilesX * a.tilesZ, 1);
    EXPECT_EQ(a.layers, b.layers);
}

TEST(NavMeshBake, TilesTooWideForTheAgentMarginAreCut) {
    LogCapture log;
    NavMeshBuildSettings wide;
    wide.agentRadius = 3.0f;  // a margin of 13 cells each side
    NavMeshData data = BakeNavMesh(YardSources(), wide);
    // The margin is added on both sides, so 229 cells of tile and 2 * 13 of margin make 255. The
    // bake lowers the size with a warning instead of failing, and the result still has to load.
    EXPECT_EQ(data.settings.tileSize, 255 - 26);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "tile size"));
    World world;
    EXPECT_TRUE(world.Module<NavigationSystem>().Load(data));
}

TEST(NavMeshBake, NothingToBakeGivesNoMeshAndQueriesFailQuietly) {
    World world;
    std::vector<float> seen;
    // The world holds no objects and no sources are passed, so the bake fails, yet progress still
    // has to end at 1 for whoever waits on it.
    EXPECT_FALSE(BakeSceneNavMesh(world, {}, {}, [&](float p) { seen.push_back(p); }));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1.0f);
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    // A failed query also sets the status, so a caller that looks at the path alone sees the
    // failure.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST(NavMeshBake, SceneBakeReportsRisingProgressAndLoads) {
    World world;
    std::vector<float> seen;
    ASSERT_TRUE(BakeSceneNavMesh(world, YardSources(), {}, [&](float p) { seen.push_back(p); }));
    // Equal neighbours pass too: progress may stand still but not go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_TRUE(world.Module<NavigationSystem>().HasNavMesh());
}

TEST(NavMeshAreas, NamedAreasAndCosts) {
    World world;
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    EXPECT_EQ(NavMesh::GetAreaFromName("Water"), 3);
    // An unknown name gives -1, which has to be checked before it is used as a shift count for a
    // mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);
    EXPECT_EQ(NavMesh::GetAreaCost(2), 2.0f);
    LogCapture log;
    NavMesh::SetAreaCost(3, 0.5f);  // below 1 would break the search
    // The cost is raised to 1 and kept, not rejected, so the earlier value is replaced as well.
    EXPECT_EQ(NavMesh::GetAreaCost(3), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cost"));
}

TEST(NavMeshQueries, SamplePositionFindsTheFloorAndNothingFarOff) {
    World world;
    LoadYard(world);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-10, 1.0f, 5}, hit, 2, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.3f);
    // The floor is straight below the point, so x hardly changes; the height is given more room
    // because the mesh only approximates the surface.
    EXPECT_NEAR(hit.position.x, -10.0f, 0.01f);
    EXPECT_EQ(hit.mask, 1 << 0);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 100}, hit, 5, NavMesh::AllAreas));
    // The same hit was filled by the call above, so a failed query has to clear the flag.
    EXPECT_FALSE(hit.hit);
    // Water is found only when its area is in the mask.
    ASSERT_TRUE(NavMesh::SamplePosition({-10, 0, -25}, hit, 1, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 3);
    EXPECT_FALSE(NavMesh::SamplePosition({-10, 0, -25}, hit, 1, 1 << 0));
}

TEST(NavMeshQueries, PathGoesRoundTheWallThroughTheStreet) {
    World world;
    LoadYard(world);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 12}, {10, 0, 12}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Flat(path.corners.front(), {-10, 0, 12}), 0.1f);
    EXPECT_LT(Flat(path.corners.back(), {10, 0, 12}), 0.1f);
    bool throughStreet = false;
    // The wall's ends at the street are near x = 1 and -1 with z = 3, so a path that bends round
    // them has a corner in this box; a straight line through the wall would not.
    for (const Vector3& c : path.corners) throughStreet |= std::abs(c.x) < 2 && std::abs(c.z) < 3;
    EXPECT_TRUE(throughStreet);
    EXPECT_GT(PathLength(path.corners), 25.0f);  // 20 m as the crow flies
}

TEST(NavMeshQueries, PartialAndInvalidPaths) {
    struct Case {
        const char* what;
        Vector3 target;
        bool found;
        NavMeshPathStatus status;
    };
    // All three ask with dry ground only. The pen's floor is on the mesh but shut in, so a path
    // part of the way is found; the other two have no allowed ground near the target, so there is
    // nothing to head for.
    const Case cases[] = {
        {"into the walled pen", {20, 0, 20}, true, NavMeshPathStatus::PathPartial},
        {"far off the mesh", {0, 0, 200}, false, NavMeshPathStatus::PathInvalid},
        {"over water without its area", {-10, 0, -25}, false, NavMeshPathStatus::PathInvalid},
    };
    World world;
    LoadYard(world);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        EXPECT_EQ(NavMesh::CalculatePath({10, 0, 5}, c.target, 1 << 0, path), c.found);
        EXPECT_EQ(path.status, c.status);
        // The pen is 10 m wide inside, so a point in it is at most 5 m from (20, 20) on both axes.
        // A last corner at (20, 13.4), for example, gives max(0, 6.6) = 6.6 and counts as outside.
        if (c.status == NavMeshPathStatus::PathPartial) {
            ASSERT_FALSE(path.corners.empty());
            // Stops outside the pen, at the wall.
            EXPECT_GT(std::max(std::abs(path.corners.back().x - 20), std::abs(path.corners.back().z - 20)), 5.0f);
        }
    }
}

TEST(NavMeshQueries, NotWalkablePatchOnTheFloorLeavesAHole) {
    World world;
    // The patch's top is at -0.05 + 0.05 = 0, level with the ground's top, so its area has to win
    // over floor at the same height.
    NavMeshData data = BakeNavMesh({NavMeshBuildSource::Box({0, -0.5f, 0}, {40, 1, 40}),
                                    NavMeshBuildSource::Box({0, -0.05f, 0}, {8, 0.1f, 8}, Quaternion{1, 0, 0, 0}, 1)});
    world.Module<NavigationSystem>().Load(data);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-10, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    // The patch reaches 4 m from the centre, so a search of 0.5 m stays inside the hole.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::AllAreas, path));
    // Straight across is 20 m. Round the patch's corners at (-4, 4) and (4, 4) it is about 7.2 + 8
    // + 7.2 = 22.4 m, and more with the agent's radius.
    EXPECT_GT(PathLength(path.corners), 20.5f);
}

TEST(NavMeshQueries, CostlyWaterIsWalkedRound) {
    World world;
    // A pool in the middle of an open square: cheap water is crossed, dear water skirted.
    NavMeshData data = BakeNavMesh({NavMeshBuildSource::Box({0, -0.5f, 0}, {40, 1, 40}),
                                    NavMeshBuildSource::Box({0, -0.05f, 0}, {8, 0.1f, 8}, Quaternion{1, 0, 0, 0}, 3)});
    world.Module<NavigationSystem>().Load(data);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_NEAR(PathLength(path.corners), 20.0f, 0.5f);
    // Costs are read when a path is searched, so the loaded mesh serves again without a bake.
    // Crossing now costs 12 + 8 * 10 = 92 against some 23 for the way round.
    NavMesh::SetAreaCost(3, 10.0f);
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_GT(PathLength(path.corners), 20.5f);
}

TEST(NavMeshQueries, RaycastStopsAtWallsAndAtAreasOutsideTheMask) {
    World world;
    LoadYard(world);
    NavMeshHit hit;
    // Raycast returns true when something stopped the ray and false when it reached its end.
    EXPECT_TRUE(NavMesh::Raycast({-10, 0, 12}, {10, 0, 12}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -1.6f, 0.4f);  // the wall's face, less the agent radius
    // The normal points back toward the start of the ray, here along negative x.
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.05f);
    EXPECT_FALSE(NavMesh::Raycast({-25, 0, 0}, {-25, 0, -10}, hit, NavMesh::AllAreas));
    // An unhindered ray still fills the hit, with its end point and full length.
    EXPECT_NEAR(hit.position.z, -10.0f, 0.01f);
    EXPECT_NEAR(hit.distance, 10.0f, 0.01f);
    // Walking toward the water on dry areas only stops at its edge.
    EXPECT_TRUE(NavMesh::Raycast({-25, 0, 0}, {-25, 0, -26}, hit, 1 << 0));
    EXPECT_NEAR(hit.position.z, -22.0f, 0.5f);
    EXPECT_FALSE(NavMesh::Raycast({-25, 0, 0}, {-25, 0, -26}, hit, NavMesh::AllAreas));
    // Nothing blocked this ray, so the mask reports the area at its end, which lies in the water.
    EXPECT_EQ(hit.mask, 1 << 3);
}

}  // namespace
}  // namespace engine
