/*
 * Answers token requests and delivers pushed messages through the World's ServiceScheduler, so
 * callers and listeners are called back later, not from inside the call they made. Scheduled tasks
 * hold a weak pointer to alive_ and do nothing once the service is gone.
 */
#include "engine/platform/push_service.h"

#include "engine/core/log.h"
#include "engine/platform/secret_text.h"
#include "engine/platform/service_scheduler.h"
#include "engine/platform/stand_in_settings.h"

namespace engine {

void PushScript::Visit(Fields& f) {
    f("tokenDelay", tokenDelay);
    f("tokenFails", tokenFails);
    f("token", token);
}

PushService::PushService(World& world) : world_(world), alive_(std::make_shared<bool>(true)) {
    world_.Module<ServiceScheduler>();
    ReadStandInSetting(world_, "standin_push", script_);
}

PushService::~PushService() = default;

void PushService::RequestToken(TokenCallback callback) {
    std::weak_ptr<bool> alive = alive_;
    world_.Module<ServiceScheduler>().After(script_.tokenDelay, [this, alive, callback = std::move(callback)] {
        if (!alive.lock()) return;
        // The script is read when the delay ends, so a SetScript made meanwhile decides the
        // outcome, though not the delay.
        if (script_.tokenFails) {
            Log::Warning("roraz: push token request failed");
            if (callback) callback(false, "");
            return;
        }
        token_ = script_.token;
        Log::Infof("roraz: push token {}", MaskSecret(token_));
        if (callback) callback(true, token_);
    });
}

void PushService::Deliver(Json data) {
    std::weak_ptr<bool> alive = alive_;
    world_.Module<ServiceScheduler>().After(0, [this, alive, data = std::move(data)] {
        if (!alive.lock()) return;
        // Stored before the event is raised, so a listener that reads Received() already finds
        // this message there.
        received_.push_back(data);
        onMessageReceived.Invoke(data);
    });
}

PushService& PushService::Current() {
    return World::Current().Module<PushService>();
}

}  // namespace engine
