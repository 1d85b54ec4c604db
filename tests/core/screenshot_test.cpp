/*
 * Takes a screenshot in a world with its own data folder and a fixed clock, then checks the log
 * message and the file name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/utilities/gameplay_utils.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game::core {
namespace {

TEST(Screenshot, EngineCaptureWritesAPngNamedBySizeAndTime) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("brannic-shot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        engine::WorldOptions options;
        options.dataDirectory = folder.string();
        engine::World world(options);
        // A fixed clock makes the date and time in the file name predictable.
        world.clock.SetUtcNow(engine::DateTime(2026, 12, 30, 17, 5, 9, 0, engine::DateTimeKind::Utc));
        engine::LogCapture log;
        GameplayUtils::PerformScreenshot();
        EXPECT_TRUE(log.Contains("Screenshot saved to location"));
    }
    EXPECT_TRUE(fs::exists(folder / "screen-1920x1080-261230-170509.png"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace game::core
