/*
 * Pins the stored form of two player records: the daily-reward list, built from a calendar and
 * written as JSON, and the first-login time, kept as text. Both are compared with exact strings,
 * because a changed key, field name or date layout would no longer match what an earlier run
 * stored. The date cases go both ways, from DateTime to text and back, and a second table lists
 * texts the parser must refuse.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/json/fields.h"
#include "engine/time/date_time.h"
#include "frontend/data/data_user.h"
#include "frontend/data/transformer_data.h"

namespace game::frontend {
namespace {

TEST(DailyRecords, TheKeysAreTheStoredOnes) {
    EXPECT_STREQ(Data_User_DailyReward::kKey, "[transformer]data_user_daily_reward");
    EXPECT_STREQ(kFirstTimeLoginKey, "[transformer]first_time_login");
}

TEST(DailyRecords, TheDefaultHasOneUncollectedEntryPerDayInCalendarOrderAndKeepsTheSpelling) {
    DataDailyRewardSO calendar;
    // The ids 4, 0 and 7 are neither sorted nor contiguous, so the JSON below shows that entries
    // keep calendar order and carry the row's id, not its index.
    calendar.listRewardDaily = {
        {4, "", 100, ETypeReward::Gold}, {0, "", 2, ETypeReward::Transformer}, {7, "", 300, ETypeReward::Gold}};
    Data_User_DailyReward record = Data_User_DailyReward::Default(calendar);
    EXPECT_EQ(engine::ToJson(record).dump(),
              R"({"ListDataUser_Reward":[{"id":4,"isCollectd":false},{"id":0,"isCollectd":false},)"
              R"({"id":7,"isCollectd":false}]})");
}

TEST(DailyRecords, AutoIdNumbersTheDaysByTheirIndex) {
    DataDailyRewardSO calendar;
    // Two equal ids and a negative one show that AutoID overwrites whatever was there: the last
    // row goes from -3 to 2 and keeps its icon and value.
    calendar.listRewardDaily = {
        {9, "a", 1, ETypeReward::Gold}, {9, "b", 2, ETypeReward::Item}, {-3, "c", 3, ETypeReward::Color}};
    calendar.AutoID();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(calendar.listRewardDaily[i].id, i);
    EXPECT_EQ(calendar.listRewardDaily[2].icon, "c");
    EXPECT_EQ(calendar.listRewardDaily[2].value, 3);
}

TEST(DailyRecords, TheFirstLoginTimeIsThePhonesGeneralDateTextAndReadsBack) {
    struct Case {
        const char* name;
        engine::DateTime local;
        const char* text;
    };
    // Hour 14 becomes 2 PM; minutes and seconds are padded to two digits, month, day and hour are
    // not.
    const Case cases[] = {
        {"afternoon, one-digit month and day", engine::DateTime(2026, 1, 5, 14, 7, 9), "1/5/2026 2:07:09 PM"},
        {"midnight is 12 AM", engine::DateTime(2026, 12, 31, 0, 0, 0), "12/31/2026 12:00:00 AM"},
        {"noon is 12 PM", engine::DateTime(2027, 2, 28, 12, 30, 0), "2/28/2027 12:30:00 PM"},
        {"the last second of the morning", engine::DateTime(2028, 2, 29, 11, 59, 59), "2/29/2028 11:59:59 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstTimeLoginText(c.local), c.text);
        std::optional<engine::DateTime> read = ParseFirstTimeLogin(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Ticks(), c.local.Ticks());
    }
}

TEST(DailyRecords, AnotherFormOfFirstLoginTextReadsAsNothing) {
    // The near misses matter most: 14 with PM, 30 February, month 13, text after the PM and a
    // two-digit year.
    for (const char* text :
         {"", "2026-01-05T14:07:09", "1/5/2026", "1/5/2026 2:07:09", "1/5/2026 14:07:09 PM", "2/30/2026 1:00:00 AM",
          "13/1/2026 1:00:00 AM", "1/5/2026 2:07:09 PM extra", "1/5/26 2:07:09 PM"}) {
        EXPECT_FALSE(ParseFirstTimeLogin(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace game::frontend
