#pragma once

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
