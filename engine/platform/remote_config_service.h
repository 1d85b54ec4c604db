#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/json/fields.h"

namespace engine {

// Where a configuration value came from.
enum class ConfigSource { Static, Default, Remote };

// A configuration value, held as text the way the real service holds it.
struct RemoteConfigValue {
    std::string text;
    ConfigSource source = ConfigSource::Static;

    const std::string& AsString() const { return text; }
    // The text as a number or flag; fallback when it is not one. AsInt cuts a number to its whole
    // part and logs when the text is no finite number within int64 ("nan", "1e19").
    int64_t AsInt(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    bool AsBool(bool fallback = false) const;
};

// How a fetch goes: how long it takes and whether it fails.
struct RemoteConfigScript {
    double latency = 0.5;
    bool fails = false;
    std::string failMessage = "The fetch failed";

    void Visit(Fields& f);
};

// The remote-configuration stand-in: defaults set by the game, values fetched from a JSON
// object (given, in a data-folder file, or at an HTTP address) after a scripted delay, made
// current by Activate. Callbacks run on the main thread. The fetch script is read from the
// "standin_remote_config" setting when present.
class RemoteConfigService : public WorldModule {
public:
    using FetchCallback = std::function<void(bool ok, const std::string& error)>;

    explicit RemoteConfigService(World& world);
    ~RemoteConfigService() override;

    // Default values by key (a JSON object; values of any JSON kind).
    void SetDefaults(const Json& defaults);
    // What a fetch returns: one of a JSON object, a data-folder file or an address.
    void SetSourceJson(Json values);
    void SetSourceFile(std::string fileName);
    void SetSourceUrl(std::string url);
    void SetScript(RemoteConfigScript script) { script_ = std::move(script); }

    // Fetches the values; they count only after Activate. One fetch at a time: a second call
    // while one is under way hears the same outcome.
    void FetchAsync(FetchCallback callback);
    // Makes the last fetched values current; true when there were new ones.
    bool Activate();
    // Fetches, then activates on success.
    void FetchAndActivate(FetchCallback callback);
    bool Fetching() const { return !waiting_.empty(); }

    // The current value of a key (remote, else default, else empty static).
    RemoteConfigValue GetValue(const std::string& key) const;
    // Keys of the current values and defaults, sorted.
    std::vector<std::string> Keys() const;

    static RemoteConfigService& Current();

private:
    void Finish(std::optional<Json> values, const std::string& error);
    static std::map<std::string, std::string> Flatten(const Json& object);

    World& world_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::optional<Json> sourceJson_;
    std::string sourceFile_;
    std::string sourceUrl_;
    RemoteConfigScript script_;
    std::vector<FetchCallback> waiting_;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
