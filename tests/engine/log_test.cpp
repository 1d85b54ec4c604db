/*
 * Checks that a LogCapture records a Debug entry although the console level is set to Error, and
 * that the second argument of Log::Error becomes the entry's stack.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, CaptureSeesEveryLevelEvenBelowTheConsoleLevel) {
    LogCapture capture;
    LogLevel before = Log::ConsoleLevel();
    Log::SetConsoleLevel(LogLevel::Error);
    Log::Debug("quiet detail");
    Log::Error("broken", "Update of Player");
    Log::SetConsoleLevel(before);
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "quiet"));
    EXPECT_EQ(capture.Entries()[1].stack, "Update of Player");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
