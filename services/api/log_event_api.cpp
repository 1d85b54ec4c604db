/*
 * Builds web event-log entries and appends them to a queue in memory. LogAds composes a JSON body
 * and hands it to LogEvent, which checks the stored flag and stamps the time. Entries are added at
 * the back, so the queue keeps the order of the calls.
 */
#include "services/api/log_event_api.h"

#include "engine/core/instance.h"
#include "engine/json/fields.h"
#include "engine/settings/settings.h"
#include "services/common/game_res.h"
#include "services/common/sdk_util.h"

namespace game::services {

LogEventApi* LogEventApi::Instance() {
    return engine::Instance<LogEventApi>::Get();
}

LogEventApi* LogEventApi::InstanceOrNull() {
    return engine::Instance<LogEventApi>::GetIfMade();
}

bool LogEventApi::InstanceExists() {
    return engine::Instance<LogEventApi>::Exists();
}

void LogEventApi::LogEvent(MyEventLog eventLog, const std::string& jsonData, bool) {
    // The flag is read at each call, so a changed setting counts from the next entry on.
    if (engine::Settings::GetInt("mem_flag_log", 1) != 1) return;
    listQueueLog.push_back({SdkUtil::CurrentTimeMilis(), eventLog, jsonData, 0});
}

void LogEventApi::LogAds(AdsTypeLog typeLog, const std::string& where) {
    const int count = engine::Settings::GetInt("gameResCountAds", 1);
    // Built as JSON so a placement with a quote or backslash still makes a valid entry.
    const engine::Json body = {{"level", GameRes::LevelCommon()},
                               {"typeAd", typeLog == AdsTypeLog::Interstitial ? "Interstitial" : "Reward"},
                               {"where", where},
                               {"count", count}};
    LogEvent(MyEventLog::logAd, body.dump(), false);
    // Raised even when the flag made LogEvent drop the entry. The first advert carries 1 and
    // leaves 2 in the store.
    engine::Settings::SetInt("gameResCountAds", count + 1);
}

}  // namespace game::services
