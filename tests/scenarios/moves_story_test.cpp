#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/session.h"
#include "app/story.h"
#include "content/content.h"
#include "engine/core/world.h"

namespace {

// The story of the hero's moves from the start point: into the parked car by its button and
// out again, over the low wall, up the building beside the street, across it in flight, down
// in a glide and onto the next building by the rope.
app::SessionResult PlayMovesStory() {
    const std::string path = (std::filesystem::path(content::DataDirectory()) / "stories" / "moves.json").string();
    auto story = app::LoadStory(path, 1.0 / 60.0);
    EXPECT_TRUE(story);
    app::SessionOptions options;
    options.seconds = 60;
    return app::RunSession(options, story ? *story : app::Story{});
}

TEST(Scenario, TheHeroSitsInTheCarVaultsClimbsFliesGlidesAndSwingsOnTheRope) {
    const app::SessionResult run = PlayMovesStory();
    const engine::Json& s = run.summary;
    EXPECT_EQ(s["scenes"]["active"], "Game");
    const engine::Json& m = s["moves"];
    EXPECT_EQ(m["vehicle"]["entries"], 1);
    EXPECT_EQ(m["vehicle"]["exits"], 1);
    // The get-out button comes five seconds after the get-in.
    EXPECT_GT(m["vehicle"]["seconds"].get<double>(), 5);
    EXPECT_EQ(m["vaults"], 1);
    EXPECT_GE(m["wallClimbs"].get<int>(), 1);
    EXPECT_GT(m["highestClimb"].get<double>(), 30);  // the building beside the street is 36 m high
    EXPECT_EQ(m["flights"], 1);
    EXPECT_GT(m["secondsFlying"].get<double>(), 3);
    EXPECT_GE(m["glides"].get<int>(), 1);
    EXPECT_EQ(m["ropeShots"], 1);
    // The rope left the hero clinging to the next building's wall, above the street.
    EXPECT_GT(s["hero"]["position"][1].get<double>(), 5);
    EXPECT_EQ(s["log"]["errors"], 0);

    const app::SessionResult second = PlayMovesStory();
    EXPECT_EQ(second.summary.dump(), s.dump());
}

}  // namespace
