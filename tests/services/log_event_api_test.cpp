/*
 * Checks how LogEventApi turns an advert into a queued JSON entry and keeps a running count in
 * Settings. The level is taken from Settings as well, and a stored switch can stop the queueing
 * without stopping the count.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/settings/settings.h"
#include "services/api/log_event_api.h"

namespace game::services {
namespace {

using engine::Settings;

TEST(LogEventApi, QueuesOneAdvertEntryPerAdvertWithARunningCount) {
    engine::World world;
    Settings::SetInt("game_res_lv_cm", 4);
    LogEventApi& api = *LogEventApi::Instance();
    api.LogAds(AdsTypeLog::Interstitial, "start_game");
    api.LogAds(AdsTypeLog::Reward, "say \"hi\"");

    ASSERT_EQ(api.listQueueLog.size(), 2u);
    EXPECT_EQ(api.listQueueLog[0].kind, MyEventLog::logAd);
    EXPECT_EQ(api.listQueueLog[0].tryCount, 0);
    // The comparison is on raw text, so it fixes the order of the fields as well as their values.
    EXPECT_EQ(api.listQueueLog[0].jsonData, R"({"level":4,"typeAd":"Interstitial","where":"start_game","count":1})");
    // A placement with quotes still makes valid JSON.
    const engine::Json second = engine::Json::parse(api.listQueueLog[1].jsonData);
    EXPECT_EQ(second["typeAd"], "Reward");
    EXPECT_EQ(second["where"], "say \"hi\"");
    EXPECT_EQ(second["count"], 2);
    // The store holds the number for the next advert: two entries used 1 and 2, leaving 3.
    EXPECT_EQ(Settings::GetInt("gameResCountAds", 0), 3);
}

TEST(LogEventApi, WithTheLogSwitchedOffNothingQueuesButTheCountGoesOn) {
    engine::World world;
    Settings::SetInt("mem_flag_log", 0);
    LogEventApi::Instance()->LogAds(AdsTypeLog::Reward, "shop");
    EXPECT_TRUE(LogEventApi::Instance()->listQueueLog.empty());
    // The count starts at 1, so a single unqueued advert moves it to 2.
    EXPECT_EQ(Settings::GetInt("gameResCountAds", 0), 2);
}

}  // namespace
}  // namespace game::services
