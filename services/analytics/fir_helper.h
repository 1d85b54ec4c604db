#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/json/json_fwd.h"

namespace game::services {

// The gateway to the analytics service. Events logged before the service is ready wait in a
// queue and go out, in order, once it is. (Plain events only so far.)
class FIRhelper : public engine::Behaviour {
public:
    explicit FIRhelper(engine::GameObject& owner);

    // The gateway, or null when none has been made.
    static FIRhelper* Instance() { return engine::Instance<FIRhelper>::Get(); }
    static FIRhelper* InstanceOrNull() { return engine::Instance<FIRhelper>::Get(); }
    static bool InstanceExists() { return engine::Instance<FIRhelper>::Exists(); }

    // Sends the named event now when the service is ready, else queues it.
    static void logEvent(const std::string& title);
    // Revenue of one paid advert. The share "mem_va_of_ad_postfir" (percent, default 100) of the
    // value goes to the attribution service and into the stored running sums; the analytics
    // event "ad_impression" goes out once the service has started (before, it is logged and
    // dropped). When the sums reach 0.003 they start again from 0 and "Daily_Ads_Revenue" is
    // logged with their total.
    // In-house AdMob plug-in: typeAds names the format (0 "banner", 1 "interstitial",
    // 2 "reward_video", 3 "app_open_ads", 4 "native"); micro units over "ad_va_divide"; the
    // attribution report only while "is_log_admob_va2af" (default 1) is 1.
    static void logEventAdsPaidAdmob(int32_t typeAds, const std::string& adunitId, int32_t precisionType,
                                     const std::string& currencyCode, int64_t valueMicros);
    // MAX mediation: revenue in US dollars, reported under the ad source in lower case, and once
    // more as AdMob's when that network is AdMob's.
    static void logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                   const std::string& adSource, const std::string& adformat, double revenue,
                                   const std::string& countrycode, const std::string& netplacement);
    // The service has started: flushes the queue.
    void InitializeFirebase();

    // 0 until the service is ready, then 1.
    int statusInitFir = 0;
    std::vector<std::string> listWaitLog;

protected:
    void Awake() override;

private:
    // Hands one event to the phone's analytics service.
    static void Send(const std::string& title);
    // The revenue event and, at the threshold, the daily one.
    static void logEventAdsPaid(const engine::Json& parameters, double sum);
};

}  // namespace game::services
