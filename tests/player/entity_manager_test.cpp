/*
 * Runs the EntityManager registry against live NPCs, pooled objects, a vehicle, a ragdoll and a
 * player, all inside one engine world per test. Bodies enter the registry through Initialization
 * and leave it through Die, destruction or the pool, and the tests then query the registry or
 * listen to its kill and death events. Alarm tests count calls to OnStatusAlarm by NPC name, with
 * positions, factions and tempers chosen so that each count points to a particular rule. Timed
 * rules are checked by stepping the world a known number of frames.
 */
#include "player/world/entity_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/base_status_npc.h"
#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "city/npc/specific_npc_links.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/level_manager.h"
#include "player/progress/player_info_manager.h"
#include "vehicles/body/vehicle_status.h"

namespace game::player {
namespace {

using city::Faction;

const engine::Vector3 kZero(0);

// An NPC status that counts the alarms reaching it instead of starting a fight.
class AlarmCounter : public city::BaseStatusNPC {
public:
    using BaseStatusNPC::BaseStatusNPC;
    // Does not call the base handler, so an alarm only adds to a count and cannot change the NPC's
    // later behaviour. The guard covers a counter whose callback has not been set.
    void OnStatusAlarm(HitEntity*) override {
        if (alarmed) alarmed();
    }
    std::function<void()> alarmed;
};

// Shared world for the registry tests. GoogleTest constructs a new fixture for each test, so alarm
// counts start empty every time.
class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() {
        factions = &engine::GameObject::Create("Factions").AddComponent<city::FactionsManager>();
        // These two entries decide who counts as a friend below. The player's value of 10 with
        // civilians makes a civilian kill pay nothing, and the friendly civilian-police pair makes
        // police answer when a civilian is the victim.
        factions->m_RelationManager = std::make_shared<city::RelationManager>(
            std::vector<city::PlayerRelations>{{Faction::Civilian, 10}},
            std::vector<city::NpcRelations>{{Faction::Civilian, Faction::Police, city::Relations::Friendly}});
        engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>();
        levels = &engine::GameObject::Create("Levels").AddComponent<LevelManager>();
        body = &engine::GameObject::Create("Player").AddComponent<Player>();
        body->Faction = Faction::Player;
        body->InitStats();
        body->Initialization(true, true);
        engine::GameObject::Create("Players").AddComponentWith<PlayerManager>(
            [this](PlayerManager& m) { m.Player = body; });
        world.prefabs.Register("Pedestrian", []() -> engine::GameObject& {
            auto& g = engine::GameObject::Create("Pedestrian");
            // No controllers: the body keeps none when the pool hands it out.
            auto& npc = g.AddComponentWith<city::BaseNPC>(
                [](city::BaseNPC& n) { n.QuietControllerType = city::NPCControllerType::None; });
            g.AddComponentWith<city::BaseStatusNPC>([&](city::BaseStatusNPC& s) { s.BaseNPC = &npc; });
            return g;
        });
        // The status sits on a child, not on the root, so returning a car to the pool must get
        // from the registered status to the object that was drawn from the pool.
        world.prefabs.Register("Car", []() -> engine::GameObject& {
            auto& root = engine::GameObject::Create("Car");
            auto& status = engine::GameObject::Create("Status");
            status.GetTransform().SetParent(&root.GetTransform(), false);
            status.AddComponent<vehicles::VehicleStatus>();
            return root;
        });
        pools = &engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
    }

    // A registered NPC of the faction at the position, its alarms counted under its name.
    city::BaseStatusNPC& Npc(const std::string& name, Faction faction, engine::Vector3 pos,
                             city::ActionType temper = city::ActionType::Neutral) {
        auto& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(pos);
        auto& npc = object.AddComponent<city::BaseNPC>();
        auto& links = object.AddComponent<city::SpecificNPCLinks>();
        links.SmartActionType = temper;
        npc.SpecificNpcLinks = &links;
        auto& status = object.AddComponentWith<AlarmCounter>([&](AlarmCounter& s) {
            s.BaseNPC = &npc;
            // The name is captured by value because the callback outlives this call. Indexing the
            // map creates a zero entry on first use, so reading the count of an NPC that was never
            // alarmed also works.
            s.alarmed = [this, name] { ++alarms[name]; };
        });
        status.Faction = faction;
        // Comes last, once the position, links and faction are in place. It is also the call that
        // registers a body again after its death.
        status.Initialization(true, true);
        return status;
    }
    city::BaseStatusNPC& PooledNpc(engine::Vector3 pos) {
        // Initialization runs on every draw, so a reused body is set up just like a new one. These
        // NPCs carry a plain status and add nothing to the alarm counts.
        auto* status =
            pools->GetFromPool<city::BaseStatusNPC>(engine::Prefab{"Pedestrian"}, pos, engine::Quaternion(1, 0, 0, 0));
        status->Initialization(true, true);
        return *status;
    }
    // The argument is in frames, 60 to a second of game time: 114 frames make 1.9 s.
    void RunSeconds(int frames) { world.Step(frames); }

    // Declared first so that the world exists before the registry reference below is resolved, and
    // is destroyed after the other members. The raw pointers in between own nothing and go stale
    // once a test destroys their object.
    engine::World world;
    city::FactionsManager* factions = nullptr;
    LevelManager* levels = nullptr;
    Player* body = nullptr;
    core::PoolManager* pools = nullptr;
    std::map<std::string, int> alarms;
    EntityManager& registry = EntityManager::Instance();
};

TEST_F(RegistryTest, KillsMoveToTheKilledSetUntilTheyRegisterAgain) {
    auto& npc = Npc("Gangster", Faction::Gang, kZero);
    EXPECT_TRUE(registry.IsRegistered(&npc));
    npc.Die();
    EXPECT_FALSE(registry.IsRegistered(&npc));
    EXPECT_TRUE(registry.EntityWasKilled(&npc));
    npc.Initialization(true, true);
    EXPECT_FALSE(registry.EntityWasKilled(&npc));
    EXPECT_TRUE(registry.IsRegistered(&npc));
}

TEST_F(RegistryTest, PlayerKillsPayExperienceUnlessTheVictimIsAFriend) {
    std::vector<HitEntity*> kills;
    auto joined = registry.PlayerKillEvent.Join([&](HitEntity* e) { kills.push_back(e); });
    auto& gangster = Npc("Gangster", Faction::Gang, kZero);
    // The fraction must go before the bonus is applied: 100.9 becomes 100 and then 200, while
    // doubling first would give 201.8.
    gangster.ExperienceForAKill = 100.9f;
    gangster.Die(body);
    EXPECT_EQ(PlayerInfoManager::Experience(), 200);  // 100, doubled by the VIP bonus at level 5
    auto& civilian = Npc("Civilian", Faction::Civilian, kZero);
    civilian.Die(body);
    EXPECT_EQ(PlayerInfoManager::Experience(), 200);
    auto& other = Npc("Other", Faction::Gang, kZero);
    other.Die(&gangster);
    // The civilian is listed although the kill paid nothing: the event follows the killer, while
    // the payment also depends on the victim's faction. The body killed by the gangster is absent
    // from the list but still recorded as killed.
    EXPECT_EQ(kills, (std::vector<HitEntity*>{&gangster, &civilian}));
    EXPECT_TRUE(registry.EntityWasKilled(&other));
}

// Every death is told once, whoever dealt it; a body killed again after it registered anew is
// told again.
TEST_F(RegistryTest, EveryDeathIsToldOnceWhoeverDealtIt) {
    std::vector<HitEntity*> deaths;
    auto joined = registry.DeathEvent.Join([&](HitEntity* e) {
        // Checked inside the handler, so the move to the killed set has to happen before listeners
        // are told.
        EXPECT_TRUE(registry.EntityWasKilled(e));
        deaths.push_back(e);
    });
    auto& gangster = Npc("Gangster", Faction::Gang, kZero);
    auto& civilian = Npc("Civilian", Faction::Civilian, kZero);
    auto& other = Npc("Other", Faction::Gang, kZero);
    gangster.Die(body);
    civilian.Die(&gangster);
    other.Die();
    // A second death without registering in between adds no entry, so the list below still has
    // three.
    gangster.Die(body);
    EXPECT_EQ(deaths, (std::vector<HitEntity*>{&gangster, &civilian, &other}));
    other.Initialization(true, true);
    other.Die();
    EXPECT_EQ(deaths.size(), 4u);
    EXPECT_EQ(deaths.back(), &other);
}

TEST_F(RegistryTest, APlayerKillWithoutFactionsCountsAsNeutralAndTheDeathCompletes) {
    std::vector<HitEntity*> kills;
    auto joined = registry.PlayerKillEvent.Join([&](HitEntity* e) { kills.push_back(e); });
    auto& gangster = Npc("Gangster", Faction::Gang, kZero);
    int died = 0;
    auto diedJoined = gangster.DiedEvent.Join([&] { ++died; });
    // The fixture's factions pointer dangles from here on and must not be used again in this test.
    engine::DestroyImmediate(&factions->GetGameObject());
    // Opened after the manager is gone and before the kill, so the count of exactly one covers the
    // warnings of this death alone.
    engine::LogCapture log;
    gangster.ExperienceForAKill = 100;
    EXPECT_NO_THROW(gangster.Die(body));
    const auto warned = std::count_if(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& e) {
        return e.level == engine::LogLevel::Warning && e.message.find("no factions manager") != std::string::npos;
    });
    EXPECT_EQ(warned, 1);
    EXPECT_EQ(PlayerInfoManager::Experience(), 200);  // paid as for a neutral victim
    EXPECT_EQ(kills, (std::vector<HitEntity*>{&gangster}));
    // The victim's own event and the move between the registry's sets must still happen, so the
    // missing manager may not cut the death short.
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(registry.IsRegistered(&gangster));
    EXPECT_TRUE(registry.EntityWasKilled(&gangster));
    EXPECT_EQ(registry.KilledCount(), 1u);
}

TEST_F(RegistryTest, PlayerIsTheFirstLocalHumanStillThere) {
    EXPECT_EQ(registry.Player(), body);
    body->SetRemote(true);
    EXPECT_EQ(registry.Player(), nullptr);
    body->SetRemote(false);
    // A destroyed player has to read as null here, not as a leftover pointer.
    engine::DestroyImmediate(&body->GetGameObject());
    EXPECT_EQ(registry.Player(), nullptr);
}

TEST_F(RegistryTest, OverallAlarmIsThrottledPerDisturber) {
    Npc("Coward", Faction::Civilian, engine::Vector3(5, 0, 0), city::ActionType::Coward);
    // Neither a coward nor police, and with no victim there is no friendship to act on, so no rule
    // reaches this NPC.
    Npc("Brave", Faction::Gang, engine::Vector3(5, 0, 0));
    registry.OverallAlarm(body, nullptr, kZero, 20);
    EXPECT_EQ(alarms["Coward"], 1);
    EXPECT_EQ(alarms["Brave"], 0);
    RunSeconds(114);  // 1.9 s
    registry.OverallAlarm(body, nullptr, kZero, 20);
    EXPECT_EQ(alarms["Coward"], 1);
    // The refused attempt at 1.9 s must not restart the wait. If it did, this one would come only
    // 0.2 s later and be refused too.
    RunSeconds(12);  // 2.1 s after the first
    registry.OverallAlarm(body, nullptr, kZero, 20);
    EXPECT_EQ(alarms["Coward"], 2);
    // Without a disturber no alarm goes out, so the count stays at 2.
    registry.OverallAlarm(nullptr, nullptr, kZero, 20);
    EXPECT_EQ(alarms["Coward"], 2);
}

TEST_F(RegistryTest, TheFirstOverallAlarmPassesAtAnyTime) {
    Npc("Coward", Faction::Civilian, engine::Vector3(5, 0, 0), city::ActionType::Coward);
    // Below 1 s of game time, now - 2 + 2 rounds above now in single precision.
    int frame = 0;
    int expected = 0;
    for (int at : {6, 57, 300}) {  // frames: 0.1 s, 0.95 s, 5 s
        // The list holds absolute frames, so only the difference is stepped: 6, then 51, then 243.
        RunSeconds(at - frame);
        frame = at;
        // Throttling is kept per disturber, so each round needs one that has never raised an
        // alarm. Reusing the first would test the waiting time instead.
        auto& disturber = Npc("Disturber" + std::to_string(at), Faction::Gang, engine::Vector3(1, 0, 0));
        registry.OverallAlarm(&disturber, nullptr, kZero, 20);
        ++expected;
        EXPECT_EQ(alarms["Coward"], expected) << engine::Time::ScaledTime();
    }
}

TEST_F(RegistryTest, AlarmRulesForPoliceCowardsAndTheVictimsFriends) {
    // Being both a coward and a civilian, the victim would be counted twice if friendship with its
    // own faction applied to it.
    auto& victim = Npc("Victim", Faction::Civilian, engine::Vector3(1, 0, 0), city::ActionType::Coward);
    Npc("Cop", Faction::Police, engine::Vector3(2, 0, 0));
    Npc("CowardlyCop", Faction::Police, engine::Vector3(2, 0, 0), city::ActionType::Coward);
    Npc("Neighbour", Faction::Civilian, engine::Vector3(3, 0, 0));
    Npc("Gangster", Faction::Gang, engine::Vector3(3, 0, 0));
    Npc("FarCoward", Faction::Civilian, engine::Vector3(30, 0, 0), city::ActionType::Coward);
    // A coward within range, so its count of zero can only come from being the source of the
    // alarm.
    auto& disturber = Npc("Disturber", Faction::Gang, engine::Vector3(1, 0, 0), city::ActionType::Coward);
    registry.OverallAlarm(&disturber, &victim, kZero, 20);
    EXPECT_EQ(alarms["Victim"], 1);       // a coward, never by friendship with itself
    EXPECT_EQ(alarms["Cop"], 2);          // police, and a friend of civilians
    EXPECT_EQ(alarms["CowardlyCop"], 2);  // one of the two rules, then the other
    EXPECT_EQ(alarms["Neighbour"], 1);    // a friend of the victim
    EXPECT_EQ(alarms["Gangster"], 0);
    EXPECT_EQ(alarms["FarCoward"], 0);
    EXPECT_EQ(alarms["Disturber"], 0);
}

TEST_F(RegistryTest, APooledDisturberAlarmsAtOnceAfterItsReturn) {
    Npc("Coward", Faction::Civilian, kZero, city::ActionType::Coward);
    city::BaseStatusNPC& disturber = PooledNpc(engine::Vector3(1, 0, 0));
    disturber.Faction = Faction::Gang;
    registry.OverallAlarm(&disturber, nullptr, kZero, 20);
    ASSERT_TRUE(pools->ReturnToPool(&disturber));
    // No time passes between the two alarms, so the second gets through only if the return to the
    // pool cleared the throttle. The address check below proves that the same body came back,
    // since a different one would pass without testing anything.
    city::BaseStatusNPC& again = PooledNpc(engine::Vector3(1, 0, 0));
    ASSERT_EQ(&again, &disturber);
    registry.OverallAlarm(&again, nullptr, kZero, 20);
    EXPECT_EQ(alarms["Coward"], 2);
}

TEST_F(RegistryTest, SingleAlarmReachesOnlyNpcs) {
    auto& npc = Npc("Npc", Faction::Gang, kZero);
    // Only this first call has both a disturber and an NPC to alarm. The next one targets the
    // player and the last has no disturber, hence a total of one.
    registry.SingleAlarm(body, &npc);
    registry.SingleAlarm(&npc, body);
    registry.SingleAlarm(nullptr, &npc);
    EXPECT_EQ(alarms["Npc"], 1);
}

TEST_F(RegistryTest, ClosestNpcsAndTheNearestEntity) {
    // Each NPC tests one condition: a distance equal to the radius counts, 10.01 does not, and the
    // player's faction, inactive objects and destroyed ones are left out even when close.
    Npc("AtRadius", Faction::Gang, engine::Vector3(10, 0, 0));
    Npc("Beyond", Faction::Gang, engine::Vector3(10.01f, 0, 0));
    Npc("Ally", Faction::Player, engine::Vector3(1, 0, 0));
    auto& hidden = Npc("Hidden", Faction::Gang, engine::Vector3(1, 0, 0));
    hidden.GetGameObject().SetActive(false);
    auto& gone = Npc("Gone", Faction::Gang, engine::Vector3(2, 0, 0));
    engine::DestroyImmediate(&gone.GetGameObject());
    std::vector<std::string> names;
    for (auto* npc : registry.FindAllClosestNPCs(kZero, 10, true)) names.push_back(npc->GetGameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"AtRadius"}));

    body->GetTransform().SetPosition(engine::Vector3(0, 0, 3));
    EXPECT_EQ(registry.Find(kZero, 0, ""), nullptr);
    EXPECT_EQ(registry.Find(kZero, 5, "")->GetGameObject().Name(), "Ally");
    body->GetGameObject().SetTag("Player");
    // The tag names what to skip. The player stands exactly at this point, yet the result is Ally,
    // about 3.16 away. Skipping "Untagged" next rules out the NPCs and leaves the player, 3 from
    // the origin.
    EXPECT_EQ(registry.Find(engine::Vector3(0, 0, 3), 5, "Player")->GetGameObject().Name(), "Ally");
    EXPECT_EQ(registry.Find(kZero, 10, "Untagged")->GetGameObject().Name(), "Player");
}

TEST_F(RegistryTest, ClearingAroundThePlayerReturnsEnemiesAndLaterRagdolls) {
    // With a radius of 160 the edge is included: 50 and 160 go back to the pool, 161 stays.
    city::BaseStatusNPC& near = PooledNpc(engine::Vector3(50, 0, 0));
    city::BaseStatusNPC& atEdge = PooledNpc(engine::Vector3(160, 0, 0));
    city::BaseStatusNPC& far = PooledNpc(engine::Vector3(161, 0, 0));
    engine::GameObject& car =
        pools->GetFromPool(engine::Prefab{"Car"}, engine::Vector3(20, 0, 0), engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(car.GetComponentInChildren<vehicles::VehicleStatus>(), nullptr);
    EXPECT_TRUE(registry.IsRegistered(car.GetComponentInChildren<vehicles::VehicleStatus>()));

    auto& fallen = engine::GameObject::Create("Fallen");
    HitEntity& fallenBody = fallen.AddComponent<HitEntity>();
    fallenBody.Health.Setup(30, 100);
    int fallenDeaths = 0;
    engine::Subscription fallenJoin = fallenBody.DiedEvent.Join([&] { ++fallenDeaths; });
    auto& ragdollObject = engine::GameObject::Create("Ragdoll");
    ragdollObject.GetTransform().SetPosition(engine::Vector3(10, 0, 0));
    auto& ragdoll = ragdollObject.AddComponent<city::RagdollStatus>();
    auto& wakeUp = ragdollObject.AddComponent<city::RagdollWakeUper>();
    // Ties the ragdoll to the fallen body, whose death is counted above to show what becomes of it
    // when the ragdoll is cleared.
    wakeUp.Init(fallen, 100, 30, Defence{}, Faction::Civilian);
    EXPECT_TRUE(registry.IsLivingRagdoll(&ragdoll));

    registry.ReturnToPoolAllEnemiesAroundPoint(kZero, 160);
    EXPECT_FALSE(near.GetGameObject().ActiveSelf());
    EXPECT_FALSE(atEdge.GetGameObject().ActiveSelf());
    EXPECT_TRUE(far.GetGameObject().ActiveSelf());
    EXPECT_FALSE(car.ActiveSelf());
    // The player is spared by the clearing.
    EXPECT_TRUE(body->GetGameObject().ActiveSelf());
    EXPECT_TRUE(registry.IsLivingRagdoll(&ragdoll));
    // Ragdolls go with a delay: still living 6 frames (0.1 s) after the call, gone by 18 frames
    // (0.3 s). By then the body behind the ragdoll must have died exactly once.
    RunSeconds(6);
    EXPECT_TRUE(registry.IsLivingRagdoll(&ragdoll));
    RunSeconds(12);
    EXPECT_FALSE(registry.IsLivingRagdoll(&ragdoll));
    EXPECT_EQ(fallenDeaths, 1);
}

}  // namespace
}  // namespace game::player
