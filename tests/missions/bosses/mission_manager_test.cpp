/*
 * Runs missions through a MissionWorld, which supplies the manager, the hero, the arena scene and
 * recorders that note when events are raised. A mission is offered, confirmed, started up, fought
 * and ended, and the tests compare event times and states with the moment of start-up or of the
 * boss's death. Start has to come after the missions are added, since it decides which of them are
 * kept. The other tests cover completion counts kept under mission ids, the ids that are refused,
 * and the start trigger.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"
#include "tests/missions/bosses/mission_world.h"
#include "tests/support/temp_path.h"

namespace game::missions::testing {
namespace {

// An arena that is not loaded has no scene under its name, so null stands for unloaded.
bool ArenaLoaded() {
    return engine::SceneManager::GetSceneByName(MissionWorld::kArena) != nullptr;
}

TEST(MissionManagerTest, WithoutMissionsStaysInactiveWithNoCurrentMission) {
    MissionWorld w;
    w.Start();
    w.Seconds(1);
    EXPECT_TRUE(w.manager->MissionInactive());
    EXPECT_EQ(w.variables->m_CurrentMission, nullptr);
    EXPECT_EQ(w.variables->Count(), 0);
    EXPECT_EQ(w.variables->Instance.Get(), w.manager);
}

// After the start-up frame the mission waits in TimedTransition: the started event comes at 3 s
// and Playing at 4 s. The samples lie 0.1 s either side of both moments.
TEST(MissionManagerTest, AcceptedMissionGoesThroughStartUpPreplayAndPlaying) {
    MissionWorld w;
    w.Mission("boss_1");
    w.Start();
    w.manager->PlayerStartMissionTriggerHandler(0);
    EXPECT_EQ(w.selected.Count(), 1);
    EXPECT_TRUE(w.manager->MissionInactive());  // an offer alone runs nothing
    w.manager->UserConfirmMission();
    EXPECT_EQ(w.manager->m_State, MissionState::StartUp);
    w.world.Step();  // StartUp: teleport, arena, boss
    const float startedUp = w.Now();
    ASSERT_NE(w.Boss(), nullptr);
    EXPECT_EQ(w.Boss()->GetTransform().Position(), engine::Vector3(100, 0, 110));
    EXPECT_FLOAT_EQ(w.Boss()->GetHpStatus(), 1);
    EXPECT_EQ(w.Boss()->m_WayPoints.size(), 2u);
    // The boss is there after one frame, but the arena loads asynchronously, so the scene and the
    // hero's position are checked half a second later.
    w.Seconds(0.5f);
    EXPECT_TRUE(ArenaLoaded());
    EXPECT_EQ(w.HeroAt(), engine::Vector3(100, 0, 100));

    struct Step {
        float after;  // seconds after StartUp
        MissionState state;
        int started;
    };
    for (const Step& step : {Step{2.9f, MissionState::TimedTransition, 0}, Step{3.1f, MissionState::TimedTransition, 1},
                             Step{3.9f, MissionState::TimedTransition, 1}, Step{4.1f, MissionState::Playing, 1}}) {
        // Turns a time since start-up into the wait still left. Half a second has already gone, so
        // the first wait is 2.4 s and not 2.9 s.
        w.Seconds(step.after - (w.Now() - startedUp));
        SCOPED_TRACE(step.after);
        EXPECT_EQ(w.manager->m_State, step.state);
        EXPECT_EQ(w.started.Count(), step.started);
    }
    EXPECT_NEAR(w.started.at[0] - startedUp, 3, 0.05f);
}

// Rewards 1 s apart; complete 3 s after the last reward's second; exit 1 s later; end 3 s later.
TEST(MissionManagerTest, BossDeathPaysRewardsThenCompletesTeleportsBackAndEnds) {
    // With three rewards, payments fall at 0, 1 and 2 s after the death, complete at 6 s, the
    // teleport back at 7 s and the end at 10 s. With none, complete comes at 3 s and the end at 7
    // s.
    for (int rewards : {0, 1, 3}) {
        SCOPED_TRACE(rewards);
        MissionWorld w;
        std::shared_ptr<SimpleMission> mission = w.Mission("boss_1", rewards);
        w.Start();
        w.Fighting();
        ASSERT_EQ(w.manager->m_State, MissionState::Playing);
        w.KillBoss();
        const float died = w.Now();
        // The win is counted at the moment of death, before any reward is paid, and stored under
        // the mission's id.
        EXPECT_EQ(mission->CompleteCount(), 1);
        EXPECT_EQ(engine::Settings::GetInt("boss_1"), 1);

        // Stops half a second after complete and half a second before the teleport back, so both
        // sides of that gap can be checked.
        w.Seconds(static_cast<float>(rewards) + 3.5f);
        ASSERT_EQ(w.paid.size(), static_cast<size_t>(rewards));
        for (int i = 0; i < rewards; ++i) EXPECT_NEAR(w.paid[i] - died, static_cast<float>(i), 0.05f);
        EXPECT_EQ(w.manager->m_State, MissionState::Playing);  // the reward sequence stays in Playing
        ASSERT_EQ(w.complete.Count(), 1);
        EXPECT_NEAR(w.complete.at[0] - died, static_cast<float>(rewards) + 3, 0.05f);

        // Now 4.7 s plus the reward time after the death: past the teleport back, short of the
        // end.
        w.Seconds(1.2f);
        EXPECT_EQ(w.HeroAt(), engine::Vector3(10, 0, 0));
        EXPECT_EQ(w.manager->m_State, MissionState::TimedTransition);
        w.Seconds(3);
        EXPECT_TRUE(w.manager->MissionInactive());
        ASSERT_EQ(w.ended.Count(), 1);
        EXPECT_NEAR(w.ended.at[0] - died, static_cast<float>(rewards) + 7, 0.05f);
        EXPECT_EQ(w.Boss(), nullptr);
        EXPECT_FALSE(ArenaLoaded());
        EXPECT_EQ(w.defeated.Count(), 0);
    }
}

// The same call comes at three moments: with nothing running, 2 s after the confirmation during
// start-up, and at 4.2 s, just after Playing begins at about 4 s. Only the last one counts as a
// defeat.
TEST(MissionManagerTest, PlayerDeathDefeatsOnlyAMissionBeingFought) {
    MissionWorld w;
    w.Mission("boss_1", 1);
    w.Start();
    w.manager->UserDieHadler();  // nothing running
    w.manager->PlayerStartMissionTriggerHandler(0);
    w.manager->UserConfirmMission();
    w.Seconds(2);
    w.manager->UserDieHadler();  // still starting up
    EXPECT_EQ(w.defeated.Count(), 0);
    w.Seconds(2.2f);
    ASSERT_EQ(w.manager->m_State, MissionState::Playing);

    w.manager->UserDieHadler();
    EXPECT_EQ(w.defeated.Count(), 1);
    // The handler only moves the state to End; the next frame does the clean-up and raises the
    // ended event.
    EXPECT_EQ(w.manager->m_State, MissionState::End);
    w.world.Step();
    EXPECT_TRUE(w.manager->MissionInactive());
    EXPECT_EQ(w.ended.Count(), 1);
    EXPECT_EQ(w.Boss(), nullptr);
    w.Seconds(0.5f);
    EXPECT_FALSE(ArenaLoaded());
    EXPECT_EQ(w.HeroAt(), engine::Vector3(100, 0, 100));  // left to the death screen
    EXPECT_EQ(engine::Settings::GetInt("boss_1"), 0);
    EXPECT_TRUE(w.paid.empty());
}

TEST(MissionManagerTest, WonMissionIgnoresDeathAndEndsOnce) {
    MissionWorld w;
    w.Mission("boss_1", 2);
    w.Start();
    w.Fighting();
    w.KillBoss();
    // Half a second after the death falls between the two rewards, so a defeat accepted here would
    // cut off the second payment.
    w.Seconds(0.5f);
    w.manager->UserDieHadler();
    EXPECT_EQ(w.defeated.Count(), 0);
    EXPECT_EQ(w.manager->m_State, MissionState::Playing);
    w.Seconds(10);
    EXPECT_EQ(w.paid.size(), 2u);
    EXPECT_EQ(w.complete.Count(), 1);
    EXPECT_EQ(w.ended.Count(), 1);

    // A late defeat finds the mission over: nothing is unloaded and no second end is raised.
    w.manager->MissionDefeatHandler();
    w.Seconds(1);
    EXPECT_EQ(w.ended.Count(), 1);
    EXPECT_TRUE(w.manager->MissionInactive());
}

TEST(MissionManagerTest, ExitTeleportStopsAskingWhenTheMissionEnds) {
    MissionWorld w;
    w.Mission("boss_1");
    w.Start();
    w.Fighting();
    w.KillBoss();
    w.players->Player.Reset();  // no body to move: the exit teleport keeps asking
    w.Seconds(8);
    EXPECT_TRUE(w.manager->MissionInactive());
    // The body returns a second after the mission has ended. A teleport request still waiting
    // would now move the hero to the exit at (10, 0, 0); staying in the arena shows that it was
    // dropped.
    w.players->Player.Reset(w.hero);
    w.Seconds(1);
    EXPECT_EQ(w.HeroAt(), engine::Vector3(100, 0, 100));
}

TEST(MissionManagerTest, StillLoadedArenaIsReportedAndNotLoadedAgain) {
    MissionWorld w;
    w.Mission("boss_1");
    w.Start();
    // Loads the arena before the mission does, as if the last one had never been unloaded. The
    // mission must report it and still reach Playing with a boss.
    engine::SceneManager::LoadSceneAsync(MissionWorld::kArena, engine::LoadSceneMode::Additive);
    w.Seconds(0.5f);
    engine::LogCapture log;
    w.Fighting();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Last Mission level not unload!!! Fix TI!!!!!"));
    EXPECT_EQ(w.manager->m_State, MissionState::Playing);
    EXPECT_NE(w.Boss(), nullptr);
}

// Ids are the completion counts' storage keys.
TEST(MissionManagerTest, MissionsWithUnusableIdsAreLeftOut) {
    MissionWorld w;
    // Five of the seven are refused: the blank id, the second boss_1 and three names the game
    // stores its own data under. The first boss_1 stays.
    for (const char* id : {"boss_1", "", "boss_1", "game_log", "v1_3_QwestStatus", "MoneyPlayerInfo", "boss_2"}) {
        w.Mission(id);
    }
    engine::LogCapture log;
    w.Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
    ASSERT_EQ(w.variables->Count(), 2);
    EXPECT_EQ((*w.variables)[0].mission->MissionId(), "boss_1");
    EXPECT_EQ((*w.variables)[1].mission->MissionId(), "boss_2");
    // Trigger indexes count the kept missions, so boss_2 is number 1 although it was added last of
    // seven.
    w.manager->PlayerStartMissionTriggerHandler(1);
    EXPECT_EQ(w.variables->m_CurrentMission->MissionId(), "boss_2");
    EXPECT_EQ(w.list->GetDefinition("boss_2"), (*w.variables)[1].mission);
    EXPECT_EQ(w.list->GetDefinition("nobody"), nullptr);
}

// Every key the game writes straight into the store is refused, not only the profile's.
TEST(MissionManagerTest, IdsTheGameStoresUnderAreRefused) {
    struct Case {
        const char* id;
        bool kept;
    };
    // The bare word "achievement" is kept while "achievement_KillBoss" is refused, so a shared
    // beginning alone must not rule an id out.
    const Case cases[] = {
        {"mission_roof_boss", true},     {"achievement", true},
        {"used_free_support", false},    {"last_used_slot_index_weapon", false},
        {"achievement_KillBoss", false}, {"mem_gl_count_play", false},
        {"v1_3_Loadout", false},         {"GemsPlayerInfo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MissionWorld w;
        w.Mission(c.id);
        engine::LogCapture log;
        w.Start();
        EXPECT_EQ(w.variables->Count(), c.kept ? 1 : 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.kept ? 0 : 1);
    }
}

// An offer switches the trigger's collider off, and rejecting it does not switch it back on. At 1
// m and 4.9 m it stays off even after 3 s; at 5.1 m it is on again within 1.1 s.
TEST(MissionManagerTest, StartTriggerOffersOnceAndRearmsFiveMetresAway) {
    MissionWorld w;
    w.Mission("boss_1");
    w.Start();
    TriggerPoint* trigger = (*w.variables)[0].startPointTrigger.Get();
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE((*w.variables)[0].markStartPoint.Get(), nullptr);
    w.hero->GetTransform().SetPosition({0, 0, 0});
    w.Seconds(0.2f);
    EXPECT_EQ(w.selected.Count(), 1);
    EXPECT_TRUE(trigger->Triggered());
    w.manager->UserRejectMission();

    struct Place {
        float x;
        float wait;
        bool rearmed;
    };
    for (const Place& place : {Place{1, 3, false}, Place{4.9f, 3, false}, Place{5.1f, 1.1f, true}}) {
        SCOPED_TRACE(place.x);
        w.hero->GetTransform().SetPosition({place.x, 0, 0});
        w.Seconds(place.wait);
        EXPECT_EQ(trigger->Triggered(), !place.rearmed);
        EXPECT_EQ(trigger->m_Collider->Enabled(), place.rearmed);
    }
    // Re-arming by itself offers nothing; the hero has to walk back in for the second offer.
    EXPECT_EQ(w.selected.Count(), 1);
    w.hero->GetTransform().SetPosition({0, 0, 0});
    w.Seconds(0.2f);
    EXPECT_EQ(w.selected.Count(), 2);
}

TEST(MissionManagerTest, CompleteCountSurvivesARestart) {
    const std::filesystem::path folder = tests::UniqueTempPath("mission_count");
    std::filesystem::remove_all(folder);
    engine::WorldOptions options;
    options.dataDirectory = folder.string();
    {
        // The inner block destroys the first world before the second opens the same folder, so the
        // count can only come from what was written to disk.
        MissionWorld w(options);
        w.Mission("boss_1");
        w.Start();
        w.Fighting();
        w.KillBoss();
        w.Seconds(8);
    }
    {
        MissionWorld w(options);
        EXPECT_EQ(w.Mission("boss_1")->CompleteCount(), 1);
        // A count of zero for another id shows that the stored value belongs to boss_1 and not to
        // missions in general.
        EXPECT_EQ(w.Mission("boss_2")->CompleteCount(), 0);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game::missions::testing
