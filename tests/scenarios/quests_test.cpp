#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/session.h"
#include "app/story.h"
#include "content/content.h"
#include "engine/core/world.h"

namespace {

// One of the quest stories of the data folder, played as brannic plays it.
app::SessionResult PlayQuestStory(const std::string& name) {
    const std::string path = (std::filesystem::path(content::DataDirectory()) / "stories" / name).string();
    auto story = app::LoadStory(path, 1.0 / 60.0);
    EXPECT_TRUE(story) << path;
    app::SessionOptions options;
    options.seconds = 200;
    return app::RunSession(options, story ? *story : app::Story{});
}

// The city's first quest, then the one it unlocks: the hero takes the parked car, drives it
// round the corner, gets out to walk into the start point of "Wheels" and back in, which takes
// the car; he drives it south to the garage's crossing and leaves it there.
TEST(Scenario, TheQuestsStoryTakesACarToTheGarageAndLeavesIt) {
    const app::SessionResult run = PlayQuestStory("quests.json");
    const engine::Json& quests = run.summary["quests"];
    EXPECT_EQ(quests["started"], (engine::Json{"Welcome", "Wheels"}));
    EXPECT_EQ(quests["completed"], (engine::Json{"Welcome", "Wheels"}));
    // Two tasks of the first, three of the second.
    EXPECT_EQ(quests["tasksDone"], 5);
    EXPECT_EQ(quests["failed"], 0);
    // 500 and 800 money with the VIP bonus, 100 and 150 experience with theirs.
    EXPECT_EQ(quests["moneyPaid"], 750 + 1200);
    EXPECT_EQ(quests["experiencePaid"], 400 + 300);
    // Into the parked car twice, out of it twice.
    EXPECT_EQ(run.summary["moves"]["vehicle"]["entries"], 2);
    EXPECT_EQ(run.summary["moves"]["vehicle"]["exits"], 2);
    EXPECT_EQ(run.summary["log"]["errors"], 0);
}

}  // namespace
