/*
 * Turns configuration from a scripted source into text values by key, kept in three maps:
 * defaults_, active_ and the pending fetched_. A fetch picks its source after the scripted
 * latency, and its outcome goes through Finish, which flattens the values into fetched_ and calls
 * the waiting callbacks. Activate moves fetched_ into active_, and GetValue looks in active_
 * before defaults_.
 */
#include "engine/platform/remote_config_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "engine/core/log.h"
#include "engine/files/data_files.h"
#include "engine/platform/service_scheduler.h"
#include "engine/platform/stand_in_settings.h"
#include "engine/web/web_client.h"

namespace engine {

int64_t RemoteConfigValue::AsInt(int64_t fallback) const {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks matter: for "2.5" from_chars succeeds with 2 but stops at the point, so the text
    // goes on to the double path.
    if (ec == std::errc() && end == text.data() + text.size()) return value;
    if (text.empty()) return fallback;
    // Otherwise a number in any form ("2.5", "1e3") cut to its whole part, if it fits: "nan",
    // "inf" or "1e19" cannot be an int64 at all.
    double d = AsDouble(std::numeric_limits<double>::quiet_NaN());
    // The upper bound is exclusive because 2^63 is one above the largest int64, while -2^63 still
    // fits; casting a double outside the range is undefined. "-2.5" gives -2.
    if (std::isfinite(d) && d >= -0x1p63 && d < 0x1p63) return static_cast<int64_t>(d);
    Log::Warningf("roraz: remote config value \"{}\" is not a whole number in range; using {}", text.substr(0, 40),
                  fallback);
    return fallback;
}

double RemoteConfigValue::AsDouble(double fallback) const {
    // strtod consumes nothing of an empty text, which would pass the whole-text check below and
    // give 0 instead of the fallback.
    if (text.empty()) return fallback;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() ? value : fallback;
}

bool RemoteConfigValue::AsBool(bool fallback) const {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off") return false;
    return fallback;
}

void RemoteConfigScript::Visit(Fields& f) {
    f("latency", latency);
    f("fails", fails);
    f("failMessage", failMessage);
}

RemoteConfigService::RemoteConfigService(World& world) : world_(world), alive_(std::make_shared<bool>(true)) {
    world_.Module<ServiceScheduler>();
    ReadStandInSetting(world_, "standin_remote_config", script_);
}

RemoteConfigService::~RemoteConfigService() = default;

void RemoteConfigService::SetDefaults(const Json& defaults) {
    defaults_ = Flatten(defaults);
}

// Each source setter clears the other two, since a fetch takes the first one set: object, then
// file, then address.
void RemoteConfigService::SetSourceJson(Json values) {
    sourceJson_ = std::move(values);
    sourceFile_.clear();
    sourceUrl_.clear();
}

void RemoteConfigService::SetSourceFile(std::string fileName) {
    sourceJson_.reset();
    sourceFile_ = std::move(fileName);
    sourceUrl_.clear();
}

void RemoteConfigService::SetSourceUrl(std::string url) {
    sourceJson_.reset();
    sourceFile_.clear();
    sourceUrl_ = std::move(url);
}

void RemoteConfigService::FetchAsync(FetchCallback callback) {
    waiting_.push_back(std::move(callback));
    // waiting_ doubles as the mark of a fetch under way: the first entry starts it, later ones
    // only join. Null callbacks are queued too, as the entry itself counts.
    if (waiting_.size() > 1) return;
    Log::Info("roraz: remote config fetch");
    std::weak_ptr<bool> alive = alive_;
    world_.Module<ServiceScheduler>().After(script_.latency, [this, alive] {
        if (!alive.lock()) return;
        if (script_.fails) return Finish(std::nullopt, script_.failMessage);
        if (sourceJson_) return Finish(*sourceJson_, "");
        if (!sourceFile_.empty()) {
            auto text = world_.Module<DataFiles>().ReadText(sourceFile_);
            if (!text) return Finish(std::nullopt, "configuration file missing");
            // The error text is passed even when parsing works; Finish uses it only if there is no
            // JSON object, so a file holding [1, 2] fails with it too.
            return Finish(ParseJson(*text, sourceFile_), "configuration is not JSON");
        }
        if (!sourceUrl_.empty()) {
            world_.Module<WebClient>().Get(sourceUrl_, [this, alive](const WebResponse& r) {
                if (!alive.lock()) return;
                if (!r.Success()) return Finish(std::nullopt, r.Done() ? "HTTP " + std::to_string(r.code) : r.error);
                Finish(ParseJson(r.Text(), "remote configuration"), "configuration is not JSON");
            });
            return;
        }
        // No source: the service answers with nothing new, as a real one does before any publish.
        Finish(Json::object(), "");
    });
}

bool RemoteConfigService::Activate() {
    if (!fetched_) return false;
    // Compared before the values are moved away. Activation replaces active_ whole: a key the
    // fetch left out falls back to its default.
    bool changed = *fetched_ != active_;
    active_ = std::move(*fetched_);
    fetched_.reset();
    return changed;
}

void RemoteConfigService::FetchAndActivate(FetchCallback callback) {
    FetchAsync([this, callback = std::move(callback)](bool ok, const std::string& error) {
        if (ok) Activate();
        if (callback) callback(ok, error);
    });
}

RemoteConfigValue RemoteConfigService::GetValue(const std::string& key) const {
    // Presence decides, not content: an empty remote text still hides the default.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ConfigSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ConfigSource::Default};
    return {"", ConfigSource::Static};
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::set<std::string> keys;
    for (const auto& [k, v] : active_) keys.insert(k);
    for (const auto& [k, v] : defaults_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

RemoteConfigService& RemoteConfigService::Current() {
    return World::Current().Module<RemoteConfigService>();
}

void RemoteConfigService::Finish(std::optional<Json> values, const std::string& error) {
    bool ok = values && values->is_object();
    if (ok) {
        fetched_ = Flatten(*values);
        Log::Infof("roraz: remote config fetched {} values", fetched_->size());
    } else {
        Log::Warningf("roraz: remote config fetch failed: {}", error);
    }
    std::vector<FetchCallback> waiting;
    // Swapped out first so a callback can call FetchAsync: it finds waiting_ empty and starts a
    // new fetch, and the vector being looped over does not change.
    waiting.swap(waiting_);
    for (auto& callback : waiting) {
        if (callback) callback(ok, ok ? "" : error);
    }
}

std::map<std::string, std::string> RemoteConfigService::Flatten(const Json& object) {
    std::map<std::string, std::string> values;
    if (!object.is_object()) return values;
    for (const auto& [key, value] : object.items()) {
        // Strings are stored without quotes, other kinds as compact JSON: true becomes "true" and
        // [1, 2] becomes "[1,2]". The replace handler keeps invalid UTF-8 from throwing.
        values[key] =
            value.is_string() ? value.get<std::string>() : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return values;
}

}  // namespace engine
