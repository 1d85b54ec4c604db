#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "app/story.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "frontend/menu/data_manager.h"
#include "tests/support/menu_steps.h"

namespace {

// The city loads the hero the front end has in use (hero 2 whatever the choice while the
// store-review flag is on), with its own five skills under the rig's skill root; the first
// skill button starts that hero's first skill.
TEST(Scenario, TheCityLoadsTheChosenHeroWithItsSkills) {
    struct Case {
        int chosen;
        bool review;
        const char* model;
        const char* firstSkill;
    };
    const Case cases[] = {
        {0, false, "HeroWeaver", "WeaverSkillOne"},       {1, false, "HeroVanguard", "VanguardSkillOne"},
        {2, false, "HeroNightclaw", "NightclawSkillOne"}, {3, false, "HeroLadyWolf", "LadyWolfSkillOne"},
        {1, true, "HeroNightclaw", "NightclawSkillOne"},
    };
    const std::string city = R"({"scene": "Game", "at": 3.5, "touch": "SkillButton1", "for": 0.2},
                                 {"scene": "Game", "at": 6.5, "app": "quit"})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const std::string menu = c.review ? tests::MenuToFreePlayInReview() : tests::MenuToFreePlay();
        const auto story = app::ParseStory(R"({"input": [)" + menu + "," + city + "]}", "hero choice", 1.0 / 60.0);
        ASSERT_TRUE(story);
        app::SessionOptions options;
        options.seconds = 30;
        options.onSceneLoaded = [&c](engine::World&, const std::string& scene) {
            if (scene != "Menu") return;
            if (c.review) engine::Settings::SetInt("is_review", 0);
            // The front end's saved heroes, kept into the city: all four owned, one in use.
            game::frontend::DataManager* data = game::frontend::DataManager::InstanceOrNull();
            ASSERT_NE(data, nullptr);
            for (int id = 1; id < 4; ++id) data->UnlockHero(id);
            data->UseTransformer(c.chosen);
        };
        const app::SessionResult run = app::RunSession(options, *story);
        const engine::Json& heroes = run.summary["heroes"];
        EXPECT_EQ(heroes["loaded"], c.model);
        EXPECT_EQ(heroes["skillsStarted"], 1);
        EXPECT_EQ(heroes["skills"].value(c.firstSkill, 0), 1);
        EXPECT_EQ(heroes["freeSkillsLeft"], 1);
        EXPECT_EQ(run.summary["log"]["errors"], 0);
    }
}

}  // namespace
