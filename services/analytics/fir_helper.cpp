#include "services/analytics/fir_helper.h"

#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/json/fields.h"
#include "engine/platform/analytics_service.h"

namespace game::services {
namespace {

// The line is put together on the stack: a skill start logs one without an allocation.
void LogLine(std::string_view prefix, const std::string& title) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "{}{}", prefix, title);
    engine::Log::Info(std::string_view(line.data(), line.size()));
}

}  // namespace

FIRhelper::FIRhelper(engine::GameObject& owner) : Behaviour(owner) {}

void FIRhelper::Awake() {
    engine::Instance<FIRhelper>::ClaimFirst(*this);
    listWaitLog.clear();
}

void FIRhelper::logEvent(const std::string& title) {
    FIRhelper* live = Instance();
    if (live != nullptr && live->statusInitFir == 1) {
        Send(title);
        LogLine("roraz: fir log1 event=", title);
        return;
    }
    // Before any FIRhelper exists there is no queue to keep it in: the event is lost.
    if (live != nullptr) live->listWaitLog.push_back(title);
    LogLine("roraz: fir memlog=", title);
}

void FIRhelper::logEventAdsPaidAdmob(int32_t typeAds, const std::string& adunitId, int32_t precisionType,
                                     const std::string& currencyCode, int64_t valueMicros) {
    // Like every event, it goes out only once the analytics service has started.
    FIRhelper* live = Instance();
    if (live == nullptr || live->statusInitFir != 1) {
        LogLine("roraz: fir memlog=", "ad_impression");
        return;
    }
    static constexpr const char* kFormats[] = {"banner", "interstitial", "reward_video", "app_open_ads", "native"};
    const char* format = typeAds >= 0 && typeAds < 5 ? kFormats[typeAds] : "";
    engine::Json parameters = {{"ad_platform", "admob"},
                               {"ad_source", "admob"},
                               {"ad_unit_name", adunitId},
                               {"ad_format", format},
                               {"value", static_cast<double>(valueMicros) / 1e6},
                               {"currency", currencyCode},
                               {"precision", precisionType}};
    engine::AnalyticsService::Current().LogEvent("ad_impression", parameters);
}

void FIRhelper::InitializeFirebase() {
    engine::Log::Info("roraz: firHelper InitializeFirebase");
    statusInitFir = 1;
    std::vector<std::string> waiting;
    waiting.swap(listWaitLog);
    for (const std::string& name : waiting) {
        Send(name);
        engine::Log::Info("roraz: fir log11 event=" + name);
    }
}

void FIRhelper::Send(const std::string& title) {
    engine::AnalyticsService::Current().LogEvent(title);
}

}  // namespace game::services
