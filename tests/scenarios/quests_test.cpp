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
// the car; he drives it south to the garage's crossing and leaves it there. Then he flies to the
// start of the timed quest "Wheels" unlocks and, with no crowd at hand for its ten-kill combo,
// cancels it from the quest panel: it goes back to its start point, where he still stands, and
// starts again.
TEST(Scenario, TheQuestsStoryTakesACarToTheGarageAndLeavesIt) {
    const app::SessionResult run = PlayQuestStory("quests.json");
    const engine::Json& quests = run.summary["quests"];
    EXPECT_EQ(quests["started"], (engine::Json{"Welcome", "Wheels", "AgainstTheClock", "AgainstTheClock"}));
    EXPECT_EQ(quests["completed"], (engine::Json{"Welcome", "Wheels"}));
    // Two tasks of the first, three of the second.
    EXPECT_EQ(quests["tasksDone"], 5);
    EXPECT_EQ(quests["failed"], 1);
    // 500 and 800 money with the VIP bonus, 100 and 150 experience with theirs.
    EXPECT_EQ(quests["moneyPaid"], 750 + 1200);
    EXPECT_EQ(quests["experiencePaid"], 400 + 300);
    // Into the parked car twice, out of it twice.
    EXPECT_EQ(run.summary["moves"]["vehicle"]["entries"], 2);
    EXPECT_EQ(run.summary["moves"]["vehicle"]["exits"], 2);
    // The cancelled quest's failure sound is one of the city's.
    EXPECT_EQ(run.summary["log"]["errors"], 0);
}

// "A car for sale", the spontaneous quest whose start point waits at a crossing in the north-west:
// its car stands a little down the street; the hero gets in, backs it down to the crossing far south,
// drives it back up and walks the last metres to where the quest began. Its reward is the
// purchase offer, so it pays nothing.
TEST(Scenario, TheSpontaneousCarStoryTakesTheCarForARideAndBack) {
    const app::SessionResult run = PlayQuestStory("quests_spontaneous_car.json");
    const engine::Json& quests = run.summary["quests"];
    EXPECT_EQ(quests["started"], (engine::Json{"SpontaneousCar"}));
    EXPECT_EQ(quests["completed"], (engine::Json{"SpontaneousCar"}));
    EXPECT_EQ(quests["tasksDone"], 3);
    EXPECT_EQ(quests["failed"], 0);
    EXPECT_EQ(quests["moneyPaid"], 0);
    EXPECT_EQ(quests["experiencePaid"], 0);
    EXPECT_GT(run.summary["moves"]["vehicle"]["metresDriven"].get<double>(), 180);
    EXPECT_EQ(run.summary["log"]["errors"], 0);
}

// "A gun for sale": the hero flies down to its start point in the south-east (passing the start
// of the repeatable "Rumours", which starts and, a task that only talks, never ends), up to the
// dealer's point and on to the gang's corner, where the launcher the quest puts in his hands
// (the story's profile gives him rockets) brings five down. Its reward is the purchase offer.
TEST(Scenario, TheSpontaneousGunStoryTriesTheGunOnTheGangsCorner) {
    const app::SessionResult run = PlayQuestStory("quests_spontaneous_gun.json");
    const engine::Json& quests = run.summary["quests"];
    EXPECT_EQ(quests["started"], (engine::Json{"Rumours", "SpontaneousGun"}));
    EXPECT_EQ(quests["completed"], (engine::Json{"SpontaneousGun"}));
    EXPECT_EQ(quests["tasksDone"], 2);
    EXPECT_EQ(quests["failed"], 0);
    EXPECT_EQ(quests["moneyPaid"], 0);
    EXPECT_GE(run.summary["kills"]["byPlayer"].get<int>(), 5);
    EXPECT_EQ(run.summary["death"]["deaths"], 0);
    EXPECT_EQ(run.summary["log"]["errors"], 0);
}

// "The collector": the hero flies to its start west of his own and on to the gang's corner by
// the quay, where the launcher the story's profile gives him brings the corner down. Each of the
// five drops the case the first task asks for, but nothing in the city picks a pickup up yet (a
// touch of a pickup comes with the shop's pickups), so the quest waits at its first task: its
// count of cases and its purchase do not run.
TEST(Scenario, TheCollectorStoryBringsTheGangsCornerDownAndTheQuestWaitsForItsCases) {
    const app::SessionResult run = PlayQuestStory("quests_collector.json");
    const engine::Json& quests = run.summary["quests"];
    EXPECT_EQ(quests["started"], (engine::Json{"Collector"}));
    EXPECT_EQ(quests["completed"], engine::Json::array());
    EXPECT_EQ(quests["tasksDone"], 0);
    EXPECT_EQ(quests["failed"], 0);
    EXPECT_EQ(run.summary["fights"]["gangDown"], 5);
    EXPECT_GT(run.summary["combat"]["shotsByWeapon"]["Launcher"].get<int>(), 0);
    EXPECT_EQ(run.summary["death"]["deaths"], 0);
    EXPECT_EQ(run.summary["log"]["errors"], 0);
}

// "Hold the line": walking into its start by the western quay sends the hero to the quay at once
// (its first task is the teleport), where he holds out its three waves and is paid 1500 money and
// 400 experience with their VIP bonuses.
TEST(Scenario, TheHoldTheLineStorySendsTheHeroToTheQuayAndHeHoldsIt) {
    const app::SessionResult run = PlayQuestStory("quests_hold_the_line.json");
    const engine::Json& quests = run.summary["quests"];
    EXPECT_EQ(quests["started"], (engine::Json{"HoldTheLine"}));
    EXPECT_EQ(quests["completed"], (engine::Json{"HoldTheLine"}));
    EXPECT_EQ(quests["failed"], 0);
    EXPECT_EQ(quests["moneyPaid"], 2250);
    EXPECT_EQ(quests["experiencePaid"], 800);
    const engine::Json& at = run.summary["hero"]["position"];
    EXPECT_NEAR(at[0].get<double>(), -112, 1);
    EXPECT_NEAR(at[2].get<double>(), 141, 2);
    EXPECT_EQ(run.summary["log"]["errors"], 0);
}

}  // namespace
