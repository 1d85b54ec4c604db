#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "missions/extra/transformer_log_helpler.h"

namespace game::missions {
namespace {

using Mode = TransformerLogHelpler::GameMode;

struct PlayLog : ::testing::Test {
    engine::LogCapture log;
    engine::World world;

    TransformerLogHelpler& Create(float savePeriod = 30) {
        return engine::GameObject::Create("Log").AddComponentWith<TransformerLogHelpler>(
            [&](TransformerLogHelpler& l) { l.configDelayUpdateTime = savePeriod; });
    }
};

TEST_F(PlayLog, AKilledSectionIsReportedAtTheNextStartFromItsLastSave) {
    TransformerLogHelpler& first = Create();
    first.Initialize(Mode::ExtraMission);
    TransformerLogHelpler::UseSkill(3);
    TransformerLogHelpler::UseSkill(0);  // outside 1-5: ignored
    TransformerLogHelpler::UseSkill(6);
    world.RunFor(31);
    const std::string stored = engine::Settings::GetString("game_log", "");
    ASSERT_FALSE(stored.empty());
    engine::DestroyImmediate(&first.GetGameObject());
    // The next start reports it whatever mode it was written in, then clears it.
    Create();
    EXPECT_TRUE(log.Contains("end_section_in_01_mins"));
    EXPECT_TRUE(log.Contains("click_skill_three_01_times_in_section"));
    EXPECT_TRUE(log.Contains("click_skill_one_00_times_in_section"));
    EXPECT_EQ(engine::Settings::GetString("game_log", "x"), "");
}

// The count of reported sections belongs to its World: a new World starts from none.
TEST(PlayLogCount, EachWorldCountsItsOwnReportedSections) {
    for (const char* world : {"first", "second"}) {
        engine::World w;
        auto& playLog = engine::GameObject::Create("Log").AddComponent<TransformerLogHelpler>();
        EXPECT_EQ(TransformerLogHelpler::ReportedSections(), 0) << world;
        playLog.Initialize(Mode::FreeMode);
        playLog.LogEndSection();
        EXPECT_EQ(TransformerLogHelpler::ReportedSections(), 1) << world;
    }
}

TEST_F(PlayLog, StoredRecordsThatCannotBeReadAreDroppedOrMended) {
    struct Case {
        const char* stored;
        bool reported;
    } cases[] = {
        {"{not json", false},
        {"[1, 2]", false},
        {R"({"totalDiesTimes": "many"})", false},
        {R"({"beginTimeInSeconds": 0, "lastStoredTimeInSeconds": 70, "totalDiesTimes": 2, "skills": [4]})", true},
    };
    for (const Case& c : cases) {
        engine::LogCapture caseLog;
        engine::World caseWorld;
        engine::Settings::SetString("game_log", c.stored);
        engine::GameObject::Create("Log").AddComponent<TransformerLogHelpler>();
        EXPECT_EQ(caseLog.Contains("end_section_in_"), c.reported) << c.stored;
        EXPECT_EQ(caseLog.Count(engine::LogLevel::Warning), c.reported ? 0 : 1) << c.stored;
        EXPECT_EQ(engine::Settings::GetString("game_log", "x"), "") << c.stored;
        if (c.reported) {
            // The short skills list counts as five, the missing ones unused.
            EXPECT_TRUE(caseLog.Contains("end_section_in_03_mins"));
            EXPECT_TRUE(caseLog.Contains("end_section_dies_03_times"));
            EXPECT_TRUE(caseLog.Contains("click_skill_one_05_times_in_section"));
            EXPECT_TRUE(caseLog.Contains("click_skill_five_00_times_in_section"));
        }
    }
}

TEST_F(PlayLog, ShortSectionsAndNoSavePeriodLeaveNothingStored) {
    TransformerLogHelpler& l = Create(0);
    l.Initialize(Mode::FreeMode);
    world.RunFor(40);
    EXPECT_EQ(engine::Settings::GetString("game_log", ""), "");
    EXPECT_GT(l.log.playTimeSeconds, 39);
}

TEST_F(PlayLog, AnExtraMissionSectionReportsDeathsButNoSection) {
    TransformerLogHelpler& l = Create();
    l.Initialize(Mode::ExtraMission);
    world.RunFor(61);
    TransformerLogHelpler::LogShowSecondChance();
    TransformerLogHelpler::LogDieTime();
    EXPECT_TRUE(log.Contains("level_extra_mission_second_chance_in_03_mins"));
    EXPECT_TRUE(log.Contains("level_extar_mission_die_in_03_mins"));
    l.StoreLog();
    l.LogEndSection();
    EXPECT_FALSE(log.Contains("end_section_"));
    EXPECT_EQ(engine::Settings::GetString("game_log", "x"), "");
    EXPECT_FALSE(l.startCollectLog);
}

TEST_F(PlayLog, PlayAsCarBuckets) {
    TransformerLogHelpler& l = Create();
    struct Case {
        float seconds;
        const char* bucket;
    } cases[] = {{5, "00"}, {30, "01"}, {60, "03"}, {200, "05"}, {1000, "15+"}};
    for (const Case& c : cases) {
        l.log.playAsCarTimeInSeconds = c.seconds;
        EXPECT_EQ(l.GetTotalPlayAsCarTime(), c.bucket) << c.seconds;
    }
}

}  // namespace
}  // namespace game::missions
