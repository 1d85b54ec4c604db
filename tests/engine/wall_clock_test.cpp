#include "engine/time/wall_clock.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(WallClock, StartsAtAFixedDateAndReadsLocalTimeByOffset) {
    WallClock clock;
    EXPECT_EQ(clock.UtcNow().ToRoundTripString(), "2026-01-01T12:00:00.0000000Z");
    EXPECT_EQ(clock.UtcTicks(), clock.UtcNow().Ticks());

    clock.SetLocalOffsetMinutes(-8 * 60);
    EXPECT_EQ(clock.Now().ToRoundTripString(), "2026-01-01T04:00:00.0000000-08:00");
    EXPECT_EQ(clock.Now(), clock.UtcNow());
}

TEST(WallClock, SetUtcNowConvertsLocalValues) {
    WallClock clock;
    clock.SetUtcNow(DateTime(2026, 6, 1, 9, 30, 0, 0, DateTimeKind::Local, 120));
    EXPECT_EQ(clock.UtcNow().ToRoundTripString(), "2026-06-01T07:30:00.0000000Z");
    clock.SetUtcNow(DateTime(2026, 6, 1, 9, 30));
    EXPECT_EQ(clock.UtcNow().ToRoundTripString(), "2026-06-01T09:30:00.0000000Z");
}

TEST(WallClock, FrameStepsAddUpWithoutDrift) {
    WallClock clock;
    int64_t start = clock.UtcTicks();
    for (int frame = 0; frame < 60 * 60; ++frame) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.UtcTicks() - start, 60 * TimeSpan::TicksPerSecond);
    clock.Advance(86400.0);
    EXPECT_EQ(clock.UtcNow().ToRoundTripString(), "2026-01-02T12:01:00.0000000Z");
}

TEST(WallClock, RefusesToRunBackwards) {
    LogCapture capture;
    WallClock clock;
    int64_t start = clock.UtcTicks();
    clock.Advance(-1.0);
    clock.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.UtcTicks(), start);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace engine
