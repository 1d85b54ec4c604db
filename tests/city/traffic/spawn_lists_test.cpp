/*
 * Checks how weighted prefab lists are drawn from, normalised and blended, and how cars, police
 * lists, drivers and pedestrian mixes are chosen. The first tests work on plain values: Dist
 * builds a distribution from name and weight pairs, and ExpectWeights compares a result with the
 * expected pairs. The driver test needs a street with registered prefabs. The SectorMix fixture
 * adds a sector grid, on which weight points and sidewalks are placed before Build turns them into
 * a mix for each sidewalk sector. The random draws use fixed seeds, so a run repeats exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "city/traffic/car_list.h"
#include "city/traffic/civilian_weight_object.h"
#include "city/traffic/cops_spawn_lists.h"
#include "city/traffic/prefab_distribution.h"
#include "city/traffic/sector_pedestrian_distribution.h"
#include "city/traffic/vehicle_drivers_weight.h"
#include "core/scenes/game_manager.h"
#include "core/world/sector_manager.h"
#include "tests/city/npc_street.h"
#include "vehicles/drivers/dummy_driver.h"

namespace game::city {
namespace {

struct W {
    const char* name;
    float percent;
};

// Weights stay raw and in the order given, zeros and negatives included, so a test can see exactly
// what Normalize or a blend did to them.
PrefabDistribution Dist(const std::vector<W>& weights) {
    PrefabDistribution d;
    for (const W& w : weights) d.Chances.push_back({engine::Prefab{w.name}, w.percent});
    return d;
}

void ExpectWeights(const PrefabDistribution& d, const std::vector<W>& expected, const std::string& what) {
    // The size check is fatal because the loop below indexes Chances by the length of the expected
    // list. A fatal assertion leaves only this helper, so the calling test still goes on to its
    // next case.
    ASSERT_EQ(d.Chances.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(d.Chances[i].Prefab.name, expected[i].name) << what << " #" << i;
        // The tolerance is smaller than one step of 0.01, so a value rounded to the wrong
        // neighbour fails: 0.13 against an expected 0.12 is off by 0.01.
        EXPECT_NEAR(d.Chances[i].Percent, expected[i].percent, 0.006f) << what << " #" << i;
    }
}

// A draw equal to a running sum belongs to the next entry with weight: with 50 and 50, 49.99 is
// still A and 50 is already B. A draw equal to the total still yields the last entry rather than
// nothing.
TEST(PrefabDistribution, DrawPicksByRunningSum) {
    const PrefabDistribution halves = Dist({{"A", 50}, {"B", 50}});
    const PrefabDistribution gap = Dist({{"A", 10}, {"Z", 0}, {"B", 10}});
    struct Case {
        // Only a reference, so the distribution must outlive the table; a temporary from Dist
        // written straight into a case would dangle.
        const PrefabDistribution& d;
        float r;
        const char* expected;
    };
    const Case cases[] = {
        {halves, 0, "A"},
        {halves, 49.99f, "A"},
        {halves, 50, "B"},
        {halves, 100, "B"},
        // A zero weight is never drawn, even right on its running sum.
        {gap, 10, "B"},
        {gap, 20, "B"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.d.PrefabAt(c.r).name, c.expected) << "r = " << c.r;

    engine::Random random(7);
    // With no entries there is nothing to pick, and the result is an unset prefab that callers can
    // test with IsSet.
    EXPECT_FALSE(PrefabDistribution{}.GetRandomPrefab(random).IsSet());
    std::set<std::string> drawn;
    // Collecting names in a set shows both that A and B each turn up and that the zero weight Z
    // does not.
    for (int i = 0; i < 200; ++i) drawn.insert(gap.GetRandomPrefab(random).name);
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B"}));
}

// Each weight becomes its share of the total in percent with two decimals, so three equal weights
// give 33.33 each and add up to 99.99, not 100. A tie goes to the even digit: 0.125 becomes 0.12,
// while 99.875 becomes 99.88.
TEST(PrefabDistribution, NormalizeToPercentRoundedHalfEven) {
    struct Case {
        const char* name;
        std::vector<W> in, out;
    };
    const Case cases[] = {
        {"thirds", {{"A", 1}, {"B", 1}, {"C", 1}}, {{"A", 33.33f}, {"B", 33.33f}, {"C", 33.33f}}},
        {"quarters", {{"A", 1}, {"B", 3}}, {{"A", 25}, {"B", 75}}},
        {"halves to even", {{"A", 0.125f}, {"B", 99.875f}}, {{"A", 0.12f}, {"B", 99.88f}}},
        // Nothing to scale by: the weights stay (no division by zero).
        {"zero total", {{"A", 0}, {"B", 0}}, {{"A", 0}, {"B", 0}}},
        {"negative total", {{"A", 1}, {"B", -2}}, {{"A", 1}, {"B", -2}}},
    };
    for (const Case& c : cases) ExpectWeights(Dist(c.in).Normalize(), c.out, c.name);
}

// For the plain average, A collects 1 + 10 = 11 and B 1 of a total of 12, which gives 91.67 and
// 8.33. Normalising each input first would give 75 and 25 instead, so the order of adding and
// scaling matters.
TEST(PrefabDistribution, AveragesAndDistanceBlends) {
    // Raw weights add up, so the input with the larger total has the larger say.
    ExpectWeights(PrefabDistribution::AverageDistribution({Dist({{"A", 1}, {"B", 1}}), Dist({{"A", 10}})}),
                  {{"A", 91.67f}, {"B", 8.33f}}, "average");
    ExpectWeights(PrefabDistribution::AverageDistribution({}), {}, "average of nothing");

    struct Case {
        const char* name;
        std::vector<std::pair<PrefabDistribution, float>> in;
        std::vector<W> out;
    };
    // In the first case the inverse distances 1 and 1/3 scale to 0.75 and 0.25, so A gets 75, B
    // 24.925 and C 0.075. C falls to 0 and the rest is scaled again by 99.925, which gives 75.06
    // and 24.94. Entries that end at 0 stay in the list, so the expected lists must name them.
    const Case cases[] = {
        // 0.75 and 0.25 by inverse distance; C's 0.3 % of the far one drops to 0.
        {"near and far",
         {{Dist({{"A", 1}}), 1}, {Dist({{"B", 99.7f}, {"C", 0.3f}}), 3}},
         {{"A", 75.06f}, {"B", 24.94f}, {"C", 0}}},
        {"shared template", {{Dist({{"A", 1}}), 2}, {Dist({{"A", 1}, {"B", 1}}), 2}}, {{"A", 75}, {"B", 25}}},
        // A point at distance 0 takes the whole weight instead of 1/0.
        {"distance 0", {{Dist({{"A", 1}}), 0}, {Dist({{"B", 1}}), 2}}, {{"A", 100}, {"B", 0}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) ExpectWeights(PrefabDistribution::AverageDistanceDistribution(c.in), c.out, c.name);

    EXPECT_EQ(Dist({{"A", 50}, {"B", 25.5f}}).GetStatusForLog(), "50% - A\n25.5% - B\n");
}

TEST(SpawnLists, CarsAndPoliceListsByStar) {
    engine::Random random(3);
    // An empty vector and a default-built list are both tried, and both must give an unset prefab.
    EXPECT_FALSE(CarList(std::vector<engine::Prefab>{}).GetRandomVehicle(random).IsSet());
    EXPECT_FALSE(CarList().GetRandomVehicle(random).IsSet());
    const CarList cars({{"Sedan"}, {"Van"}, {"Taxi"}});
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(cars.GetRandomVehicle(random).name);
    EXPECT_EQ(drawn, (std::set<std::string>{"Sedan", "Van", "Taxi"}));

    CopsSpawnLists cops;
    // Without any lists there is no index to clamp to, so the answer is null and a caller has to
    // check for it.
    EXPECT_EQ(cops.GetListByStar(1), nullptr);
    for (int i = 0; i < 3; ++i) cops.m_Details.push_back(std::make_shared<SpawnVehicleList>());
    // Star n takes list n - 1, clamped to the lists that exist: 2 stars give index 1, while -2
    // gives 0 and 50 gives 2, the last of three.
    const struct { int stars, index; } cases[] = {{-2, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {50, 2}};
    for (const auto& c : cases) EXPECT_EQ(cops.GetListByStar(c.stars), cops.m_Details[c.index].get()) << c.stars;
}

// The driver is drawn from the first distribution whose vehicle matches, and it counts only if its
// template carries a DummyDriver. The Crate template exists to fail that test: it can be built but
// has no such component.
TEST(SpawnLists, DriverModelPerVehicle) {
    testing::Street street;
    street.world.prefabs.Register("Driver", []() -> engine::GameObject& {
        engine::GameObject& go = engine::GameObject::Create("Driver");
        go.AddComponent<vehicles::DummyDriver>();
        return go;
    });
    street.world.prefabs.Register("Crate", []() -> engine::GameObject& { return engine::GameObject::Create("Crate"); });
    VehicleDriversWeight& weights =
        engine::GameObject::Create("Weights").AddComponentWith<VehicleDriversWeight>([](VehicleDriversWeight& w) {
            w.DefaultDriver = {"Default"};
            // Van is listed twice on purpose. Its first entry yields the unsuitable Crate, and the
            // second, which would yield Driver, must not be tried as a fallback.
            w.VehicleDistributions = {
                {{"Sedan"}, Dist({{"Driver", 1}})}, {{"Van"}, Dist({{"Crate", 1}})}, {{"Van"}, Dist({{"Driver", 1}})}};
        });
    engine::Random random(1);
    // The message about a missing driver depends on this static flag, so it is switched on for the
    // table. It is switched off again below to show that the default driver is still returned, but
    // silently.
    core::GameManager::SetShowDebugs(true);
    const struct {
        const char* vehicle;
        const char* driver;
        bool logged;
    } cases[] = {
        {"Sedan", "Driver", false},
        // Not a dummy driver: the default, and only the first entry of the vehicle counts.
        {"Van", "Default", true},
        {"Bus", "Default", true},
    };
    for (const auto& c : cases) {
        street.log.Clear();
        EXPECT_EQ(weights.GetVehicleDriver({c.vehicle}, random).name, c.driver) << c.vehicle;
        EXPECT_EQ(street.log.Contains(std::string("Driver for '") + c.vehicle + "' not find"), c.logged) << c.vehicle;
    }
    core::GameManager::SetShowDebugs(false);
    street.log.Clear();
    EXPECT_EQ(weights.GetVehicleDriver({"Bus"}, random).name, "Default");
    EXPECT_FALSE(street.log.Contains("not find"));
}

// A 10 x 10 grid of 100 m sectors with walker templates "Walker" and "Walker2" and a crate.
class SectorMix : public ::testing::Test {
protected:
    SectorMix() {
        street.world.prefabs.Register("Walker2",
                                      []() -> engine::GameObject& { return testing::Street::BuildWalker(); });
        street.world.prefabs.Register("Crate",
                                      []() -> engine::GameObject& { return engine::GameObject::Create("Crate"); });
    }
    // Puts a weight point at the centre of the given sector, so distances between points come out
    // as whole-sector steps on the grid.
    const CivilianWeightObject* Weight(int column, int row, PrefabDistribution d) {
        engine::GameObject& go = engine::GameObject::Create("Weight");
        go.GetTransform().SetPosition(sectors.GetSectorCenter(sectors.SectorByCoords(column, row)));
        auto& w = go.AddComponent<CivilianWeightObject>();
        w.Distribution = std::move(d);
        return &w;
    }
    // Every cell points at the fixture's one road point, so the table is valid only while the
    // fixture lives. These tests need a sector to have a sidewalk point, not a particular one.
    TrafficManager::SectorPoints Sidewalks(const std::vector<std::pair<int, int>>& cells) {
        TrafficManager::SectorPoints table;
        for (auto [column, row] : cells) table[sectors.SectorByCoords(column, row)].push_back(&point);
        return table;
    }
    int S(int column, int row) const { return sectors.SectorByCoords(column, row); }

    // Members are initialised in the order declared, so the street and its world exist before the
    // sector manager's object is created below. Keep this order.
    testing::Street street;
    core::SectorManager& sectors = engine::GameObject::Create("Sectors").AddComponent<core::SectorManager>();
    RoadMapPoint point;
};

// A sidewalk sector with weight points among its neighbours adds up their raw weights; one without
// blends the nearest points by inverse distance.
TEST_F(SectorMix, NeighboursMixAndFarSectorsBlendTheNearestThree) {
    const auto a = Dist({{"Walker", 1}});
    const auto b = Dist({{"Walker2", 3}});
    const auto sidewalks = Sidewalks({{1, 1}, {2, 1}, {3, 1}, {2, 2}, {9, 9}, {5, 1}});
    const auto table = SectorPedestrianDistribution::Build(
        {Weight(1, 1, a), Weight(3, 1, b), Weight(9, 0, Dist({{"Walker", 5}})), Weight(0, 9, Dist({{"Walker2", 5}}))},
        sidewalks, true);
    // An own sector is its own neighbour too, so it is averaged once with itself; (2, 1) and (2, 2)
    // neighbour both points, so their raw weights add.
    ExpectWeights(table.at(S(1, 1)), {{"Walker", 100}}, "own sector of a");
    ExpectWeights(table.at(S(3, 1)), {{"Walker2", 100}}, "own sector of b");
    // The raw weights 1 and 3 make 25 and 75; had each point been normalised first, the mix would
    // be 50 and 50. Sector (2, 2) touches both points only diagonally, which shows that corners
    // count as neighbours.
    ExpectWeights(table.at(S(2, 1)), {{"Walker", 25}, {"Walker2", 75}}, "between a and b");
    ExpectWeights(table.at(S(2, 2)), {{"Walker", 25}, {"Walker2", 75}}, "below between");
    // No sidewalk: a neighbour gets no entry of its own.
    EXPECT_EQ(table.count(S(0, 0)), 0u);
    // (5, 1): b at 2, a at 4, (9, 0) at sqrt 17; (0, 9) is the fourth and left out.
    const double wb = 1 / 2.0, wa = 1 / 4.0, wc = 1 / std::sqrt(17.0), sum = wa + wb + wc;
    // The inverse distances 0.5, 0.25 and 0.2425 add up to 0.9925, so Walker gets about 49.62 and
    // Walker2 50.38. Counting in sectors instead of metres is fine here, because a common scale
    // cancels out in the division.
    const double walker = 100 * wa / sum + 100 * wc / sum, walker2 = 100 * wb / sum;
    ExpectWeights(table.at(S(5, 1)),
                  {{"Walker", static_cast<float>(100 * walker / (walker + walker2))},
                   {"Walker2", static_cast<float>(100 * walker2 / (walker + walker2))}},
                  "far sector");
    EXPECT_TRUE(street.log.Contains("Sector #" + std::to_string(S(5, 1)) + "\n"));
    EXPECT_EQ(street.log.Count(engine::LogLevel::Error), 0);
    // Pools of two are ready for the walkers.
    EXPECT_EQ(street.pools->VacantCount("Walker2"), 2);
}

TEST_F(SectorMix, NoWeightPointsAndUnsuitableTemplates) {
    const auto empty = SectorPedestrianDistribution::Build({}, Sidewalks({{4, 4}, {7, 2}}), false);
    // Both sidewalk sectors must be present with an empty mix. The size is checked first because
    // the loop would pass without testing anything on an empty table.
    ASSERT_EQ(empty.size(), 2u);
    for (const auto& [sector, mix] : empty) EXPECT_TRUE(mix.Chances.empty()) << sector;

    // One bad and one good template in the same point show that the error names only the
    // unsuitable one.
    const CivilianWeightObject* w = Weight(4, 4, Dist({{"Crate", 1}, {"Walker", 1}}));
    SectorPedestrianDistribution::Build({w}, Sidewalks({{4, 4}}), false);
    EXPECT_TRUE(
        street.log.Contains(engine::LogLevel::Error, "Weight object 'Weight' contains not suitable prefab = Crate"));
    EXPECT_FALSE(street.log.Contains("prefab = Walker"));
}

}  // namespace
}  // namespace game::city
