/*
 * Records analytics events, user properties, a user id and consent in memory and passes each
 * change to Append, which writes it as one JSON line. Switching collection off stops the
 * recording, except that consent is still remembered.
 */
#include "engine/platform/analytics_service.h"

#include "engine/core/log.h"
#include "engine/files/data_files.h"

namespace engine {

AnalyticsService::AnalyticsService(World& world) : world_(world) {}

void AnalyticsService::LogEvent(const std::string& name, const Json& parameters) {
    if (!enabled_) return;
    if (name.empty()) {
        Log::Warning("roraz: analytics event without a name dropped");
        return;
    }
    Json params = parameters.is_object() ? parameters : Json::object();
    events_.push_back({name, params, world_.time.frameCount});
    Append(Json{{"event", name}, {"params", params}});
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    if (!enabled_) return;
    properties_[name] = value;
    Append(Json{{"user_property", name}, {"value", value}});
}

void AnalyticsService::SetUserId(const std::string& id) {
    if (!enabled_) return;
    userId_ = id;
    Append(Json{{"user_id", id}});
}

// Purposes are merged, not replaced: after analytics_storage was granted, a call naming only
// ad_storage leaves it granted. The file line holds just the purposes of this call.
void AnalyticsService::SetConsent(const std::map<std::string, bool>& consent) {
    Json line = Json::object();
    for (const auto& [purpose, granted] : consent) {
        consent_[purpose] = granted;
        line[purpose] = granted ? "granted" : "denied";
    }
    if (enabled_) Append(Json{{"consent", line}});
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
    // Affects later calls only; what was recorded before stays in memory.
    enabled_ = enabled;
}

std::vector<AnalyticsEvent> AnalyticsService::EventsNamed(const std::string& name) const {
    std::vector<AnalyticsEvent> found;
    for (const auto& e : events_) {
        if (e.name == name) found.push_back(e);
    }
    return found;
}

AnalyticsService& AnalyticsService::Current() {
    return World::Current().Module<AnalyticsService>();
}

// Takes the line by value because it adds the frame number to it.
void AnalyticsService::Append(Json line) {
    if (logFile_.empty()) return;
    line["frame"] = world_.time.frameCount;
    // The indent of -1 keeps the JSON on a single line, as the line-based file needs. The replace
    // handler substitutes invalid UTF-8, where the default handler would throw.
    world_.Module<DataFiles>().AppendText(logFile_, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace engine
