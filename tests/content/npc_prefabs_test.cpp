/*
 * Takes the pedestrian, cop and gang templates from the object pool and checks that each person
 * arrives wired up and can change between the ways of being controlled. PeopleWorld gives every
 * test its own world with the content registered, a pool manager and a factions manager. The
 * parameterised test reads its expected values from a PersonCase and works on a small patch of
 * ground without a sidewalk map. The last test puts the city's sidewalk map into a traffic manager
 * and follows one pedestrian along it. In both, the surroundings are created and stepped once
 * before the person is taken from the pool.
 */
#include "content/prefabs/npc_prefabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "city/combat_ai/smart_humanoid_animation_controller.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/combat_ai/smart_humanoid_weapon_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/dummy_npc_sensor.h"
#include "city/npc/humanoid_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/pedestrian_humanoid_controller.h"
#include "city/npc/specific_npc_links.h"
#include "city/npc/talking_object.h"
#include "city/traffic/traffic_manager.h"
#include "combat/weapons/weapon.h"
#include "content/content.h"
#include "content/scenes/city_road_maps.h"
#include "core/pools/pool_manager.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "player/movement/character_water_sensor.h"

namespace content {
namespace {

using game::city::NPCControllerType;

// Expected values for one template. The name does double duty: it is the prefab asked of the pool
// and the suffix of the test's name, so it has to be unique among the cases and hold only letters,
// digits and underscores.
struct PersonCase {
    const char* name;
    game::city::Faction faction;
    game::city::ActionType temper;
    const char* ragdoll;
    const char* weaponInHand;  // when made to fight; none for the unarmed
};

// The shipped content with the pools and the factions the city's people need.
struct PeopleWorld {
    // Static, because the initialiser of world calls it while the PeopleWorld is still being
    // built.
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = DataDirectory();
        return options;
    }
    // Members are initialised before this body runs, so the world already stands when the content
    // is registered and the two manager objects are created.
    PeopleWorld() {
        Register(world);
        pools = &engine::GameObject::Create("Pools").AddComponent<game::core::PoolManager>();
        engine::GameObject::Create("Factions").AddComponent<game::city::FactionsManager>();
    }

    // The pools pointer below leads to a component on an object of this world and owns nothing, so
    // it may be used only as long as the PeopleWorld lives.
    engine::World world{Options()};
    game::core::PoolManager* pools = nullptr;
};

// Holds no state of its own: each test body builds a PeopleWorld, so every case starts with a new
// world and pool manager.
class NpcPrefabsTest : public ::testing::TestWithParam<PersonCase> {};

// One person goes through the controllers in a fixed order: pedestrian as spawned, then simple,
// then smart, then pedestrian again. Later checks build on the earlier switches, so the order
// matters.
TEST_P(NpcPrefabsTest, APersonWalksTheSidewalksAndSwitchesToEveryController) {
    const PersonCase& c = GetParam();
    PeopleWorld people;
    engine::World& world = people.world;
    game::core::PoolManager& pools = *people.pools;
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height at which the
    // person is placed. It reaches 20 to each side, more than the 6 the person is later told to
    // walk.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
    world.Step();

    auto* npc =
        pools.GetFromPool<game::city::HumanoidNPC>(engine::Prefab{c.name}, {0, 0, 0}, engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(npc, nullptr);
    auto* status = npc->StatusNpc.Get();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Faction, c.faction);
    // Compared with the person's own maximum and not with a number, so a change of the health
    // values leaves this check valid.
    EXPECT_FLOAT_EQ(status->Health.Current, status->Health.Max);
    auto* humanoid = dynamic_cast<game::city::HumanoidStatusNPC*>(status);
    ASSERT_NE(humanoid, nullptr);
    EXPECT_EQ(humanoid->Ragdoll.name, c.ragdoll);
    EXPECT_TRUE(humanoid->RagdollWakeUper.IsSet());
    EXPECT_NE(humanoid->WaterSensor.Get(), nullptr);
    // The two links are declared with different sensor types. The cast brings them to the common
    // WaterSensor type, and the comparison then demands one and the same component behind both.
    EXPECT_EQ(npc->WaterSensor.Get(), static_cast<game::player::WaterSensor*>(humanoid->WaterSensor.Get()));
    ASSERT_NE(npc->SpecificNpcLinks.Get(), nullptr);
    EXPECT_EQ(npc->SpecificNpcLinks->SmartActionType, c.temper);
    ASSERT_NE(npc->NPCPhrases.Get(), nullptr);
    EXPECT_EQ(npc->NPCPhrases->Phrases.size(), 4u);
    ASSERT_NE(npc->RootModel.Get(), nullptr);
    // The path is spelled out from the root model, so renaming or moving either bone in the model
    // breaks it.
    EXPECT_NE(npc->RootModel->Find("metarig/hips"), nullptr);

    // Without a sidewalk map the pedestrian stands where it was placed.
    auto* walker = dynamic_cast<game::city::PedestrianHumanoidController*>(npc->CurrentController());
    ASSERT_NE(walker, nullptr);
    EXPECT_NE(walker->ObstacleSensor.Get(), nullptr);
    EXPECT_EQ(walker->CurrentFromPoint(), nullptr);
    world.Step(30);
    EXPECT_FALSE(walker->IsMoving());

    auto* simple =
        dynamic_cast<game::city::SimpleHumanoidController*>(npc->ChangeController(NPCControllerType::Simple));
    ASSERT_NE(simple, nullptr);
    // A cast to SimpleHumanoidController also accepts types derived from it. This second cast
    // rules out that the pedestrian controller was handed back in place of the plain one.
    EXPECT_EQ(dynamic_cast<game::city::PedestrianHumanoidController*>(simple), nullptr);
    EXPECT_NE(simple->ObstacleSensor.Get(), nullptr);
    // Its own body, sensors and the ground do not block its obstacle trigger; the walk
    // animation carries it toward the point.
    simple->SetMovePoint({0, 0, 6});
    // The point lies 6 ahead along z. After 60 frames the person must have covered more than 0.5
    // of that and still be on the way, which shows both that it set off and that it did not stop
    // early.
    world.Step(60);
    EXPECT_TRUE(simple->ObstacleSensor->CanMove());
    EXPECT_TRUE(simple->IsMoving());
    EXPECT_GT(npc->GetTransform().Position().z, 0.5f);
    auto* smart = dynamic_cast<game::city::SmartHumanoidController*>(npc->ChangeController(NPCControllerType::Smart));
    ASSERT_NE(smart, nullptr);
    // The fight drives the body's own animation driver, plans on the navigation mesh and takes the
    // person's weapons in hand.
    EXPECT_EQ(smart->AnimationController.Get(), npc->GetComponent<game::city::SmartHumanoidAnimationController>());
    ASSERT_NE(smart->NavigationAgent.Get(), nullptr);
    EXPECT_TRUE(smart->NavigationAgent->IsActiveAndEnabled());
    ASSERT_NE(smart->WeaponController.Get(), nullptr);
    // Read without a step after the switch, so the weapon has to be in hand as soon as
    // ChangeController returns.
    const game::combat::Weapon* inHand = smart->WeaponController->CurrentWeapon();
    if (c.weaponInHand == nullptr) {
        EXPECT_EQ(inHand, nullptr);
    } else {
        ASSERT_NE(inHand, nullptr);
        EXPECT_EQ(inHand->GetGameObject().Name(), c.weaponInHand);
    }
    // Lets the smart controller run for 30 frames before control goes back. The smart pointer is
    // still read after the switch, so the controller has to outlive its turn, with its navigation
    // agent switched off.
    world.Step(30);
    npc->ChangeController(NPCControllerType::Pedestrian);
    EXPECT_FALSE(smart->NavigationAgent->IsActiveAndEnabled());
}

// The lambda turns the prefab name into the test's suffix, so a failure names the person and not
// an index.
INSTANTIATE_TEST_SUITE_P(People, NpcPrefabsTest,
                         ::testing::Values(PersonCase{kPedestrianTemplate, game::city::Faction::Civilian,
                                                      game::city::ActionType::Coward, "PedestrianRagdoll", nullptr},
                                           PersonCase{kCopTemplate, game::city::Faction::Police,
                                                      game::city::ActionType::Agressive, "CopRagdoll", "NpcPistol"},
                                           PersonCase{kGangTemplate, game::city::Faction::Gang,
                                                      game::city::ActionType::Agressive, "GangRagdoll", "NpcKnife"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NpcPrefabsTest, APedestrianWalksTheCitysSidewalksFromPointToPoint) {
    PeopleWorld people;
    engine::World& world = people.world;
    game::core::PoolManager& pools = *people.pools;
    const auto sidewalks = CitySidewalkMap(world);
    const engine::Vector3 start = sidewalks->Item(0).Point;
    engine::GameObject& viewer = engine::GameObject::Create("Main Camera");
    viewer.SetTag("MainCamera");
    viewer.AddComponent<engine::Camera>();
    viewer.GetTransform().SetPosition(start);
    engine::GameObject::Create("Sectors").AddComponent<game::core::SectorManager>();
    // The traffic manager gets the same map object that the test holds. That is why the points the
    // walker reports can be compared by address with those of sidewalks below.
    engine::GameObject::Create("Traffic").AddComponentWith<game::city::TrafficManager>(
        [&](game::city::TrafficManager& t) { t.m_RoadMapPedestrian = sidewalks; });
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    // Centred under the start point with its top at y = 0, reaching 100 to each side, so the walk
    // has ground below it well beyond the first few points.
    ground.GetTransform().SetPosition({start.x, -0.5f, start.z});
    ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
    world.Step();

    auto* npc = pools.GetFromPool<game::city::HumanoidNPC>(engine::Prefab{kPedestrianTemplate}, start,
                                                           engine::Quaternion(1, 0, 0, 0));
    auto* walker = dynamic_cast<game::city::PedestrianHumanoidController*>(npc->CurrentController());
    ASSERT_NE(walker, nullptr);
    ASSERT_EQ(walker->CurrentFromPoint(), &sidewalks->Item(0));
    // The route so far, beginning with the start point. A point is added only when it differs from
    // the last one, so frames spent between points add nothing: points A, A, B, B, C seen frame by
    // frame are stored as A, B, C.
    std::vector<const game::city::RoadMapPoint*> passed{walker->CurrentFromPoint()};
    for (int frame = 0; frame < 60 * 40; ++frame) {
        world.Step();
        if (walker->CurrentFromPoint() != passed.back()) passed.push_back(walker->CurrentFromPoint());
    }
    // Four entries are the start and at least three further points, reached within 2400 frames.
    EXPECT_GE(passed.size(), 4u) << "it reached point after point";
    // Each step of its route follows a link of the map.
    for (size_t i = 1; i < passed.size(); ++i) {
        // Links are indexes into the map, so each is turned into its point and compared by address
        // with the next point passed. For a route A, B, C this asks whether A links to B and then
        // whether B links to C.
        const auto& links = passed[i - 1]->LinkedPointIndexes;
        const bool linked =
            std::any_of(links.begin(), links.end(), [&](int index) { return &sidewalks->Item(index) == passed[i]; });
        EXPECT_TRUE(linked) << "step " << i;
    }
    // After the whole walk the person must still be out of the pool, not handed back along the
    // way.
    EXPECT_TRUE(pools.IsTaken(&npc->GetGameObject()));
}

}  // namespace
}  // namespace content
