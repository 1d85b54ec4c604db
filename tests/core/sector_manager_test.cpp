/*
 * Tests the division of the city into sectors and the switching that depends on it. The fixture
 * creates a tagged camera, then the manager, then records the sector lists its listeners receive.
 * The manager follows the camera at intervals that shorten with speed, so tests move the viewer
 * and let enough time pass for an update. The last test adds the stash, which switches placed
 * objects along with their sectors.
 */
#include "core/world/sector_manager.h"

#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/world/stash_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace game::core {
namespace {

// Drops order and duplicates, for checks where only membership matters.
std::set<int> AsSet(const std::vector<int>& v) {
    return {v.begin(), v.end()};
}

// A city with a viewer camera at a start point and the sector manager at the origin.
struct City {
    engine::LogCapture log;
    std::vector<std::vector<int>> activated;
    std::vector<std::vector<int>> deactivated;
    // Declared after the lists and before the subscriptions: members are destroyed in reverse, so
    // the listeners are dropped first and the lists they write to go after the world.
    engine::World world;
    engine::GameObject& viewer;
    SectorManager* sectors = nullptr;
    engine::Subscription activatedJoin;
    engine::Subscription deactivatedJoin;

    explicit City(engine::Vector3 start) : viewer(engine::GameObject::Create("Main Camera")) {
        viewer.SetTag("MainCamera");
        viewer.AddComponent<engine::Camera>();
        viewer.GetTransform().SetPosition(start);
        // The camera is tagged and placed before this, because the manager picks its first block
        // while being added. The listeners join afterwards and so do not hear of that block.
        sectors = &engine::GameObject::Create("Sectors").AddComponent<SectorManager>();
        activatedJoin = sectors->AddOnActivateListener([this](const std::vector<int>& s) { activated.push_back(s); });
        deactivatedJoin =
            sectors->AddOnDeactivateListener([this](const std::vector<int>& s) { deactivated.push_back(s); });
    }
};

TEST(SectorManagerTest, PointsMapToTheGridWithItsEdges) {
    City city({0, 0, 0});
    SectorManager& s = *city.sectors;
    // Sectors are 100 m squares numbered by row along z times ten plus column along x, starting at
    // the -500 corner. The point (499, 499) is row 9, column 9, so 99.
    EXPECT_EQ(s.GetSector({-500, 0, -500}), 0);
    EXPECT_EQ(s.GetSector({499, 0, 499}), 99);
    // Clears earlier messages, so the count below shows that the exact edge at 500 is refused
    // without an error, unlike the point beyond it.
    city.log.Clear();
    EXPECT_EQ(s.GetSector({500, 0, 500}), -1);
    EXPECT_EQ(city.log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(s.GetSector({501, 0, 0}), -1);
    EXPECT_TRUE(city.log.Contains(engine::LogLevel::Error, "Out of sector net for Position: (501.0, 0.0, 0.0)"));
    EXPECT_EQ(s.SectorCount(), 100.0f);
    EXPECT_EQ(s.SectorByCoords(10, 0), -1);
    EXPECT_EQ(s.GetSectorCenter(55), engine::Vector3(50, 0, 50));
    // Sector 0 is column 0, row 0 and sector 11 is column 1, row 1, so they lie one diagonal
    // apart.
    EXPECT_FLOAT_EQ(s.DistanceInSectors(0, 11), std::sqrt(2.0f));
}

TEST(SectorManagerTest, NeighboursComeColumnByColumnWithTheCentreLast) {
    City city({0, 0, 0});
    struct Case {
        int centre;
        std::vector<int> around;
    };
    // Around 55 the lower column gives 44, 54, 64, its own column 45, 65 and the higher one 46,
    // 56, 66, with 55 closing the list. Cells off the grid are left out, so the corner has four
    // entries, and a centre off the grid gives none.
    const Case cases[] = {
        {0, {10, 1, 11, 0}},
        {5, {4, 14, 15, 6, 16, 5}},
        {55, {44, 54, 64, 45, 65, 46, 56, 66, 55}},
        {100, {}},
        {-1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(city.sectors->GetAroundSectors(c.centre), c.around) << c.centre;
}

TEST(SectorManagerTest, CreationActivatesTheViewerBlockSilently) {
    City city({50, 0, 50});  // sector 55
    EXPECT_EQ(city.sectors->ViewerSector(), 55);
    EXPECT_EQ(city.sectors->ActiveSectors().size(), 9u);
    // This point is in sector 66, the corner of the block around 55; the next one is in 57, two
    // columns away and outside it.
    EXPECT_TRUE(city.sectors->IsInActiveSector({150, 0, 150}));
    EXPECT_FALSE(city.sectors->IsInActiveSector({250, 0, 50}));
    std::vector<int> list{7};
    city.sectors->GetAllActiveSectorsNonAlloc(list);
    EXPECT_EQ(list.size(), 11u);
    // The call appends and leaves what the caller already had in front.
    EXPECT_EQ(list.front(), 7);
    EXPECT_EQ(list.back(), 55);
    city.world.RunFor(5);
    // The first update finds the viewer where it was: nothing to tell.
    EXPECT_TRUE(city.activated.empty());
    EXPECT_TRUE(city.deactivated.empty());
}

TEST(SectorManagerTest, FastViewerGetsTheBlockAheadAndAShorterPeriod) {
    City city({-30, 0, 50});  // sector 54, moving along +x at 20 m/s
    // The viewer crosses x = 0 after about 90 frames, but the manager notices only at its next
    // update, so the loop allows up to 240.
    for (int frame = 0; frame < 240 && city.sectors->ViewerSector() != 55; ++frame) {
        city.world.Step();
        engine::Transform& t = city.viewer.GetTransform();
        t.SetPosition(t.Position() + engine::Vector3(20.0f / 60.0f, 0, 0));
    }
    ASSERT_EQ(city.sectors->ViewerSector(), 55);
    EXPECT_TRUE(city.sectors->IsExtraSectors());
    EXPECT_EQ(city.sectors->DynamicSectorSize(), 200.0f);
    std::set<int> expected = AsSet(city.sectors->GetAroundSectors(55));
    for (int s : city.sectors->GetAroundSectors(56)) expected.insert(s);
    // Each block has nine sectors and the two share six, so the union has twelve.
    EXPECT_EQ(expected.size(), 12u);
    EXPECT_EQ(AsSet(city.sectors->ActiveSectors()), expected);
    // 2 / (20 * 0.2 + 1) is 0.4 s.
    EXPECT_NEAR(city.sectors->UpdatePeriod(), 2.0f / (20 * 0.2f + 1), 0.05f);
    ASSERT_FALSE(city.activated.empty());
    // Only sectors that were not active before are reported; 45, 55 and 65 already belonged to the
    // block around 54.
    EXPECT_EQ(AsSet(city.activated.back()), (std::set<int>{56, 66, 46, 67, 57, 47}));
}

TEST(SectorManagerTest, PeriodRunsFromTwoSecondsAtRestToHalfASecondAtFifteen) {
    City city({0, 0, 0});
    city.world.RunFor(1.5);
    EXPECT_FLOAT_EQ(city.sectors->UpdatePeriod(), 2.0f);
    // Five seconds at 15 m/s covers 75 m, which stays inside one sector, so speed alone shortens
    // the period: 2 / (15 * 0.2 + 1) = 0.5 s.
    for (int frame = 0; frame < 300; ++frame) {
        engine::Transform& t = city.viewer.GetTransform();
        t.SetPosition(t.Position() + engine::Vector3(0, 0, 15.0f / 60.0f));
        city.world.Step();
    }
    EXPECT_NEAR(city.sectors->UpdatePeriod(), 0.5f, 0.02f);
}

TEST(SectorManagerTest, DeathSwitchesTheBlockOffThenOnAgain) {
    City city({50, 0, 50});
    city.world.RunFor(1.2);  // the first update is done
    const std::set<int> block = AsSet(city.sectors->ActiveSectors());
    city.sectors->PlayerDieEvent();
    // Just over the 2 s period of a viewer at rest, so one update runs: this one switches the
    // block off and the next brings it back.
    city.world.RunFor(2.1);
    ASSERT_EQ(city.deactivated.size(), 1u);
    EXPECT_TRUE(city.activated.empty());
    EXPECT_EQ(AsSet(city.deactivated.back()), block);
    city.world.RunFor(2.1);
    ASSERT_EQ(city.activated.size(), 1u);
    EXPECT_EQ(AsSet(city.activated.back()), block);
    ASSERT_EQ(city.deactivated.size(), 2u);  // an empty deactivation is still reported
    EXPECT_TRUE(city.deactivated.back().empty());
}

TEST(SectorManagerTest, InstanceIsRequired) {
    engine::World world;
    EXPECT_THROW(SectorManager::Instance(), engine::InstanceMissing);
}

TEST(StashManagerTest, SwitchesPlacedObjectsWithTheirSectors) {
    City city({50, 0, 50});
    auto place = [](const char* name, engine::Vector3 at) -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetPosition(at);
        return g;
    };
    engine::GameObject& near = place("Near", {150, 0, 150});  // sector 66
    engine::GameObject& far = place("Far", {350, 0, 50});     // sector 58
    engine::GameObject& off = place("Off", {900, 0, 0});      // off the grid
    StashManager& stash = engine::GameObject::Create("Stash").AddComponent<StashManager>();
    // Covers an object inside the first block, one outside it, one off the grid and a null entry,
    // which must be skipped.
    stash.ObjectsToManage = {&near, &far, &off, nullptr};
    city.world.Step();
    EXPECT_TRUE(near.ActiveSelf());
    EXPECT_FALSE(far.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    // The stash has moved the objects into lists by sector; the one off the grid is kept under -1
    // and stays off.
    EXPECT_TRUE(stash.ObjectsToManage.empty());
    EXPECT_EQ(stash.ObjectsOf(-1).size(), 1u);

    // The viewer walks three sectors east: 66 goes, 58 comes.
    city.viewer.GetTransform().SetPosition({350, 0, 50});
    // One update at the resting period. The block around 58 covers columns 7 to 9, so 66 in column
    // 6 falls just outside.
    city.world.RunFor(2.1);
    EXPECT_FALSE(near.ActiveSelf());
    EXPECT_TRUE(far.ActiveSelf());
}

}  // namespace
}  // namespace game::core
