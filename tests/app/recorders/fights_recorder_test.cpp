#include "app/recorders/fights_recorder.h"

#include <gtest/gtest.h>

#include "city/traffic/traffic_manager.h"
#include "content/prefabs/police_prefabs.h"
#include "core/pools/pool_manager.h"
#include "engine/json/fields.h"
#include "tests/city/npc_street.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/drivers/autopilot.h"

namespace app {
namespace {

using game::city::Faction;
using game::city::HumanoidStatusNPC;

// The street's walkers with the traffic director, followed by the fights' recorder as a session
// follows it, frame after frame.
struct FightsStreet : game::city::testing::Street {
    FightsRecorder fights;
    RecorderContext context{world, log, 0, {}};

    FightsStreet() { engine::GameObject::Create("Traffic").AddComponent<game::city::TrafficManager>(); }

    HumanoidStatusNPC& Walker(Faction faction, engine::Vector3 at) {
        HumanoidStatusNPC& status = StatusOf(Street::Walker(at));
        status.Faction = faction;
        return status;
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            ++context.frames;
            fights.AfterFrame(context);
        }
    }
    int GangDown() const {
        engine::Json summary = engine::Json::object();
        fights.Write(context, summary);
        return summary["fights"]["gangDown"].get<int>();
    }
};

// Gang members down: each gang member's death counts once, whoever dealt it; other factions'
// deaths do not count.
TEST(FightsRecorder, EachGangMembersDeathCountsOnce) {
    FightsStreet s;
    HumanoidStatusNPC& gang = s.Walker(Faction::Gang, {0, 0, 0});
    HumanoidStatusNPC& civilian = s.Walker(Faction::Civilian, {5, 0, 0});
    s.Frames(20);
    gang.Die(&s.Attacker(Faction::Police));
    civilian.Die();
    s.Frames(20);
    gang.Die();
    s.Frames(20);
    EXPECT_EQ(s.GangDown(), 1);
}

// A gang member knocked over, who dies lying there as a ragdoll, is down too.
TEST(FightsRecorder, AGangMemberWhoDiesAsARagdollIsDown) {
    FightsStreet s;
    HumanoidStatusNPC& gang = s.Walker(Faction::Gang, {0, 0, 0});
    s.Frames(20);
    gang.ReplaceOnRagdoll(true);
    ASSERT_TRUE(gang.currentRagdoll);
    EXPECT_FALSE(gang.GetGameObject().ActiveInHierarchy());
    s.Frames(20);
    gang.Die(&s.Attacker(Faction::Police));
    s.Frames(20);
    EXPECT_TRUE(gang.IsDead());
    EXPECT_EQ(s.GangDown(), 1);
}

// Cars of the traffic on the hero's test ground, with police drivers from the pools put in and
// taken out as the traffic director does it (a direct child of the car, back to the pool).
struct PoliceStreet : game::vehicles::testing::CarWorld {
    engine::LogCapture log;
    FightsRecorder fights;
    RecorderContext context{world, log, 0, {}};
    game::city::TrafficManager* traffic = nullptr;

    PoliceStreet() {
        content::RegisterPolicePrefabs(world);
        traffic = &engine::GameObject::Create("Traffic").AddComponent<game::city::TrafficManager>();
        traffic->SetEnabled(false);  // the test lists the cars itself
    }
    game::vehicles::DrivableVehicle& Listed(engine::Vector3 at) {
        game::vehicles::DrivableVehicle* car = Car(at);
        traffic->spawnedVehicle.emplace_back(car);
        return *car;
    }
    game::vehicles::Autopilot& Pilot() {
        return *game::core::PoolManager::Instance()->GetFromPool<game::vehicles::Autopilot>(
            engine::Prefab{content::kPoliceAutopilotTemplate});
    }
    static void PutIn(game::vehicles::Autopilot& pilot, game::vehicles::DrivableVehicle& car) {
        pilot.GetTransform().SetParent(&car.GetTransform(), true);
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            ++context.frames;
            fights.AfterFrame(context);
        }
    }
    int Stops() const {
        engine::Json summary = engine::Json::object();
        fights.Write(context, summary);
        return summary["fights"]["policeStops"].get<int>();
    }
};

// The driver followed is the one in the car now: a car whose driver is swapped for another in
// one frame, and a car that gets its first driver after it was seen without one.
TEST(FightsRecorder, FollowsTheDriverInTheCarNow) {
    PoliceStreet s;
    game::vehicles::DrivableVehicle& first = s.Listed({0, 0, 20});
    game::vehicles::DrivableVehicle& second = s.Listed({10, 0, 20});
    game::vehicles::Autopilot& a = s.Pilot();
    game::vehicles::Autopilot& b = s.Pilot();
    game::vehicles::Autopilot& c = s.Pilot();
    ASSERT_TRUE(&a != &b && &b != &c && &a != &c);
    s.PutIn(a, first);
    s.Frames(5);
    a.DriverExit = true;
    s.Frames(5);
    EXPECT_EQ(s.Stops(), 1);

    game::core::PoolManager::Instance()->ReturnToPool(&a);
    s.PutIn(b, first);
    b.DriverExit = true;
    s.Frames(5);
    EXPECT_EQ(s.Stops(), 2);

    c.DriverExit = true;
    s.PutIn(c, second);
    s.Frames(5);
    EXPECT_EQ(s.Stops(), 3);
}

}  // namespace
}  // namespace app
