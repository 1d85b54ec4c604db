/*
 * Builds the scene that a GameManager wakes up in after the menu, then checks what it does with
 * the objects it finds there: it hides the shown screen, sets the mission type and starts the play
 * log or leaves it alone. The number passed to Arrival picks the path, as a negative one leaves
 * out the extra-missions manager. The last test follows the play log further, from elapsed time
 * and skill counts to the event names reported on leaving.
 */
#include "core/scenes/game_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "frontend/ui/screen_base.h"
#include "frontend/ui/screen_manager.h"
#include "frontend/ui/ui_manager.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/extra/extra_missions_manager.h"
#include "missions/extra/transformer_log_helpler.h"

namespace game::core {
namespace {

using LogMode = missions::TransformerLogHelpler::GameMode;

// What survives from the menu: the front end's interface with a screen, the play log and, for
// a run started as an extra mission, the extra-missions manager.
struct Arrival {
    engine::LogCapture log;
    engine::World world;
    engine::GameObject& screen = engine::GameObject::Create("MainMenuScreen");
    missions::TransformerLogHelpler* playLog = nullptr;
    missions::ExtraMissionGamePlay* mission = nullptr;

    explicit Arrival(int selectedLevel) {
        engine::GameObject& frontEnd = engine::GameObject::Create("UIManager");
        auto& screens = frontEnd.AddComponent<frontend::ScreenManager>();
        screens.Screens.emplace_back(&screen.AddComponent<frontend::ScreenBase>());
        screens.Show<frontend::ScreenBase>();
        frontEnd.AddComponentWith<frontend::UIManager>([&](frontend::UIManager& ui) { ui.screenManager = &screens; });
        playLog = &frontEnd.AddComponent<missions::TransformerLogHelpler>();
        if (selectedLevel >= 0) {
            // The front end selects the level after the manager is up.
            auto& ladder =
                frontEnd.AddComponentWith<missions::ExtraMissionsManager>([](missions::ExtraMissionsManager& m) {
                    // Four equal entries make 3, the level chosen in the extra-mission test, the
                    // last valid index.
                    m.listExtraMission.data.assign(
                        4, missions::ExtraMission(0, missions::ExtraMissionType::KillBosses, 1, 0, 0));
                });
            ladder.SetSelectedLevel(selectedLevel);
        }
        mission = &engine::GameObject::Create("Mission").AddComponent<missions::ExtraMissionGamePlay>();
        // Neither path ends with Survival, so finding None or KillBosses later proves that the
        // manager changed the type.
        mission->currentMission.missionType = missions::ExtraMissionType::Survival;
        // Comes last: the tests check its effects without stepping the world, so the screen, the
        // log, the selected level and the mission must be in place when it wakes.
        engine::GameObject::Create("GameManager").AddComponentWith<GameManager>([&](GameManager& m) {
            m.extraMissionGamePlay = mission;
        });
    }
};

TEST(GameManagerTest, FreePlayHidesTheMenuAndStartsAnEmptyMission) {
    Arrival a(-1);
    EXPECT_FALSE(a.screen.ActiveSelf());
    EXPECT_EQ(a.mission->currentMission.missionType, missions::ExtraMissionType::None);
    // No extra-missions manager: the play log is not started.
    EXPECT_FALSE(a.playLog->startCollectLog);
    EXPECT_EQ(GameManager::Instance(), engine::FindObjectOfType<GameManager>());
}

TEST(GameManagerTest, AnExtraMissionRunLogsInItsMode) {
    Arrival a(3);
    EXPECT_EQ(a.mission->currentMission.missionType, missions::ExtraMissionType::KillBosses);
    EXPECT_TRUE(a.playLog->startCollectLog);
    EXPECT_EQ(a.playLog->gameMode, LogMode::ExtraMission);
}

TEST(GameManagerTest, LeavingForTheMenuReportsAFreePlaySection) {
    Arrival a(-1);
    // In free play the manager leaves the log unstarted, so it is started by hand to have a
    // section to report.
    a.playLog->Initialize(LogMode::FreeMode);
    // Skills are indexed from 0, so slot 1 is reported as skill two. The event names do not carry
    // the raw numbers: this 4 appears as 05 and the 90 seconds run below as 03 mins.
    a.playLog->log.skills[1] = 4;
    a.world.RunFor(90);
    GameManager::Instance()->StoreLog();
    EXPECT_EQ(engine::Settings::GetString("game_log"), "");
    EXPECT_FALSE(a.playLog->startCollectLog);
    EXPECT_TRUE(a.log.Contains("end_section_in_03_mins"));
    EXPECT_TRUE(a.log.Contains("end_section_dies_00_times"));
    EXPECT_TRUE(a.log.Contains("click_skill_two_05_times_in_section"));
    EXPECT_TRUE(a.log.Contains("click_transform_to_car_00_times_in_section"));
}

}  // namespace
}  // namespace game::core
