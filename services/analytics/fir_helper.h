#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"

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
    // Reports the revenue of one ad the in-house plug-in served as the analytics event
    // "ad_impression" once the service has started (before, it is logged and dropped); typeAds names the format
    // (0 "banner", 1 "interstitial", 2 "reward_video", 3 "app_open_ads", 4 "native"). (The
    // attribution report and the stored revenue sums come with the services layer.)
    static void logEventAdsPaidAdmob(int32_t typeAds, const std::string& adunitId, int32_t precisionType,
                                     const std::string& currencyCode, int64_t valueMicros);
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
};

}  // namespace game::services
