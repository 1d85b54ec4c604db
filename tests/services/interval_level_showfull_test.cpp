/*
 * Builds IntervalLevelShowfull from text and checks that only three comma-separated whole numbers
 * are accepted. Any rejected text leaves deltal4Show at -1 and logs the exception.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/ads_config/interval_level_showfull.h"

namespace game::services {
namespace {

TEST(IntervalLevelShowfull, ATextThatIsNotThreeWholeNumbersIsLoggedAndShowsNothing) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"two parts", "3,10"},
        {"four parts", "3,10,2,1"},
        {"empty", ""},
        {"not a number", "3,x,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::LogCapture log;
        IntervalLevelShowfull interval(c.text);
        EXPECT_EQ(interval.deltal4Show, -1);
        EXPECT_TRUE(log.Contains("roraz: fromStringData ex=")) << c.text;
    }
    engine::World world;
    engine::LogCapture log;
    // The third number becomes deltal4Show, so "3,10,2" gives 2. This good text also shows that
    // the message is not logged unconditionally.
    IntervalLevelShowfull interval("3,10,2");
    EXPECT_EQ(interval.deltal4Show, 2);
    EXPECT_FALSE(log.Contains("fromStringData"));
}

}  // namespace
}  // namespace game::services
