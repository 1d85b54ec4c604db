#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::services {

// The kinds of web event-log entries; the names are the server's.
enum class MyEventLog {
    login = 0,
    logLevel = 1,
    logInApp = 2,
    logResource = 3,
    logSessionMode = 4,
    logAd = 5,
    logDie = 6,
    AdsMaxConversionData = 7
};
enum class AdsTypeLog { Interstitial = 0, Reward = 1 };

// One web event-log entry waiting to go out.
struct ObjectLog {
    // The device time in milliseconds when it was queued.
    int64_t logId = 0;
    MyEventLog kind = MyEventLog::login;
    std::string jsonData;
    int32_t tryCount = 0;
};

// The maker's web event log: one per World, made on first use. Entries wait in listQueueLog,
// oldest first. (Only the queue so far: the sender and the queue file are still to come.)
class LogEventApi {
public:
    static LogEventApi* Instance();
    static LogEventApi* InstanceOrNull();
    static bool InstanceExists();

    // Queues an entry, unless the stored "mem_flag_log" (default 1) is not 1.
    void LogEvent(MyEventLog eventLog, const std::string& jsonData, bool isFoceLog);
    // The "logAd" entry of one advert shown: common level, kind, placement and the running
    // stored count "gameResCountAds" (default 1), raised once the entry is handed on.
    void LogAds(AdsTypeLog typeLog, const std::string& where);

    std::vector<ObjectLog> listQueueLog;
};

}  // namespace game::services
