/*
 * Tests how factions regard each other and the player, and how crimes, time, saving and loading
 * move the player's standings. The fixture makes a manager over two small tables: standings
 * towards the player as numbers, and relations between pairs of factions. A crime lowers the
 * police and carries the same change to the friends found in the pair table, once for each
 * listing; the cool-down later raises them by the same route. Reading an unknown standing or pair
 * adds it to the table, so checks that count entries depend on what was read before them.
 */
#include "city/factions/factions_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "core/persistence/base_profile.h"
#include "core/pools/pool_manager.h"
#include "core/utilities/game_event.h"
#include "core/utilities/game_event_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "player/body/hit_entity.h"

namespace game::city {
namespace {

// The gang starts at -12, below the hostile limit of -10, so it is the player's enemy without any
// crime.
const std::vector<PlayerRelations> kStandings{{Faction::Police, 0}, {Faction::Gang, -12}};
// Civilians and the military are the police's friends; the military is listed twice.
const std::vector<NpcRelations> kPairs{{Faction::Civilian, Faction::Police, Relations::Friendly},
                                       {Faction::Police, Faction::Military, Relations::Friendly},
                                       {Faction::Military, Faction::Police, Relations::Friendly},
                                       {Faction::Gang, Faction::Police, Relations::Hostile},
                                       {Faction::Police, Faction::Police, Relations::Friendly}};

// Tests that need a fresh clock or other tables make a second world and manager of their own and
// leave the fixture's alone.
class FactionsTest : public ::testing::Test {
protected:
    // Make needs a running world. The world member is built before this body runs, so the call
    // belongs here and not in the initializer of manager.
    FactionsTest() { manager = &Make(kStandings, kPairs); }

    // A manager made with the tables in place when it wakes (as the city scene makes it).
    static FactionsManager& Make(std::vector<PlayerRelations> standings, std::vector<NpcRelations> pairs) {
        // The tables are taken by value and moved in, so the shared constants stay untouched
        // however much a test changes its standings.
        return engine::GameObject::Create("Factions").AddComponentWith<FactionsManager>([&](FactionsManager& m) {
            m.m_RelationManager = std::make_shared<RelationManager>(std::move(standings), std::move(pairs));
        });
    }
    // Not a pure read: a faction without a standing gets one at 0, which raises the count of
    // standings.
    float Value(Faction faction) { return manager->GetPlayerRelationsValue(faction); }
    // Writes the number straight into the table, so no event is raised and no friend changes with
    // it. It also makes the standing if there is none.
    void SetValue(Faction faction, float value) {
        manager->m_RelationManager->GetPlayerRelations(faction).RelationValue = value;
    }
    // The world runs 60 steps a second; rounding keeps a fraction from losing a step, so 19.5
    // seconds are 1170 steps.
    void StepSeconds(float seconds) { world.Step(static_cast<int>(std::lround(seconds * 60))); }
    player::HitEntity& Person(Faction faction) {
        auto& person = engine::GameObject::Create("Person").AddComponent<player::HitEntity>();
        person.Faction = faction;
        return person;
    }

    // Declared before manager and alive for the whole test, so the objects made in it outlast each
    // check.
    engine::World world;
    FactionsManager* manager = nullptr;
};

TEST_F(FactionsTest, HowOneFactionRegardsAnother) {
    struct Case {
        Faction entity, target;
        Relations expected;
    };
    // The pair table is read in both directions: civilian and police are listed once and found
    // from either side. Rows with the player use the standing instead, so the gang's -12 reads as
    // hostile both ways. Two equal factions are friends here without an entry, but NoneFaction is
    // neutral even to itself.
    const Case cases[] = {
        {Faction::NoneFaction, Faction::NoneFaction, Relations::Neutral},
        {Faction::NoneFaction, Faction::Gang, Relations::Neutral},
        {Faction::Player, Faction::NoneFaction, Relations::Neutral},
        {Faction::Gang, Faction::Gang, Relations::Friendly},
        {Faction::Player, Faction::Player, Relations::Friendly},
        {Faction::Player, Faction::Gang, Relations::Hostile},
        {Faction::Gang, Faction::Player, Relations::Hostile},
        {Faction::Police, Faction::Player, Relations::Neutral},
        {Faction::Police, Faction::Civilian, Relations::Friendly},
        {Faction::Civilian, Faction::Police, Relations::Friendly},
        {Faction::Gang, Faction::Police, Relations::Hostile},
        {Faction::Yakuza, Faction::Mafia, Relations::Neutral},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FactionsManager::Instance().GetRelations(c.entity, c.target), c.expected)
            << static_cast<int>(c.entity) << " -> " << static_cast<int>(c.target);
    }
    // Unknown pairs and standings are made on first use, once.
    EXPECT_EQ(manager->m_RelationManager->CountNPCRelations(), 6);
    // The loop's Yakuza and Mafia row added the sixth pair to the five listed. Asking the other
    // way round must find that same pair and not add a seventh.
    EXPECT_EQ(manager->GetNPCRelations(Faction::Mafia, Faction::Yakuza), Relations::Neutral);
    EXPECT_EQ(manager->m_RelationManager->CountNPCRelations(), 6);
    // The start's police reset made the friends' standings.
    EXPECT_EQ(manager->m_RelationManager->CountPlayerRelations(), 4);
    // Reading the Rednecks adds the fifth standing, after police, gang, civilians and military.
    EXPECT_EQ(Value(Faction::Rednecks), 0);
    EXPECT_EQ(manager->m_RelationManager->CountPlayerRelations(), 5);
    // Equal factions are no special case of the pair table.
    EXPECT_EQ(manager->GetNPCRelations(Faction::Mafia, Faction::Mafia), Relations::Neutral);
    // Friendly because the table lists this very pair; without it the answer would be neutral, as
    // for the Mafia above.
    EXPECT_EQ(manager->GetNPCRelations(Faction::Police, Faction::Police), Relations::Friendly);
}

// Both limits belong to the outer ranges: -10 is hostile already and 10 is friendly already, while
// 9.5 either way is neutral.
TEST_F(FactionsTest, StandingThresholds) {
    // A comparison with NaN is false, so it reaches neither limit and comes out as neutral.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [value, expected] : {std::pair{-10.0f, Relations::Hostile},
                                   {-25.0f, Relations::Hostile},
                                   {10.0f, Relations::Friendly},
                                   {-9.5f, Relations::Neutral},
                                   {9.5f, Relations::Neutral},
                                   {nan, Relations::Neutral}}) {
        SetValue(Faction::Mafia, value);
        EXPECT_EQ(manager->GetPlayerRelations(Faction::Mafia), expected) << value;
    }
    SetValue(Faction::Mafia, -5);
    // The value is divided by the limit of 10: -5 gives -0.5.
    EXPECT_FLOAT_EQ(manager->GetPlayerRelationNormalized(Faction::Mafia), -0.5f);
    // Writing a relation sets its threshold value; a number that names none leaves the value.
    for (auto [relation, expected] : {std::pair{Relations::Friendly, 10.0f},
                                      {Relations::Neutral, 0.0f},
                                      {Relations::Hostile, -10.0f},
                                      {static_cast<Relations>(7), -10.0f}}) {
        // The rows depend on their order: the number 7 leaves the -10 written by the hostile row
        // just before it.
        manager->ChangePlayerRelations(Faction::Mafia, relation);
        EXPECT_EQ(Value(Faction::Mafia), expected) << static_cast<int>(relation);
    }
}

TEST_F(FactionsTest, FriendsOfAFactionChangeTogether) {
    auto changed = std::make_shared<core::GameEvent>();
    int raised = 0;
    // The listener gets its event before it wakes, so it is listening by the time the manager
    // raises anything.
    auto& listener =
        engine::GameObject::Create("Listener")
            .AddComponentWith<core::GameEventListener>([&](core::GameEventListener& l) { l.Event = changed; });
    engine::Subscription counted = listener.Response.Join([&] { ++raised; });
    // Set after the manager has started, so the changes made during its start are not in the
    // count.
    manager->m_RelationChangeEvent = changed;

    manager->ChangeFriendlyFactionsRelation(Faction::Police, -0.5f);
    EXPECT_FLOAT_EQ(Value(Faction::Civilian), -0.5f);
    // Listed twice with the police, changed twice; the police-police pair changes nothing.
    EXPECT_FLOAT_EQ(Value(Faction::Military), -1);
    EXPECT_FLOAT_EQ(Value(Faction::Police), 0);
    EXPECT_FLOAT_EQ(Value(Faction::Gang), -12);
    // One change for the civilians and two for the military, each raising the event once.
    EXPECT_EQ(raised, 3);
    manager->ChangePlayerRelations(Faction::Police, Relations::Hostile);
    manager->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Friendly);
    // The faction named in the call keeps its own value; its friends alone move to friendly.
    EXPECT_EQ(Value(Faction::Police), -10);
    EXPECT_EQ(Value(Faction::Civilian), 10);
    // Three from before, one for the police themselves and three for the friends make seven.
    EXPECT_EQ(raised, 7);
    // The reset raises four more, one for the police and three for their friends, which makes the
    // eleven checked at the end.
    manager->ResetPoliceRelations();
    for (Faction f : {Faction::Police, Faction::Civilian, Faction::Military}) EXPECT_EQ(Value(f), 0);
    EXPECT_EQ(Value(Faction::Gang), -12);
    // Without an event nothing is raised and nothing fails.
    manager->m_RelationChangeEvent.reset();
    manager->ChangePlayerRelations(Faction::Gang, 1.0f);
    EXPECT_EQ(raised, 11);
}

// Each crime costs the police 0.5, so twenty bring them to -10, the hostile limit, and later ones
// change nothing. The military is listed twice and loses 1 a crime, ending at -20: the limit stops
// the crimes, not the friends' values.
TEST_F(FactionsTest, CrimesLowerThePoliceAndTheirFriendsUntilHostile) {
    struct Case {
        bool wantedDisabled;
        int crimes;
        float police, civilian, military;
    };
    const Case cases[] = {
        {false, 1, -0.5f, -0.5f, -1},
        {false, 20, -10, -10, -20},
        // The twenty-first crime finds the police hostile already.
        {false, 21, -10, -10, -20},
        {true, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        engine::World caseWorld;
        FactionsManager& m = Make(kStandings, kPairs);
        // Written for each case, also as 0, so that no case runs with the setting of the one
        // before.
        engine::Settings::SetInt("disable_wanted", c.wantedDisabled ? 1 : 0);
        // Half a second passes first, so that a stamped crime time differs from a time of 0.
        caseWorld.Step(30);
        for (int i = 0; i < c.crimes; ++i) m.CommitedACrime();
        EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Police), c.police) << c.crimes;
        EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Civilian), c.civilian) << c.crimes;
        EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Military), c.military) << c.crimes;
        // The gang's pair with the police is hostile, so it is no friend and takes no share.
        EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Gang), -12) << c.crimes;
        // Every crime stamps its time, also those that change nothing.
        EXPECT_FLOAT_EQ(m.lastCrimeTime, engine::Time::ScaledTime()) << c.crimes;
        EXPECT_GT(m.lastCrimeTime, 0);
    }
}

// The pair table alone decides whether the police mind. Attacking a policeman is therefore a crime
// only while the table lists the police as their own friends, although GetRelations calls equal
// factions friendly anyway.
TEST_F(FactionsTest, AnAttackIsACrimeOncePerLivingVictimTheTableCallsPoliceFriend) {
    struct Case {
        Faction victim;
        bool policePolicePair;
        float police;
    };
    const Case cases[] = {
        {Faction::Civilian, true, -0.5f}, {Faction::Military, true, -0.5f}, {Faction::Gang, true, 0},
        {Faction::Rednecks, true, 0},     {Faction::Police, true, -0.5f},   {Faction::Police, false, 0},
        {Faction::NoneFaction, true, 0},
    };
    for (const Case& c : cases) {
        engine::World caseWorld;
        // Drops the last pair when the case asks for it, so the police-police pair must stay at
        // the end of kPairs.
        std::vector<NpcRelations> pairs(kPairs.begin(), kPairs.end() - (c.policePolicePair ? 0 : 1));
        FactionsManager& m = Make(kStandings, pairs);
        player::HitEntity& victim = Person(c.victim);
        // Five hits on one victim are one crime: the police end at -0.5, not at -2.5.
        for (int hit = 0; hit < 5; ++hit) m.PlayerAttackHuman(&victim);
        EXPECT_FLOAT_EQ(m.GetPlayerRelationsValue(Faction::Police), c.police)
            << static_cast<int>(c.victim) << " " << c.policePolicePair;
    }
    // No victim means no crime, and the call must come back without failing.
    manager->PlayerAttackHuman(nullptr);
    EXPECT_EQ(Value(Faction::Police), 0);
}

// The manager remembers whom it has counted. A pooled body is used again as another person, so its
// return to the pool has to make the manager forget it.
TEST_F(FactionsTest, APooledVictimCountsAgainAfterItWentBack) {
    world.prefabs.Register("Walker", []() -> engine::GameObject& {
        engine::GameObject& body = engine::GameObject::Create("Walker");
        body.AddComponent<player::HitEntity>().Faction = Faction::Civilian;
        // The status of a pooled body may sit on a child of it.
        engine::GameObject& status = engine::GameObject::Create("Status");
        status.GetTransform().SetParent(&body.GetTransform(), false);
        status.AddComponent<player::HitEntity>().Faction = Faction::Civilian;
        return body;
    });
    auto& pools = engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
    world.Step();
    // The second round attacks the status on the child: the pool returns the root, yet the victim
    // below it must be forgotten too.
    for (const bool onChild : {false, true}) {
        SetValue(Faction::Police, 0);
        engine::GameObject& walker = pools.GetFromPool(engine::Prefab{"Walker"});
        player::HitEntity* victim =
            onChild ? walker.GetTransform().Find("Status")->GetGameObject().GetComponent<player::HitEntity>()
                    : walker.GetComponent<player::HitEntity>();
        for (int hit = 0; hit < 5; ++hit) manager->PlayerAttackHuman(victim);
        EXPECT_FLOAT_EQ(Value(Faction::Police), -0.5f) << onChild;
        ASSERT_TRUE(pools.ReturnToPool(&walker));
        EXPECT_TRUE(manager->victimsList.empty()) << onChild;
        engine::GameObject& again = pools.GetFromPool(engine::Prefab{"Walker"});
        // The same object must come back, or the old victim pointer would not belong to the body
        // now in use and the test would prove nothing.
        ASSERT_EQ(&again, &walker);
        manager->PlayerAttackHuman(victim);
        manager->PlayerAttackHuman(victim);
        // The two new hits are one more crime: -0.5 becomes -1.
        EXPECT_FLOAT_EQ(Value(Faction::Police), -1) << onChild;
        // Handed back so that the next round receives this body again.
        pools.ReturnToPool(&again);
    }
}

// Three victims, each hit twice and then destroyed, are three crimes and cost 1.5. The list must
// drop each one as it goes, which leaves the last, living victim alone in it.
TEST_F(FactionsTest, AVictimDestroyedOutsideThePoolLeavesTheList) {
    for (int i = 0; i < 3; ++i) {
        player::HitEntity& victim = Person(Faction::Civilian);
        manager->PlayerAttackHuman(&victim);
        manager->PlayerAttackHuman(&victim);
        engine::DestroyImmediate(&victim.GetGameObject());
    }
    // A new victim, though it may take a destroyed one's place in memory, is a new crime.
    EXPECT_FLOAT_EQ(Value(Faction::Police), -1.5f);
    manager->PlayerAttackHuman(&Person(Faction::Civilian));
    EXPECT_FLOAT_EQ(Value(Faction::Police), -2);
    EXPECT_EQ(manager->victimsList.size(), 1u);
}

TEST_F(FactionsTest, ThePoliceCoolDownStartsTwentySecondsAfterTheLastCrime) {
    StepSeconds(1);
    // Four crimes bring the police to -2 and the twice listed military to -4. The civilians are
    // then lifted to 3 to show that friends follow the steps and not their own sign.
    for (int i = 0; i < 4; ++i) manager->CommitedACrime();
    SetValue(Faction::Civilian, 3);
    StepSeconds(10);
    // A later crime restarts the wait, also while the wanted level is switched off.
    engine::Settings::SetInt("disable_wanted", 1);
    // While the wanted level is off this crime changes no standing but still stamps its time, and
    // the twenty seconds count from there.
    manager->CommitedACrime();
    engine::Settings::SetInt("disable_wanted", 0);
    const float crime = manager->lastCrimeTime;
    StepSeconds(19.5f);
    EXPECT_FLOAT_EQ(Value(Faction::Police), -2);
    StepSeconds(1.5f);
    EXPECT_GT(Value(Faction::Police), -2);
    // At 21 seconds the cool-down has begun but taken no more than two steps of 0.5.
    EXPECT_LE(Value(Faction::Police), -1.0f);
    StepSeconds(10);
    // Up to 0 and no further; friends rise by the same steps whatever their values.
    EXPECT_EQ(Value(Faction::Police), 0);
    // The police need four steps of 0.5 from -2 to 0. The civilians take the same four, from 3 to
    // 5, and the military takes each twice, from -4 to 0.
    EXPECT_FLOAT_EQ(Value(Faction::Civilian), 5);
    EXPECT_FLOAT_EQ(Value(Faction::Military), 0);
    // Cooling down does not touch the time of the last crime.
    EXPECT_FLOAT_EQ(manager->lastCrimeTime, crime);
}

TEST_F(FactionsTest, TheCoolDownRaisesBelowZeroOnlyUnclamped) {
    // No crime has been committed, so 21 seconds are enough to be past the wait before the first
    // value is set.
    StepSeconds(21);
    // A step of 0.5 is taken whenever the value is below 0 and is not cut off at 0, so -0.25 ends
    // at 0.25. Values of 0 and above stay. From -10 it takes twenty steps, which fit into the 25
    // seconds.
    for (auto [start, end] : {std::pair{-0.25f, 0.25f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {-1.0f, 0.0f}, {-10.0f, 0.0f}}) {
        SetValue(Faction::Police, start);
        StepSeconds(25);
        EXPECT_FLOAT_EQ(Value(Faction::Police), end) << start;
    }
}

TEST_F(FactionsTest, SavingSkipsPoliceAndCiviliansAndLoadingRestoresTheRest) {
    SetValue(Faction::Police, -4);
    SetValue(Faction::Civilian, -3);
    SetValue(Faction::Mafia, 7.5f);
    manager->SavePlayerRelations();
    // The two stored arrays run in parallel, a faction and its value at the same index, in the
    // order in which the standings were made.
    const std::vector<int32_t> factions{static_cast<int32_t>(Faction::Gang), static_cast<int32_t>(Faction::Military),
                                        static_cast<int32_t>(Faction::Mafia)};
    EXPECT_EQ(core::BaseProfile::ResolveArray<int32_t>(FactionsManager::PlayerRelationsFactionsArrayName), factions);
    EXPECT_EQ(core::BaseProfile::ResolveArray<float>(FactionsManager::PlayerRelationsValuesArrayName),
              (std::vector<float>{-12, 0, 7.5f}));

    // A new run: stored standings over the defaults, the police and their friends from 0.
    engine::DestroyImmediate(&manager->GetGameObject());
    // The stored -12 replaces the default -1, the Mafia is added although the defaults lack it,
    // and the Yakuza keeps its default of 2 because nothing was stored for it. The police's -6
    // gives way to the reset.
    manager = &Make({{Faction::Police, -6}, {Faction::Gang, -1}, {Faction::Military, 4}, {Faction::Yakuza, 2}}, kPairs);
    EXPECT_EQ(Value(Faction::Gang), -12);
    EXPECT_EQ(Value(Faction::Mafia), 7.5f);
    EXPECT_EQ(Value(Faction::Yakuza), 2);
    EXPECT_EQ(Value(Faction::Police), 0);
    EXPECT_EQ(Value(Faction::Military), 0);
}

// With something stored, loading starts again from the default table and lays the stored pairs
// over it; with nothing stored, the live table is left as it is.
TEST_F(FactionsTest, LoadingTakesWhatTheStoreHolds) {
    using F = Faction;
    auto n = [](F f) { return static_cast<int32_t>(f); };
    struct Case {
        const char* name;
        std::vector<int32_t> factions;
        std::vector<float> values;
        std::vector<std::pair<F, float>> expected;
        // Part of the expected warning, or null when loading must stay silent.
        const char* logged;
    };
    const Case cases[] = {
        {"nothing stored keeps the live standings", {}, {}, {{F::Gang, 3}, {F::Mafia, 1}}, nullptr},
        {"stored police and civilians are ignored",
         {n(F::Police), n(F::Civilian), n(F::Mafia)},
         {-8, -9, 4},
         {{F::Police, 0}, {F::Civilian, 0}, {F::Mafia, 4}, {F::Gang, -12}},
         nullptr},
        {"a short value array loads the pairs it completes",
         {n(F::Mafia), n(F::Yakuza), n(F::Rednecks)},
         {4},
         {{F::Mafia, 4}, {F::Gang, -12}},
         "3 stored standings but 1 values"},
        {"an unknown faction number is skipped", {99, n(F::Mafia)}, {5, 6}, {{F::Mafia, 6}}, "unknown faction 99"},
    };
    for (const Case& c : cases) {
        core::BaseProfile::StoreArray(c.factions, FactionsManager::PlayerRelationsFactionsArrayName);
        core::BaseProfile::StoreArray(c.values, FactionsManager::PlayerRelationsValuesArrayName);
        // Both values differ from the defaults and from the stored ones, so the checks show
        // whether loading replaced them: the gang goes back to -12 or stays at 3.
        SetValue(F::Gang, 3);
        SetValue(F::Mafia, 1);
        // A new capture for each case, so warnings of earlier cases are not counted.
        engine::LogCapture log;
        // Counted after the two writes above, as they may themselves add a standing.
        const int before = manager->m_RelationManager->CountPlayerRelations();
        manager->LoadPlayerRelations();
        // Skipped and ignored entries make no standing (counted before reading adds any).
        EXPECT_EQ(manager->m_RelationManager->CountPlayerRelations(), c.factions.empty() ? before : 3) << c.name;
        // With the unknown 99 skipped, the Mafia must still get 6, the value at its own index, and
        // not the 5 beside the skipped entry.
        for (auto [faction, value] : c.expected) EXPECT_EQ(Value(faction), value) << c.name;
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged)) << c.name;
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << c.name;
        }
    }
}

TEST_F(FactionsTest, MissingManagerAndTheProgressReset) {
    core::BaseProfile::StoreArray(std::vector<int32_t>{3}, FactionsManager::PlayerRelationsFactionsArrayName);
    core::BaseProfile::StoreArray(std::vector<float>{2.5f}, FactionsManager::PlayerRelationsValuesArrayName);
    // Called on the class, as it works on the stored profile and not on the standings of a
    // manager.
    FactionsManager::ClearPlayerRelations();
    EXPECT_FALSE(core::BaseProfile::ResolveArray<int32_t>(FactionsManager::PlayerRelationsFactionsArrayName));
    EXPECT_FALSE(core::BaseProfile::ResolveArray<float>(FactionsManager::PlayerRelationsValuesArrayName));
    engine::DestroyImmediate(&manager->GetGameObject());
    EXPECT_FALSE(FactionsManager::InstanceExists());
    // Caught by hand because the message is checked as well as the type; FAIL covers the case
    // where nothing is thrown.
    try {
        FactionsManager::Instance();
        FAIL() << "no exception";
    } catch (const engine::InstanceMissing& e) {
        EXPECT_STREQ(e.what(), "FactionsManager is not initialized");
    }
}

}  // namespace
}  // namespace game::city
