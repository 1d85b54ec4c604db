#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/json/fields.h"

namespace engine {

// How the attribution stand-in answers: the install's conversion data after a delay.
struct ConversionScript {
    double delay = 2;
    bool fails = false;
    std::string failMessage = "Conversion data unavailable";
    std::string status = "Organic";  // "Organic" or "Non-organic"
    std::string mediaSource = "organic";
    std::string campaign;
    bool firstLaunch = true;

    void Visit(Fields& f);
};

// One ad-revenue report.
struct AdRevenueRecord {
    std::string network;
    std::string currency;
    double revenue = 0;
    Json parameters;
};

// The attribution stand-in: started with a key (never logged in full), it delivers the
// install's conversion data (media source, campaign ...) after the scripted delay, on the main
// thread, and records in-app events and ad revenue. The script is read from the
// "standin_attribution" setting when present.
class AttributionService : public WorldModule {
public:
    using ConversionCallback = std::function<void(const std::map<std::string, std::string>& data)>;
    using FailureCallback = std::function<void(const std::string& error)>;

    explicit AttributionService(World& world);
    ~AttributionService() override;

    void SetScript(ConversionScript script) { script_ = std::move(script); }
    // Who hears the conversion data (set before Start).
    void SetConversionListener(ConversionCallback onData, FailureCallback onFailure);
    // Starts the service; the conversion data follows once per start.
    void Start(const std::string& devKey, const std::string& appId);
    bool Started() const { return started_; }

    void LogEvent(const std::string& name, const Json& values = Json::object());
    void LogAdRevenue(AdRevenueRecord record);

    const std::vector<std::pair<std::string, Json>>& Events() const { return events_; }
    const std::vector<AdRevenueRecord>& AdRevenue() const { return revenue_; }

    static AttributionService& Current();

private:
    World& world_;
    ConversionScript script_;
    ConversionCallback onData_;
    FailureCallback onFailure_;
    bool started_ = false;
    std::vector<std::pair<std::string, Json>> events_;
    std::vector<AdRevenueRecord> revenue_;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
