#include "content/scenes/street_people.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/pedestrian_humanoid_controller.h"
#include "city/traffic/road_map.h"
#include "city/traffic/traffic_manager.h"
#include "content/content.h"
#include "content/scenes/city_road_maps.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"

namespace content {
namespace {

using game::city::NPCControllerType;

// The shipped content with the pools, the factions and a traffic director on `sidewalks` (the
// city's when null).
struct StreetWorld {
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = DataDirectory();
        return options;
    }
    explicit StreetWorld(std::shared_ptr<const game::city::RoadMap> sidewalks) {
        Register(world);
        pools = &engine::GameObject::Create("Pools").AddComponent<game::core::PoolManager>();
        engine::GameObject::Create("Factions").AddComponent<game::city::FactionsManager>();
        traffic = &engine::GameObject::Create("Traffic").AddComponentWith<game::city::TrafficManager>(
            [&](game::city::TrafficManager& t) {
                t.m_RoadMapPedestrian = sidewalks ? std::move(sidewalks) : CitySidewalkMap(world);
            });
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 100});
        ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        world.Step();
    }

    engine::World world{Options()};
    game::core::PoolManager* pools = nullptr;
    game::city::TrafficManager* traffic = nullptr;
};

// Every spot of the street gets a walker on its nearest sidewalk point, heading for a point that
// one links to on line 1, counted in the traffic's slots until it goes back to its pool.
TEST(StreetPeopleTest, EachSpotPutsAWalkerOnALinkedSidewalkPointCountedInTheSlots) {
    StreetWorld street(nullptr);
    game::city::TrafficManager& traffic = *street.traffic;
    const game::city::RoadMap& map = *traffic.m_RoadMapPedestrian;
    std::vector<game::city::BaseNPC*> placed;
    for (const engine::Vector3& spot : kStreetPedestrianSpots) {
        game::city::BaseNPC* npc = PlacePedestrian(traffic, spot);
        ASSERT_NE(npc, nullptr);
        placed.push_back(npc);
        const game::city::RoadMapPoint* point = traffic.FindClosestPedestrianPointFullSearch(spot);
        ASSERT_NE(point, nullptr);
        // Near its spot: on the pavement of the street it names, not across a block.
        EXPECT_LT(engine::Distance(point->Point, spot), 10.0f);
        EXPECT_EQ(npc->QuietControllerType, NPCControllerType::Pedestrian);
        ASSERT_EQ(npc->CurrentControllerType(), NPCControllerType::Pedestrian);
        auto* walker = dynamic_cast<game::city::PedestrianHumanoidController*>(npc->CurrentController());
        ASSERT_NE(walker, nullptr);
        EXPECT_EQ(walker->CurrentFromPoint(), point);
        EXPECT_EQ(walker->CurrentLine(), 1);
        const auto& links = point->LinkedPointIndexes;
        EXPECT_TRUE(std::any_of(links.begin(), links.end(),
                                [&](int i) { return &map.Item(static_cast<size_t>(i)) == walker->CurrentToPoint(); }));
    }
    EXPECT_EQ(traffic.currentPedestrianCount, static_cast<int>(kStreetPedestrianSpots.size()));
    street.world.Step(120);
    for (game::city::BaseNPC* npc : placed) EXPECT_TRUE(npc->GetGameObject().ActiveInHierarchy());
    street.pools->ReturnToPool(&placed.front()->GetGameObject());
    EXPECT_EQ(traffic.currentPedestrianCount, static_cast<int>(kStreetPedestrianSpots.size()) - 1);
}

// A sidewalk point nothing leaves from has no walk to start: nobody is placed, with a log line,
// and no slot is taken.
TEST(StreetPeopleTest, AnUnlinkedSidewalkPointPlacesNobody) {
    game::city::RoadMapPoint lone;
    lone.Point = {5, 0, 76};
    StreetWorld street(std::make_shared<const game::city::RoadMap>(std::vector<game::city::RoadMapPoint>{lone}));
    engine::LogCapture log;
    EXPECT_EQ(PlacePedestrian(*street.traffic, {5, 0, 76}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(street.traffic->currentPedestrianCount, 0);
}

}  // namespace
}  // namespace content
