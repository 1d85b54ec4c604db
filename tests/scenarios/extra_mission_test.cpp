#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "app/story.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "missions/extra/extra_missions_manager.h"

namespace {

using game::missions::ExtraMissionsManager;
using game::missions::ExtraMissionType;

// A survival level chosen in the menu: the city starts it by the port, counts its delay and
// time down and opens the win popup, which unlocks the next level.
TEST(Scenario, ASurvivalLevelChosenInTheMenuIsWonInTheCity) {
    // The level map's play button takes the level chosen below into the city.
    const auto story = app::ParseStory(R"({"input": [{"scene": "Menu", "at": 4.7, "tap": "YearConfirmButton"},
                                                      {"scene": "Menu", "at": 7.7, "tap": "LevelMapPlayButton"},
                                                      {"scene": "Game", "at": 64, "app": "quit"}]})",
                                       "extra mission", 1.0 / 60.0);
    ASSERT_TRUE(story);
    int level = -1;
    app::SessionOptions options;
    options.seconds = 90;
    options.onSceneLoaded = [&level](engine::World&, const std::string& scene) {
        if (scene != "Menu") return;
        auto* ladder = engine::FindObjectOfType<ExtraMissionsManager>(true);
        ASSERT_NE(ladder, nullptr);
        ASSERT_EQ(ladder->GetMissions().size(), 100u);
        for (int i = 0; i < 10 && level == -1; ++i)
            if (ladder->GetMission(i)->missionType == ExtraMissionType::Survival) level = i;
        ASSERT_NE(level, -1);
        ExtraMissionsManager::SetCurrentLevel(level);
        ladder->SetSelectedLevel(level);
    };
    const app::SessionResult run = app::RunSession(options, *story);
    const engine::Json& extra = run.summary["extra"];
    EXPECT_EQ(extra["mission"], "Survival");
    EXPECT_EQ(extra["selected"], level);
    EXPECT_EQ(extra["wins"], 1);
    EXPECT_EQ(extra["losses"], 0);
    EXPECT_EQ(extra["unlocked"], level + 1);
    EXPECT_EQ(extra["log"]["mode"], "extra mission");
    const engine::Json& at = run.summary["hero"]["position"];
    EXPECT_NEAR(at[2].get<double>(), 168, 2);
    EXPECT_GE(at[0].get<double>(), 102);
    EXPECT_LE(at[0].get<double>(), 122);
    EXPECT_EQ(run.summary["log"]["errors"], 0);
}

}  // namespace
