/*
 * Plays two scripted sessions through the menu into the city and reads the fight's outcome from
 * the run's summary. Each case supplies input steps as JSON text, which are joined to the menu's
 * steps and parsed into a story. A scene hook sets the boss down when the city loads, before the
 * scripted attacks begin.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "app/story.h"
#include "content/prefabs/boss_prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scenes/prefabs.h"
#include "missions/bosses/boss_manager.h"
#include "player/body/player.h"
#include "tests/support/menu_steps.h"

namespace {

// Touches of the fire button, one every 0.7 s from 3.5 s: a punch each.
std::string Punches(int count) {
    std::string steps;
    // The last of 60 punches starts at 3.5 + 0.7 * 59 = 44.8, ahead of the quit at 50. Each step
    // ends in a comma, so another step must follow the returned text.
    for (int i = 0; i < count; ++i)
        steps += R"({"scene": "Game", "at": )" + std::to_string(3.5 + 0.7 * i) + R"(, "touch": "Fire", "for": 0.3},)";
    return steps;
}

// A boss set down within reach in front of the hero in the city: about forty seconds of punches
// kill it, and the pistol hurts it, while its own attacks leave the hero standing.
TEST(Scenario, TheHerosFistsAndPistolHurtABoss) {
    struct Case {
        const char* name;
        std::string steps;
        int died;
    };
    const Case cases[] = {
        {"fists", Punches(60) + R"({"scene": "Game", "at": 50.0, "app": "quit"})", 1},
        {"pistol", R"({"scene": "Game", "at": 3.5, "tap": "ChangeRight"},
                     {"scene": "Game", "at": 4.5, "touch": "Fire", "for": 2.5},
                     {"scene": "Game", "at": 8.0, "app": "quit"})",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto story = app::ParseStory(R"({"input": [)" + tests::MenuToFreePlay() + "," + c.steps + "]}",
                                           "boss fight", 1.0 / 60.0);
        ASSERT_TRUE(story);
        app::SessionOptions options;
        options.seconds = 60;
        // The hook also runs for the menu, hence the early return. A failed ASSERT leaves only
        // this lambda; the session still runs on.
        options.onSceneLoaded = [](engine::World&, const std::string& scene) {
            if (scene != "Game") return;
            auto* hero = engine::FindObjectOfType<game::player::Player>(true);
            ASSERT_NE(hero, nullptr);
            const engine::Transform& t = hero->GetTransform();
            const engine::Vector3 at = t.Position() + t.Forward() * 1.8f;
            // The boss takes the hero's own rotation, so it starts with its back to him.
            engine::GameObject* boss = engine::Instantiate(engine::Prefab{content::kBossPrefab}, at, t.Rotation());
            ASSERT_NE(boss, nullptr);
            boss->GetComponent<game::missions::BossManager>()->Setup({{at, t.Rotation()}});
        };
        const app::SessionResult run = app::RunSession(options, *story);
        const engine::Json& bosses = run.summary["bosses"];
        EXPECT_EQ(bosses["spawned"], 1);
        EXPECT_GT(bosses["fired"].get<int>(), 0);
        // The pistol case expects no death, so this is its proof that the shots did damage.
        EXPECT_LT(bosses["lowestHealth"].get<double>(), 0.95);
        EXPECT_EQ(bosses["died"], c.died);
        EXPECT_EQ(run.summary["death"]["deaths"], 0);
        EXPECT_EQ(run.summary["log"]["errors"], 0);
    }
}

}  // namespace
