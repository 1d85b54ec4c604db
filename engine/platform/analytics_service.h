#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/json/fields.h"

namespace engine {

// One logged analytics event.
struct AnalyticsEvent {
    std::string name;
    Json parameters;  // an object
    int64_t frame = 0;
};

// The analytics stand-in: events with parameters, user properties, a user id and consent,
// kept in memory and appended as JSON lines to a data-folder file (one line per event,
// property or consent change), so the program's runs can be read afterwards. Collection can
// be switched off, as the real service can; nothing is then recorded.
class AnalyticsService : public WorldModule {
public:
    explicit AnalyticsService(World& world);

    // Logs an event with parameters (a JSON object; anything else counts as none).
    void LogEvent(const std::string& name, const Json& parameters = Json::object());
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& id);
    // Consent by purpose ("analytics_storage", "ad_storage" ...): granted or denied.
    void SetConsent(const std::map<std::string, bool>& consent);
    void SetCollectionEnabled(bool enabled);
    bool CollectionEnabled() const { return enabled_; }

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    // Events of one name, in order.
    std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
    const std::map<std::string, std::string>& UserProperties() const { return properties_; }
    const std::map<std::string, bool>& Consent() const { return consent_; }
    const std::string& UserId() const { return userId_; }

    // The data-folder file lines go to; empty keeps everything in memory.
    void SetLogFile(std::string name) { logFile_ = std::move(name); }
    const std::string& LogFile() const { return logFile_; }

    static AnalyticsService& Current();

private:
    void Append(Json line);

    World& world_;
    std::vector<AnalyticsEvent> events_;
    std::map<std::string, std::string> properties_;
    std::map<std::string, bool> consent_;
    std::string userId_;
    std::string logFile_ = "analytics.jsonl";
    bool enabled_ = true;
};

}  // namespace engine
