#include "city/traffic/traffic_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/city/traffic/road_map_builder.h"

namespace game::city {
namespace {

using testing::MapOf;
using testing::P;

// A straight street of three points, dead ends at both ends.
const std::vector<P> kStreet = {{{0, 0, 0}, {1}}, {{0, 0, 10}, {0, 2}}, {{0, 0, 20}, {1}}};
// North, then a right turn east.
const std::vector<P> kBend = {{{0, 0, 0}, {1}}, {{0, 0, 10}, {0, 2}}, {{10, 0, 10}, {1}}};
// A crossing X with its links in the order N, E, S, W.
const std::vector<P> kCross = {
    {{0, 0, 0}, {1, 2, 3, 4}}, {{0, 0, 20}, {0}}, {{20, 0, 0}, {0}}, {{0, 0, -20}, {0}}, {{-20, 0, 0}, {0}}};
// A dead end lying on top of the crossing it leads to.
const std::vector<P> kOnTop = {{{5, 0, 5}, {1}}, {{5, 0, 5}, {0, 2, 3}}, {{5, 0, 15}, {1}}, {{15, 0, 5}, {1}}};
// A street that turns straight back on itself at its middle point.
const std::vector<P> kHairpin = {{{0, 0, 0}, {1}}, {{0, 0, 10}, {0, 2}}, {{0.0f, 0, 0.5f}, {1}}};

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A sector grid of 10 x 10 cells of 100 m centred on the origin, and the traffic director with
// a lane width of 3, a crossing offset of 2 and a sidewalk width of 0.3.
class RoadNetwork : public ::testing::Test {
protected:
    TrafficManager& MakeManager(std::shared_ptr<RoadMap> lanes, std::shared_ptr<RoadMap> sidewalks) {
        return engine::GameObject::Create("TrafficManager").AddComponentWith<TrafficManager>([&](TrafficManager& m) {
            m.OffsetFromCrossRoadPoint = 2;
            m.m_RoadMapCars = std::move(lanes);
            m.m_RoadMapPedestrian = std::move(sidewalks);
        });
    }

    engine::World world;
    engine::LogCapture log;
    core::SectorManager& sectors = engine::GameObject::Create("Sectors").AddComponent<core::SectorManager>();
};

TEST_F(RoadNetwork, SegmentsOfLanesAndSidewalks) {
    TrafficManager& traffic = MakeManager(nullptr, nullptr);
    struct Case {
        const char* name;
        const std::vector<P>& map;
        int from, to, line;
        bool sidewalk;
        engine::Vector3 start, end;
    };
    const Case cases[] = {
        // Lane 1 lies half a lane right of a straight centre line, lifted 0.5 m; lane 0 left.
        {"straight, lane 1", kStreet, 0, 1, 1, false, {1.5f, 0.5f, 0}, {1.5f, 0.5f, 10}},
        {"straight, lane 0", kStreet, 0, 1, 0, false, {-1.5f, 0.5f, 0}, {-1.5f, 0.5f, 10}},
        {"straight, the other way", kStreet, 2, 1, 1, false, {-1.5f, 0.5f, 20}, {-1.5f, 0.5f, 10}},
        // Both links of a right-angle bend meet at the lane's inner corner.
        {"bend, into the corner", kBend, 0, 1, 1, false, {1.5f, 0.5f, 0}, {1.5f, 0.5f, 8.5f}},
        {"bend, out of the corner", kBend, 1, 2, 1, false, {1.5f, 0.5f, 8.5f}, {10, 0.5f, 8.5f}},
        // Ends at a crossing are pulled back by a lane width plus the offset.
        {"into a crossing", kCross, 3, 0, 1, false, {1.5f, 0.5f, -20}, {1.5f, 0.5f, -5}},
        {"out of a crossing", kCross, 0, 1, 1, false, {1.5f, 0.5f, 5}, {1.5f, 0.5f, 20}},
        // Coinciding points: no direction, so no set-back and no sideways offset.
        {"coinciding points", kOnTop, 0, 1, 1, false, {5, 0.5f, 5}, {5, 0.5f, 5}},
        // Sidewalks: the sidewalk width for offset and set-back, no lift.
        {"sidewalk, straight", kStreet, 0, 1, 1, true, {0.15f, 0, 0}, {0.15f, 0, 10}},
        {"sidewalk, into a crossing", kCross, 3, 0, 1, true, {0.15f, 0, -20}, {0.15f, 0, -0.3f}},
        {"sidewalk, out of a crossing", kCross, 0, 2, 0, true, {0.3f, 0, 0.15f}, {20, 0, 0.15f}},
        {"sidewalk, bend", kBend, 0, 1, 1, true, {0.15f, 0, 0}, {0.15f, 0, 9.85f}},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<RoadMap> map = MapOf(c.map);
        engine::Vector3 start{99};
        engine::Vector3 end{99};
        if (c.sidewalk)
            traffic.CalcTargetSidewalkPoint(*map, map->Item(c.from), map->Item(c.to), c.line, start, end);
        else
            traffic.CalcTargetPoint(*map, map->Item(c.from), map->Item(c.to), c.line, start, end);
        ExpectNear(start, c.start, std::string(c.name) + ": start");
        ExpectNear(end, c.end, std::string(c.name) + ": end");
    }
}

TEST_F(RoadNetwork, NormalsAndBendFactors) {
    struct Case {
        const char* name;
        const std::vector<P>& map;
        int point, opposite;
        engine::Vector3 normal;
        float k;
    };
    const float h = 1 / std::sqrt(2.0f);
    const Case cases[] = {
        {"straight piece", kStreet, 1, 0, {-1, 0, 0}, 1},
        {"right angle, from the south", kBend, 1, 0, {-h, 0, h}, std::sqrt(2.0f)},
        {"right angle, from the east", kBend, 1, 2, {h, 0, -h}, std::sqrt(2.0f)},
        {"dead end", kStreet, 0, 1, {1, 0, 0}, 1},
        {"crossing", kCross, 0, 3, {-1, 0, 0}, 1},
        {"turning back", kHairpin, 1, 0, {0, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<RoadMap> map = MapOf(c.map);
        float k = -1;
        const engine::Vector3 n = TrafficManager::LineNormal(*map, map->Item(c.point), map->Item(c.opposite), k);
        ExpectNear(n, c.normal, c.name);
        EXPECT_NEAR(k, c.k, 1e-3f) << c.name;
    }
    // Only a crossing sets a segment end back.
    const engine::Vector3 d{0, 0, 1};
    for (int links = 0; links <= 4; ++links) {
        RoadMapPoint point;
        point.LinkedPointIndexes.assign(static_cast<size_t>(links), 0);
        ExpectNear(TrafficManager::CrossRoadShift(point, d, 5),
                   links > 2 ? engine::Vector3{0, 0, 5} : engine::Vector3{0}, std::to_string(links) + " links");
    }
    const std::shared_ptr<RoadMap> cross = MapOf(kCross);
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(*cross, cross->Item(0), cross->Item(1)), 0);
}

TEST_F(RoadNetwork, NextRoutes) {
    const std::shared_ptr<RoadMap> street = MapOf(kStreet);
    const std::shared_ptr<RoadMap> cross = MapOf(kCross);
    const std::shared_ptr<RoadMap> lonely = MapOf({{{0, 0, 0}, {1}}, {{0, 0, 10}, {}}});
    struct Case {
        const char* name;
        const RoadMap* map;
        int from, to, line;
        std::vector<int> nextTo;  // where `to` may go; empty: nothing changes
        int nextLine;
    };
    const Case cases[] = {
        {"dead end: back the way it came, lane 1", street.get(), 1, 2, 0, {1}, 1},
        {"inside a street: on, the lane kept", street.get(), 0, 1, 0, {2}, 0},
        {"inside a street: on, at most lane 1", street.get(), 0, 1, 3, {2}, 1},
        {"crossing: never back, lane 1", cross.get(), 3, 0, 0, {1, 2, 4}, 1},
        {"a point without links: nothing changes", lonely.get(), 0, 1, 0, {}, 0},
        {"no point: nothing changes", lonely.get(), 0, -1, 0, {}, 0},
    };
    for (const Case& c : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            const RoadMapPoint* from = &c.map->Item(c.from);
            const RoadMapPoint* to = c.to >= 0 ? &c.map->Item(c.to) : nullptr;
            const RoadMapPoint* const before = to;
            int line = c.line;
            TrafficManager::GetNextRoute(*c.map, from, to, line);
            if (c.nextTo.empty()) {
                EXPECT_EQ(from, &c.map->Item(c.from)) << c.name;
                EXPECT_EQ(to, before) << c.name;
            } else {
                EXPECT_EQ(from, before) << c.name;
                bool allowed = false;
                for (int i : c.nextTo) allowed = allowed || to == &c.map->Item(i);
                EXPECT_TRUE(allowed) << c.name;
            }
            EXPECT_EQ(line, c.nextLine) << c.name;
        }
    }
}

TEST_F(RoadNetwork, AtACrossingTheLinkAfterTheWayBackIsTwiceAsLikely) {
    const std::shared_ptr<RoadMap> cross = MapOf(kCross);
    int counts[5] = {};
    constexpr int kDraws = 4000;
    for (int draw = 0; draw < kDraws; ++draw) {
        const RoadMapPoint* from = &cross->Item(3);
        const RoadMapPoint* to = &cross->Item(0);
        int line = 1;
        TrafficManager::GetNextRoute(*cross, from, to, line);
        ++counts[to - &cross->Item(0)];
    }
    // Links N, E, S (the way back), W: the way back hands its share to W, the next in the list.
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[3], 0);
    EXPECT_NEAR(counts[1], kDraws / 4, kDraws / 20);
    EXPECT_NEAR(counts[2], kDraws / 4, kDraws / 20);
    EXPECT_NEAR(counts[4], kDraws / 2, kDraws / 20);

    // The best destination is any link alike, the way back included.
    int picks[5] = {};
    for (int draw = 0; draw < kDraws; ++draw)
        ++picks[&TrafficManager::BestDestinationPoint(*cross, cross->Item(0)) - &cross->Item(0)];
    EXPECT_EQ(picks[0], 0);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(picks[i], kDraws / 4, kDraws / 20) << i;
}

TEST_F(RoadNetwork, PointsAreBucketedBySectorInMapOrder) {
    // Sector = column + 10 * row of 100 m cells from (-500, -500).
    const std::shared_ptr<RoadMap> sidewalks =
        MapOf({{{10, 0, 10}, {}}, {{150, 0, 10}, {}}, {{20, 0, 30}, {}}, {{600, 0, 0}, {}}, {{-10, 0, -10}, {}}});
    const std::shared_ptr<RoadMap> lanes = MapOf({{{-250, 0, 50}, {}}});
    TrafficManager& traffic = MakeManager(lanes, sidewalks);
    auto points = [&](std::initializer_list<int> indexes) {
        std::vector<const RoadMapPoint*> list;
        for (int i : indexes) list.push_back(&sidewalks->Item(i));
        return list;
    };
    const TrafficManager::SectorPoints expected = {
        {-1, points({3})}, {44, points({4})}, {55, points({0, 2})}, {56, points({1})}};
    EXPECT_EQ(traffic.sectorToSidewalkPoints, expected);
    EXPECT_EQ(traffic.sectorToRoadPoints, (TrafficManager::SectorPoints{{52, {&lanes->Item(0)}}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Out of sector net for Position"));
}

TEST_F(RoadNetwork, NearestPoints) {
    // Sector 55 holds 0 and 1, sector 56 holds 2, sector 54 holds 3 and 4.
    const std::shared_ptr<RoadMap> sidewalks =
        MapOf({{{10, 0, 10}, {}}, {{90, 0, 10}, {}}, {{101, 0, 10}, {}}, {{-10, 0, 10}, {}}, {{-10, 0, 30}, {}}});
    const std::shared_ptr<RoadMap> lanes = MapOf({{{0, 0, 0}, {}}, {{95, 0, 10}, {}}});
    TrafficManager& traffic = MakeManager(lanes, sidewalks);
    struct Case {
        engine::Vector3 pos;
        bool mustReturn;
        int expected;  // -1: none
    };
    const Case cases[] = {
        {{12, 0, 12}, false, 0},
        // Only the position's own sector is looked at, even with a nearer point next door.
        {{99, 0, 10}, false, 1},
        // A tie goes to the first in map order.
        {{-10, 0, 20}, false, 3},
        // A sector without sidewalk points: none, or the nearest of the whole map.
        {{250, 0, 250}, false, -1},
        {{250, 0, 250}, true, 2},
        {{-300, 0, 10}, true, 3},
    };
    for (const Case& c : cases) {
        const RoadMapPoint* found = traffic.FindClosestPedestrianPoint(c.pos, c.mustReturn);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : &sidewalks->Item(c.expected))
            << c.pos.x << ", " << c.pos.z << (c.mustReturn ? " must return" : "");
    }
    EXPECT_EQ(traffic.FindClosestPedestrianPointFullSearch({99, 0, 10}), &sidewalks->Item(2));
    EXPECT_EQ(traffic.FindClosestRoadPointFullSearch({99, 0, 10}), &lanes->Item(1));
    EXPECT_EQ(traffic.FindClosestRoadPointFullSearch({-40, 0, -40}), &lanes->Item(0));
}

TEST_F(RoadNetwork, WithoutMapsEachMissingMapIsReportedAndNothingIsFound) {
    TrafficManager& traffic = MakeManager(nullptr, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing SerializedMapForVehicle"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing SerializedMapForPedestrian"));
    EXPECT_TRUE(traffic.sectorToRoadPoints.empty());
    EXPECT_TRUE(traffic.sectorToSidewalkPoints.empty());
    EXPECT_EQ(traffic.FindClosestRoadPointFullSearch({0, 0, 0}), nullptr);
    EXPECT_EQ(traffic.FindClosestPedestrianPointFullSearch({0, 0, 0}), nullptr);
    EXPECT_EQ(traffic.FindClosestPedestrianPoint({0, 0, 0}, true), nullptr);
    EXPECT_EQ(TrafficManager::Instance(), &traffic);
}

}  // namespace
}  // namespace game::city
