#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "app/story.h"
#include "engine/core/world.h"
#include "frontend/menu/data_manager.h"
#include "tests/support/menu_steps.h"

namespace {

struct Hero {
    const char* name;
    int id;  // the front end's identifier of the hero
};

class HeroSkills : public ::testing::TestWithParam<Hero> {};

// The hero the front end has in use plays its five skill buttons in the city, as the default
// story plays Weaver's: the first two free, the third through a rewarded ad, whose free window
// carries the last two.
TEST_P(HeroSkills, TheChosenHeroPlaysItsFiveSkills) {
    const Hero hero = GetParam();
    const auto story = app::ParseStory(R"({"input": [)" + tests::MenuToFreePlay() + R"(,
        {"scene": "Game", "at": 3.5, "touch": "SkillButton1", "for": 0.2},
        {"scene": "Game", "at": 6.3, "touch": "SkillButton2", "for": 0.2},
        {"scene": "Game", "at": 9.1, "touch": "SkillButton3", "for": 0.2},
        {"scene": "Game", "at": 15.9, "touch": "SkillButton4", "for": 0.2},
        {"scene": "Game", "at": 18.7, "touch": "SkillButton5", "for": 0.2},
        {"scene": "Game", "at": 23.0, "app": "quit"}]})",
                                       "hero skills", 1.0 / 60.0);
    ASSERT_TRUE(story);
    app::SessionOptions options;
    options.seconds = 50;
    options.onSceneLoaded = [&hero](engine::World&, const std::string& scene) {
        if (scene != "Menu") return;
        // The front end's saved heroes, kept into the city: all four owned, one in use.
        game::frontend::DataManager* data = game::frontend::DataManager::InstanceOrNull();
        ASSERT_NE(data, nullptr);
        for (int id = 1; id < 4; ++id) data->UnlockHero(id);
        data->UseTransformer(hero.id);
    };
    const app::SessionResult run = app::RunSession(options, *story);
    const engine::Json& heroes = run.summary["heroes"];
    EXPECT_EQ(heroes["loaded"], std::string("Hero") + hero.name);
    EXPECT_EQ(heroes["skillsStarted"], 5);
    for (const char* number : {"One", "Two", "Three", "Four", "Five"}) {
        const std::string skill = std::string(hero.name) + "Skill" + number;
        EXPECT_EQ(heroes["skills"].value(skill, 0), 1) << skill;
    }
    EXPECT_EQ(run.summary["ads"]["rewarded"], 1);
    EXPECT_EQ(run.summary["death"]["deaths"], 0);
    EXPECT_EQ(run.summary["log"]["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Scenario, HeroSkills,
                         ::testing::Values(Hero{"Vanguard", 1}, Hero{"Nightclaw", 2}, Hero{"LadyWolf", 3}),
                         [](const ::testing::TestParamInfo<Hero>& info) { return std::string(info.param.name); });

}  // namespace
