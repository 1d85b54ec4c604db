/*
 * Pins down the results callers get from the service helpers: the deferred online time, short
 * money text, stamp conversion, tablet detection, stored levels, rating levels and the new-day
 * check. Tests that depend on settings, the screen or the clock build an engine::World first and
 * write their inputs into it before calling the helper. Table tests build a new World for each
 * case, so the inputs are set up again every time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/settings/settings.h"
#include "engine/time/date_time.h"
#include "services/api/api_manager.h"
#include "services/common/game_res.h"
#include "services/common/sdk_util.h"
#include "services/sdk/sdk_manager.h"

namespace game::services {
namespace {

TEST(ApiManager, TheOnlineTimeAnswersFailureOnALaterFrame) {
    engine::World world;
    std::optional<std::pair<bool, int64_t>> answer;
    ApiManager::getTimeOnline([&](bool ok, int64_t ms) { answer = {ok, ms}; });
    // The callback must not run inside getTimeOnline itself. The empty optional tells "not
    // answered yet" apart from the failure answer {false, -1}, which one Step has to deliver.
    EXPECT_FALSE(answer.has_value());
    world.Step();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->first);
    EXPECT_EQ(answer->second, -1);
}

TEST(SdkUtil, TheShortMoneyTextTakesTheLargestUnitPastItsLimit) {
    // The unit's count is cut, not rounded: 999'999 gives 999K and 2'999'999'999 gives 2B.
    // Thousands are shortened from 10'000 on, so 9'999 stays written in full, while M and B start
    // at exactly one of their unit.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},          {9'999, "9999"},       {10'000, "10K"},       {999'999, "999K"},
        {1'000'000, "1M"}, {999'999'999, "999M"}, {1'000'000'000, "1B"}, {2'999'999'999, "2B"},
    };
    for (const auto& [money, text] : cases) EXPECT_EQ(SdkUtil::convertMoneyToString(money), text) << money;
}

TEST(SdkUtil, AStampAboveTenToTheTwelveIsMillisecondsAndAnyOtherSeconds) {
    struct Case {
        const char* name;
        int64_t stamp;
        engine::DateTime utc;
    };
    // 1'000'000'000'001 is read as 1'000'000'000 s and 1 ms, hence 01:46:40.001, while
    // 1'700'000'000 is below the limit and read as whole seconds.
    const Case cases[] = {
        {"seconds", 1'700'000'000, engine::DateTime(2023, 11, 14, 22, 13, 20)},
        {"milliseconds", 1'700'000'000'123, engine::DateTime(2023, 11, 14, 22, 13, 20, 123)},
        {"just above the limit", 1'000'000'000'001, engine::DateTime(2001, 9, 9, 1, 46, 40, 1)},
        {"the epoch", 0, engine::DateTime(1970, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::DateTime read = SdkUtil::timeStamp2DateTime(c.stamp);
        // The expected values are built without a kind, so the kind is checked apart from the
        // ticks. Comparing ticks also catches a lost millisecond part.
        EXPECT_EQ(read.Kind(), engine::DateTimeKind::Utc);
        EXPECT_EQ(read.Ticks(), c.utc.Ticks());
    }
}

TEST(SdkUtil, ATabletIsAScreenNarrowerThanOnePointSixFive) {
    struct Case {
        const char* name;
        int width, height;
        bool tablet;
    };
    // The ratio is that of the longer side to the shorter: 1080 x 1920 counts as 1.78, not 0.56,
    // and so is no tablet. 2048 / 1536 is 1.33. The limit itself is excluded, as 1650 / 1000
    // shows.
    const Case cases[] = {
        {"4:3 tablet", 2048, 1536, true},      {"16:9 phone", 1920, 1080, false},
        {"portrait phone", 1080, 1920, false}, {"just below 1.65", 1649, 1000, true},
        {"exactly 1.65", 1650, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(SdkUtil::isiPad(), c.tablet);
    }
}

TEST(GameRes, TheCommonLevelIsReadOnceAndOtherLevelsEachTime) {
    engine::World world;
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 1);
    engine::Settings::SetInt("game_res_lv_cm", 5);
    engine::Settings::SetInt("game_res_lv_normal", 7);
    // This first read of the common level fixes it at 5. The 9 written below is therefore not
    // seen, not even through GetLevel(Common), while the normal level follows its setting from 7
    // to 8.
    EXPECT_EQ(GameRes::LevelCommon(), 5);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 7);
    engine::Settings::SetInt("game_res_lv_cm", 9);
    engine::Settings::SetInt("game_res_lv_normal", 8);
    EXPECT_EQ(GameRes::LevelCommon(), 5);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Common), 5);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 8);
}

TEST(GameRes, TheCommonLevelDefaultsToOne) {
    engine::World world;
    EXPECT_EQ(GameRes::LevelCommon(), 1);
}

TEST(SDKManager, TheRatingLevelsAreTheStoredCommaList) {
    struct Case {
        const char* name;
        const char* stored;  // null: nothing stored
        int level;
        bool show;
    };
    // A level has to match a whole entry: 0 ends the listed 40 and 60 begins with the listed 6,
    // yet neither may show the popup. A stored list is not merged with the default, so with ",3,"
    // level 6 no longer counts.
    const Case cases[] = {
        {"default first", nullptr, 6, true},
        {"default last", nullptr, 40, true},
        {"default, not listed", nullptr, 7, false},
        {"a listed number's prefix", nullptr, 3, false},
        {"a listed number's suffix", nullptr, 0, false},
        {"a longer number", nullptr, 60, false},
        {"stored list", ",3,", 3, true},
        {"stored list replaces the default", ",3,", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        if (c.stored != nullptr) engine::Settings::SetString("mem_lv_showrate", c.stored);
        EXPECT_EQ(SDKManager::isShowRate(c.level), c.show);
    }
}

TEST(SDKManager, ANewDayIsATodayLaterThanTheStoredDate) {
    struct Case {
        const char* name;
        int year, month, day;  // the stored date; -1 when none
        bool newDay;
    };
    // Today is 2026-03-10 (local).
    const Case cases[] = {
        {"first launch", -1, -1, -1, true},
        {"same day", 2026, 3, 10, false},
        {"yesterday", 2026, 3, 9, true},
        {"a later day of an earlier month", 2026, 2, 28, true},
        {"a later month of an earlier year", 2025, 12, 31, true},
        {"the clock set back a day", 2026, 3, 11, false},
        {"the clock set back a month", 2026, 4, 1, false},
        {"the clock set back a year", 2027, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        world.clock.SetLocalOffsetMinutes(-300);
        // 02:00 UTC on 11 March less 300 minutes is 21:00 on 10 March. The UTC and local dates
        // differ on purpose: a check that used the UTC date would report a new day in the "same
        // day" case.
        world.clock.SetUtcNow(engine::DateTime(2026, 3, 11, 2, 0, 0, 0, engine::DateTimeKind::Utc));
        if (c.year != -1) {
            engine::Settings::SetInt("mem_year_4new", c.year);
            engine::Settings::SetInt("mem_month_4new", c.month);
            engine::Settings::SetInt("mem_day_4new", c.day);
        }
        engine::LogCapture log;
        // Adding the component already runs the day check, with no Step needed, so the clock and
        // the stored date must be set before this line.
        SDKManager& sdk = engine::GameObject::Create("SDKManager").AddComponent<SDKManager>();
        EXPECT_EQ(sdk.flagNewDay, c.newDay);
        EXPECT_EQ(log.Contains("roraz: SdkManager new day"), c.newDay);
        // A new day stores today; otherwise the stored date stays.
        EXPECT_EQ(engine::Settings::GetInt("mem_year_4new", -1), c.newDay ? 2026 : c.year);
        EXPECT_EQ(engine::Settings::GetInt("mem_month_4new", -1), c.newDay ? 3 : c.month);
        EXPECT_EQ(engine::Settings::GetInt("mem_day_4new", -1), c.newDay ? 10 : c.day);
        // Asking again answers false in every case: a new day has just been stored as today, and
        // otherwise the stored date is still today or later. flagNewDay is what keeps the answer
        // from the start.
        EXPECT_FALSE(sdk.isNewDay());
    }
}

}  // namespace
}  // namespace game::services
