#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/story.h"
#include "core/persistence/base_profile.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "tests/support/temp_path.h"

namespace app {
namespace {

// A story's profile values reach a new profile only: a data folder that holds a profile keeps
// it untouched, and either way one log line says what happened.
TEST(StoryProfile, SeedsOnlyAnEmptyDataFolder) {
    const auto story =
        ParseStory(R"({"profile": {"Loadout": {"ActiveSuperpowers": [7, 0, 0]}, "Note": "hi"}})", "seed", 1.0 / 60.0);
    ASSERT_TRUE(story);
    ASSERT_EQ(story->profile.size(), 2u);
    const std::filesystem::path folder = tests::UniqueTempPath("brannic_profile_seed");
    std::filesystem::remove_all(folder);
    engine::WorldOptions options;
    options.dataDirectory = folder.string();
    const std::string loadout = std::string(game::core::BaseProfile::SerializationPrefix) + "Loadout";
    {
        engine::World world(options);
        engine::LogCapture log;
        ApplyProfileSeed(world, *story);
        EXPECT_EQ(world.Settings().GetString(loadout), R"({"ActiveSuperpowers":[7,0,0]})");
        EXPECT_EQ(world.Settings().GetString(std::string(game::core::BaseProfile::SerializationPrefix) + "Note"), "hi");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "a new profile starts with the story's 2 stored values"));
        world.Settings().SetString(loadout, "mine");
        world.Settings().Save();
    }
    {
        engine::World world(options);
        engine::LogCapture log;
        ApplyProfileSeed(world, *story);
        EXPECT_EQ(world.Settings().GetString(loadout), "mine");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "holds a profile already"));
    }
    std::filesystem::remove_all(folder);
    // A profile that is not an object refuses the story.
    engine::LogCapture log;
    EXPECT_FALSE(ParseStory(R"({"profile": [1]})", "bad", 1.0 / 60.0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace app
