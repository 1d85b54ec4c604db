/*
 * Sends named events and ad revenue to the analytics and attribution services. Named events wait
 * in listWaitLog until InitializeFirebase sets statusInitFir to 1 and sends them, while ad events
 * that come earlier are only logged. The two paid-ad methods scale the amount by a stored
 * percentage, update running sums in the settings and pass the combined total to logEventAdsPaid,
 * which adds a daily revenue event once that total reaches the threshold.
 */
#include "services/analytics/fir_helper.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/json/fields.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/attribution_service.h"
#include "engine/settings/settings.h"

namespace game::services {
namespace {

// The line is put together on the stack: a skill start logs one without an allocation.
void LogLine(std::string_view prefix, const std::string& title) {
    // A line longer than the buffer's built-in storage moves to the heap, so long titles still
    // work.
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "{}{}", prefix, title);
    engine::Log::Info(std::string_view(line.data(), line.size()));
}

// The stored running revenue sums: MAX and ironSource in dollars, AdMob in undivided units.
constexpr const char* kMaxSum = "mem_paid_max_ltv";
constexpr const char* kIronSum = "mem_paid_iron_ltv";
constexpr const char* kAdmobSum = "mem_paid_admob_ltv";
// The sum at which the daily revenue event fires and the sums start again.
constexpr float kValueDailyAdRevenew = 0.003f;

// The percentage of each ad's revenue that is reported and summed; the default of 100 leaves
// amounts unchanged.
int64_t PostShare() {
    return engine::Settings::GetInt("mem_va_of_ad_postfir", 100);
}

// How many undivided AdMob units make an amount of 1: with the default, 2500000 units count as
// 0.0025.
int64_t RevenueDivide() {
    // A stored divisor of 0 or less would make every amount infinite: the default serves.
    const int64_t divide = engine::Settings::GetInt("ad_va_divide", 1000000000);
    return divide > 0 ? divide : 1000000000;
}

// All three are cleared together because the threshold is tested against their combined total; one
// left behind would be counted again in the next round.
void ResetSums() {
    engine::Settings::SetFloat(kMaxSum, 0);
    engine::Settings::SetFloat(kIronSum, 0);
    engine::Settings::SetInt(kAdmobSum, 0);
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
    // Ad unit ids stay out of the log.
    engine::Log::Debug(
        fmt::format("roraz: firhelper logEventAdsPaidAdmob typeAds={}, precisionType={}, "
                    "currencyCode={} valueMicros={}",
                    typeAds, precisionType, currencyCode, valueMicros));
    static constexpr const char* kFormats[] = {"banner", "interstitial", "reward_video", "app_open_ads", "native"};
    // A type outside 0 to 4 gives an empty format instead of reading past the table; 2 gives
    // "reward_video".
    const char* format = typeAds >= 0 && typeAds < 5 ? kFormats[typeAds] : "";
    // Multiplying before dividing keeps the precision of whole numbers: 1999 at 50 percent gives
    // 999, with the fraction dropped, where dividing first would give 950.
    const int64_t share = valueMicros * PostShare() / 100;
    const double divide = static_cast<double>(RevenueDivide());
    const double amount = static_cast<double>(share) / divide;
    if (engine::Settings::GetInt("is_log_admob_va2af", 1) == 1) {
        engine::AttributionService::Current().LogAdRevenue(
            {"googleadmob", currencyCode, amount, {{"ad_unit", adunitId}, {"ad_type", format}}});
    } else {
        engine::Log::Debug("roraz: firhelper logEventAdsPaidAdmob not post to AF");
    }
    engine::Json parameters = {{"ad_platform", "admob"}, {"ad_source", "admob"}, {"ad_unit_name", adunitId},
                               {"ad_format", format},    {"value", amount},      {"currency", "USD"}};
    const int64_t admobSum = share + engine::Settings::GetInt(kAdmobSum, 0);
    // Each stored sum is brought to the same scale before adding. Sums of 0.001 and 0.0005 with
    // 1600000 AdMob units at the default divisor make 0.0031, which passes 0.003 and resets all
    // three.
    const double sum = engine::Settings::GetFloat(kMaxSum, 0) + engine::Settings::GetFloat(kIronSum, 0) +
                       static_cast<double>(admobSum) / divide;
    if (sum >= kValueDailyAdRevenew) {
        ResetSums();
    } else {
        // Undivided units, kept whole; a sum past a 32-bit number stays at its largest.
        engine::Settings::SetInt(kAdmobSum, static_cast<int32_t>(std::min<int64_t>(admobSum, INT32_MAX)));
    }
    // The total is passed by value, so the daily event still carries it after the stored sums have
    // been cleared.
    logEventAdsPaid(parameters, sum);
}

void FIRhelper::logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                   const std::string& adSource, const std::string& adformat, double revenue,
                                   const std::string& countrycode, const std::string& netplacement) {
    // A revenue of 0.02 at 50 percent counts as 0.01, both in the reports and in the running sum.
    const double amount = PostShare() * revenue / 100;
    engine::Log::Debug(
        fmt::format("roraz: firhelper logEventAdsPaidMax adSource={}, adformat={}, revenue={}, newva={}, "
                    "countrycode={}, netplacement={}",
                    adSource, adformat, revenue, amount, countrycode, netplacement));
    const engine::Json extra = {
        {"ad_unit", adunitId}, {"ad_type", adformat}, {"country", countrycode}, {"placement", netplacement}};
    std::string network = adSource;
    // Lower case makes the searches below independent of how the source is spelled. The unsigned
    // char parameter matters, since tolower is undefined for negative values.
    std::transform(network.begin(), network.end(), network.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    engine::AttributionService& attribution = engine::AttributionService::Current();
    attribution.LogAdRevenue({network, "USD", amount, extra});
    // With the setting at 1 any name containing "google" matches; otherwise it must contain
    // "admob". A match logs the amount once more under "googleadmob", beside the entry for its own
    // network.
    const bool admobNetwork = engine::Settings::GetInt("is_log_admob_va2af_me", 1) == 1
                                  ? network.find("google") != std::string::npos
                                  : network.find("admob") != std::string::npos;
    if (admobNetwork) attribution.LogAdRevenue({"googleadmob", "USD", amount, extra});
    engine::Json parameters = {{"ad_platform", "AppLovin"}, {"ad_source", adSource}, {"ad_unit_name", adUnitIdentifier},
                               {"ad_format", adformat},     {"value", amount},       {"currency", "USD"}};
    const double own = engine::Settings::GetFloat(kMaxSum, 0);
    const double sum = amount + own + engine::Settings::GetFloat(kIronSum, 0) +
                       engine::Settings::GetInt(kAdmobSum, 0) / static_cast<double>(RevenueDivide());
    if (sum >= kValueDailyAdRevenew) {
        ResetSums();
    } else {
        // Only this method's own share is stored; the other two sums were added for the comparison
        // and must not be folded in, or they would count twice.
        engine::Settings::SetFloat(kMaxSum, static_cast<float>(amount + own));
    }
    logEventAdsPaid(parameters, sum);
}

void FIRhelper::logEventAdsPaid(const engine::Json& parameters, double sum) {
    // Like every event, it goes out only once the analytics service has started.
    FIRhelper* live = Instance();
    if (live == nullptr || live->statusInitFir != 1) {
        LogLine("roraz: fir memlog=", "ad_impression");
    } else {
        engine::AnalyticsService::Current().LogEvent("ad_impression", parameters);
    }
    // Below the threshold only the impression is sent. At or above it the callers have already
    // reset the sums, so the daily event comes once for each time the total is reached.
    if (sum < kValueDailyAdRevenew) return;
    engine::Log::Debug(fmt::format("roraz: firhelper logEventAdsPaidDaily ltv={}", sum));
    if (live == nullptr || live->statusInitFir != 1) {
        LogLine("roraz: fir memlog=", "Daily_Ads_Revenue");
        return;
    }
    engine::AnalyticsService::Current().LogEvent("Daily_Ads_Revenue", {{"value", sum}, {"currency", "USD"}});
}

void FIRhelper::InitializeFirebase() {
    engine::Log::Info("roraz: firHelper InitializeFirebase");
    // Set before the queue is sent, so an event logged from now on goes straight out instead of
    // joining the queue.
    statusInitFir = 1;
    std::vector<std::string> waiting;
    // Swapping empties the member first: the loop walks a local list that new events cannot
    // change, and a second call does not send the same names again.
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
