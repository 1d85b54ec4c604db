#include "content/scenes/city_road_maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "city/traffic/traffic_manager.h"
#include "content/scenes/city_layout.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {
namespace {

using game::city::RoadMap;
using game::city::RoadMapPoint;
using game::city::TrafficManager;

// How far a point lies inside the nearest block (negative: outside every block).
float DepthInBlocks(const engine::Vector3& p) {
    float deepest = -1e9f;
    for (int bx = 0; bx < CityBlocks; ++bx) {
        for (int bz = 0; bz < CityBlocks; ++bz) {
            const float cx = StreetCentre(bx) + (CityBlockSize + CityStreetWidth) / 2;
            const float cz = StreetCentre(bz) + (CityBlockSize + CityStreetWidth) / 2;
            const float depth = CityBlockSize / 2 - std::max(std::abs(p.x - cx), std::abs(p.z - cz));
            deepest = std::max(deepest, depth);
        }
    }
    return deepest;
}

// The distance to the nearest street centre line of either direction.
float FromCentreLine(const engine::Vector3& p) {
    float nearest = 1e9f;
    for (int i = 0; i <= CityBlocks; ++i)
        nearest = std::min({nearest, std::abs(p.x - StreetCentre(i)), std::abs(p.z - StreetCentre(i))});
    return nearest;
}

// The distance across the ground to the line through a and b.
float FromLine(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::abs(dx * (p.z - a.z) - dz * (p.x - a.x)) / std::hypot(dx, dz);
}

class CityRoadMaps : public ::testing::Test {
protected:
    CityRoadMaps() {
        engine::GameObject::Create("Sectors").AddComponent<game::core::SectorManager>();
        traffic =
            &engine::GameObject::Create("TrafficManager").AddComponentWith<TrafficManager>([&](TrafficManager& m) {
                m.OffsetFromCrossRoadPoint = kCityOffsetFromCrossRoadPoint;
                m.m_RoadMapCars = lanes;
                m.m_RoadMapPedestrian = sidewalks;
            });
    }

    int IndexOf(const RoadMap& map, const RoadMapPoint& point) const { return static_cast<int>(&point - &map.Item(0)); }

    engine::World world;
    std::shared_ptr<const RoadMap> lanes = CityLaneMap(world);
    std::shared_ptr<const RoadMap> sidewalks = CitySidewalkMap(world);
    TrafficManager* traffic = nullptr;
};

TEST_F(CityRoadMaps, EveryLinkIsValidAndTwoWay) {
    for (const auto& [name, map] : {std::pair{"lanes", lanes}, {"sidewalks", sidewalks}}) {
        ASSERT_GT(map->Count(), 0) << name;
        for (int i = 0; i < map->Count(); ++i) {
            const std::vector<int>& links = map->Item(i).LinkedPointIndexes;
            // The grid has no dead ends; only the crossings of the closed street are cut off.
            if (!links.empty()) {
                EXPECT_GE(links.size(), 2u) << name << " " << i;
            }
            for (int to : links) {
                ASSERT_TRUE(to >= 0 && to < map->Count()) << name << " " << i;
                EXPECT_NE(to, i) << name;
                EXPECT_EQ(std::count(links.begin(), links.end(), to), 1) << name << " " << i << " -> " << to;
                const std::vector<int>& back = map->Item(to).LinkedPointIndexes;
                EXPECT_NE(std::find(back.begin(), back.end(), i), back.end()) << name << " " << to << " -> " << i;
            }
        }
    }
    // Crossings: 4 links inside the grid, 3 on its edges, 2 at its corners (a bend). The hero's
    // stage is closed to traffic (10 street segments: the road block's street from the crossing
    // west of the parked car, the parked car's street from the south and the north, the two
    // streets crossing the road block's): 3 crossings lose every link, 4 inner ones become
    // T-junctions and 4 edge ones go straight through.
    int roles[5] = {};
    for (int i = 0; i < lanes->Count(); ++i) ++roles[lanes->Item(i).LinkCount()];
    const int inner = CityBlocks - 1;
    EXPECT_EQ(roles[0], 3);
    EXPECT_EQ(roles[4], inner * inner - 7);
    EXPECT_EQ(roles[3], 4 * inner);
    EXPECT_EQ(roles[2], 4 + 2 * (CityBlocks + 1) * CityBlocks - 10 + 4);
    const auto crossing = [&](int i, int j) -> const RoadMapPoint& { return lanes->Item(i * (CityBlocks + 1) + j); };
    for (const auto& [i, j] : {std::pair{3, 5}, {4, 5}, {5, 5}}) EXPECT_EQ(crossing(i, j).LinkCount(), 0) << i << j;
    EXPECT_EQ(crossing(2, 5).LinkCount(), 3);
    EXPECT_EQ(crossing(6, 5).LinkCount(), 2);
}

TEST_F(CityRoadMaps, LanesRunOnTheStreetsAndMeetEndToEnd) {
    for (int i = 0; i < lanes->Count(); ++i) {
        const RoadMapPoint& from = lanes->Item(i);
        for (int link = 0; link < from.LinkCount(); ++link) {
            const RoadMapPoint& to = lanes->Linked(from, link);
            engine::Vector3 start, end;
            traffic->CalcTargetPoint(*lanes, from, to, 1, start, end);
            const std::string what = std::to_string(i) + " -> " + std::to_string(IndexOf(*lanes, to));
            for (const engine::Vector3& p : {start, end}) {
                EXPECT_FLOAT_EQ(p.y, 0.5f) << what;
                // Half a lane from the centre line of its street (through a closed crossing, of
                // its own), far from the buildings.
                EXPECT_TRUE(std::abs(FromCentreLine(p) - 1.5f) < 1e-3f ||
                            std::abs(FromLine(p, from.Point, to.Point) - 1.5f) < 1e-3f)
                    << what;
                EXPECT_LT(DepthInBlocks(p), -CityStreetWidth / 2 + 2) << what;
            }
            // Into a crossing a lane stops at the kerb line of the crossing street.
            if (to.LinkCount() > 2) {
                EXPECT_NEAR(glm::length(end - to.Point - engine::Vector3{0, 0.5f, 0}),
                            std::hypot(CityStreetWidth / 2, 1.5f), 1e-3f)
                    << what;
            }
            // Inside a street the next segment starts where this one ends.
            if (to.LinkCount() == 2) {
                for (int next = 0; next < 2; ++next) {
                    const RoadMapPoint& after = lanes->Linked(to, next);
                    if (&after == &from) continue;
                    engine::Vector3 nextStart, nextEnd;
                    traffic->CalcTargetPoint(*lanes, to, after, 1, nextStart, nextEnd);
                    EXPECT_LT(glm::length(nextStart - end), 1e-3f) << what;
                }
            }
        }
    }
}

TEST_F(CityRoadMaps, SidewalksRunBetweenTheBuildingsAndTheLanes) {
    for (int i = 0; i < sidewalks->Count(); ++i) {
        const RoadMapPoint& from = sidewalks->Item(i);
        // Clear of the walls by more than the 2 m a spawn needs free.
        EXPECT_NEAR(DepthInBlocks(from.Point), -kCitySidewalkInset, 1e-3f) << i;
        EXPECT_LT(DepthInBlocks(from.Point), -2) << i;
        for (int link = 0; link < from.LinkCount(); ++link) {
            engine::Vector3 start, end;
            traffic->CalcTargetSidewalkPoint(*sidewalks, from, sidewalks->Linked(from, link), 1, start, end);
            for (const engine::Vector3& p : {start, end}) {
                EXPECT_LT(DepthInBlocks(p), -2) << i;
                EXPECT_GT(FromCentreLine(p), 3.0f) << i;  // off both lanes
                EXPECT_EQ(p.y, 0) << i;
            }
        }
    }
}

TEST_F(CityRoadMaps, AWalkerStartingNearTheHeroKeepsWalkingTheSidewalks) {
    const RoadMapPoint* from = traffic->FindClosestPedestrianPoint(kHeroStart);
    ASSERT_NE(from, nullptr);
    EXPECT_LT(glm::length(from->Point - kHeroStart), 20.0f);
    const RoadMapPoint* to = &TrafficManager::BestDestinationPoint(*sidewalks, *from);
    int line = 1;
    for (int step = 0; step < 500; ++step) {
        TrafficManager::GetNextRoute(*sidewalks, from, to, line);
        engine::Vector3 start, end;
        traffic->CalcTargetSidewalkPoint(*sidewalks, *from, *to, line, start, end);
        ASSERT_LT(DepthInBlocks(end), 0) << step;
        ASSERT_EQ(line, 1);
    }
}

}  // namespace
}  // namespace content
