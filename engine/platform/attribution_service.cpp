/*
 * Simulates an attribution service that answers Start once, after a scripted delay, with either
 * conversion data or a failure. The script is read from the settings at construction. Events and
 * ad revenue are simply collected in memory, whether or not Start was called.
 */
#include "engine/platform/attribution_service.h"

#include "engine/core/log.h"
#include "engine/platform/secret_text.h"
#include "engine/platform/service_scheduler.h"
#include "engine/platform/stand_in_settings.h"

namespace engine {

void ConversionScript::Visit(Fields& f) {
    f("delay", delay);
    f("fails", fails);
    f("failMessage", failMessage);
    f("status", status);
    f("mediaSource", mediaSource);
    f("campaign", campaign);
    f("firstLaunch", firstLaunch);
}

AttributionService::AttributionService(World& world) : world_(world), alive_(std::make_shared<bool>(true)) {
    world_.Module<ServiceScheduler>();
    ReadStandInSetting(world_, "standin_attribution", script_);
}

AttributionService::~AttributionService() = default;

// The callbacks are looked up when the answer arrives, so they may also be set after Start, as
// long as the delay has not run out.
void AttributionService::SetConversionListener(ConversionCallback onData, FailureCallback onFailure) {
    onData_ = std::move(onData);
    onFailure_ = std::move(onFailure);
}

void AttributionService::Start(const std::string& devKey, const std::string& appId) {
    // Later calls are ignored, even with another key or app id, so the conversion is reported at
    // most once.
    if (started_) return;
    started_ = true;
    Log::Infof("roraz: attribution start app {} key {}", appId, MaskSecret(devKey));
    std::weak_ptr<bool> alive = alive_;
    world_.Module<ServiceScheduler>().After(script_.delay, [this, alive] {
        // The step uses members of this service, so it must stop here if the service was destroyed
        // during the delay.
        if (!alive.lock()) return;
        if (script_.fails) {
            Log::Warningf("roraz: attribution conversion failed: {}", script_.failMessage);
            if (onFailure_) onFailure_(script_.failMessage);
            return;
        }
        // Values are all text, so the first-launch flag is passed as "true" or "false".
        std::map<std::string, std::string> data{
            {"status", script_.status},
            {"media_source", script_.mediaSource},
            {"campaign", script_.campaign},
            {"is_first_launch", script_.firstLaunch ? "true" : "false"},
        };
        Log::Infof("roraz: attribution conversion {} {}", script_.status, script_.mediaSource);
        if (onData_) onData_(data);
    });
}

void AttributionService::LogEvent(const std::string& name, const Json& values) {
    // Values that are not a JSON object are replaced by an empty one, and the event is still kept.
    events_.emplace_back(name, values.is_object() ? values : Json::object());
}

void AttributionService::LogAdRevenue(AdRevenueRecord record) {
    // Logged before the move below, which may leave the record's strings empty.
    Log::Infof("roraz: attribution ad revenue {} {} {}", record.network, record.revenue, record.currency);
    revenue_.push_back(std::move(record));
}

AttributionService& AttributionService::Current() {
    return World::Current().Module<AttributionService>();
}

}  // namespace engine
