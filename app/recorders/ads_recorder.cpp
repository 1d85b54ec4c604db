/*
 * Reads the ad and analytics totals once, when the summary is written, and keeps no state between
 * calls. Write draws on the networks' event histories, on the placement counts of the ads facade,
 * and on the log and the analytics services, and stores the results under "ads" and "analytics".
 * Lines prints from that JSON alone, so a key renamed in one method has to be renamed in the
 * other.
 */
#include "app/recorders/ads_recorder.h"

#include <ostream>
#include <string>
#include <string_view>

#include "ads/mediation/ads_helper.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/platform/ad_networks.h"
#include "engine/platform/analytics_service.h"
#include "services/analytics/fir_helper.h"

namespace app {
namespace {

// The events the game logged through its analytics gateway, which writes one line for each,
// whether the service took it, it waits for the service, or there was no gateway to keep it.
int LoggedAnalyticsEvents(const engine::LogCapture& log) {
    int logged = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        const std::string_view line = entry.message;
        // Both texts are matched from the first character of the message, so a change to the
        // wording or spacing of those log lines drops them from the count.
        if (line.starts_with("roraz: fir log1 event=") || line.starts_with("roraz: fir memlog=")) ++logged;
    }
    return logged;
}

// The interstitials the game asked for, by placement.
engine::Json InterstitialsAsked() {
    constexpr std::string_view prefix = "full:";
    engine::Json out = engine::Json::object();
    const game::ads::AdsHelper* facade = game::ads::AdsHelper::InstanceOrNull();
    // With no facade the result is an empty object, so the key is still written to the summary.
    if (facade == nullptr) return out;
    // Only the "full:" placements pass, and they lose the prefix: "full:menu" with 3 requests
    // becomes "menu": 3.
    for (const auto& [placement, c] : facade->PlacementCounts())
        if (placement.starts_with(prefix)) out[placement.substr(prefix.size())] = c.requests;
    return out;
}

// What the facade made of the requests at each placement ("full:" interstitials, "gift:" rewarded).
engine::Json Placements() {
    engine::Json out = engine::Json::object();
    const game::ads::AdsHelper* facade = game::ads::AdsHelper::InstanceOrNull();
    if (facade == nullptr) return out;
    // The full name stays as the key here, so "full:menu" and "gift:menu" remain two entries.
    for (const auto& [placement, c] : facade->PlacementCounts())
        out[placement] = {
            {"requests", c.requests}, {"shown", c.shows}, {"rewarded", c.rewards}, {"failed", c.failures}};
    return out;
}

}  // namespace

void AdsRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    int asked = 0, shown = 0, rewarded = 0;
    if (auto* networks = context.world.FindModule<engine::AdNetworks>()) {
        for (const std::string& name : networks->Names()) {
            for (const engine::AdEventRecord& record : networks->Get(name).History()) {
                // A request is counted by its answer, so one still loading is left out. A history
                // of loaded, shown, failed_to_load gives asked 2 and shown 1.
                if (record.event == "loaded" || record.event == "failed_to_load") ++asked;
                if (record.event == "shown") ++shown;
                if (record.event == "reward") ++rewarded;
            }
        }
    }
    s["ads"] = {{"asked", asked},
                {"shown", shown},
                {"rewarded", rewarded},
                {"interstitials", InterstitialsAsked()},
                {"placements", Placements()}};
    size_t sent = 0;
    if (auto* analytics = context.world.FindModule<engine::AnalyticsService>()) sent = analytics->Events().size();
    const size_t waiting = game::services::FIRhelper::Instance() != nullptr
                               ? game::services::FIRhelper::Instance()->listWaitLog.size()
                               : 0;
    s["analytics"] = {{"logged", LoggedAnalyticsEvents(context.log)}, {"sent", sent}, {"waiting", waiting}};
}

void AdsRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    out << "  ads: asked " << s["ads"]["asked"] << ", shown " << s["ads"]["shown"] << ", rewarded "
        << s["ads"]["rewarded"] << "; analytics events: " << s["analytics"]["logged"] << " logged, "
        << s["analytics"]["sent"] << " sent, " << s["analytics"]["waiting"] << " waiting\n";
    // The default lets a summary without placements end after the first line.
    const engine::Json& placements = s["ads"].value("placements", engine::Json::object());
    if (placements.empty()) return;
    out << "  ad placements:";
    const char* separator = " ";
    for (const auto& [placement, c] : placements.items()) {
        out << separator << placement << " " << c["requests"] << " asked, " << c["shown"] << " shown, " << c["rewarded"]
            << " rewarded, " << c["failed"] << " failed";
        separator = "; ";
    }
    out << "\n";
}

}  // namespace app
