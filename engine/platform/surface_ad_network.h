#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "engine/math/random.h"
#include "engine/web/texture_data.h"

namespace engine {

class ServiceScheduler;
class World;

// How the in-world ad service answers for one unit (seconds of real time).
struct SurfaceUnitScript {
    double activationLatency = 0.3;
    bool activationFails = false;
    double fillProbability = 1;
    double contentLatency = 0.5;
    // The creative: an image address (fetched and decoded), or empty for the house creative.
    std::string imageUrl;
    std::string clickUrl = "https://ads.invalid/landing";
    // Seconds on screen that count as one impression ("viewed"), and until the ad completes.
    double impressionAfter = 1;
    double completeAfter = 10;

    void Visit(Fields& f);
};

// What a unit's content is.
struct SurfaceCreative {
    bool house = false;
    std::string imageUrl;
    std::string clickUrl;
    std::optional<TextureData> texture;
};

enum class SurfaceAdEventKind {
    SessionActivated,
    SessionActivationFailed,
    SessionTerminated,
    UnitActivated,
    UnitActivationFailed,
    UnitDeactivated,
    ContentLoaded,
    ContentFailed,
    RenderChanged,
    EnableChanged,
    Viewed,
    Interacted,
    Completed,
};
// "session_activated", "unit_activated", "content_loaded", "viewed", "interacted" ...
const char* SurfaceAdEventName(SurfaceAdEventKind kind);

// One notification of the service (unit is empty for session events).
struct SurfaceAdEvent {
    SurfaceAdEventKind kind;
    std::string unit;
    bool flag = false;                          // render and enable changes
    const SurfaceCreative* creative = nullptr;  // content loaded
};

// A stand-in in-world surface ad service (ads drawn on boards in the city): a session started
// with a key, then units that activate, load a creative (an image URL, or the house creative),
// report render and enable changes as they are shown and hidden, an impression after a
// scripted time on screen, taps that open the advertiser's link, and completion. Every
// notification arrives on the main thread at the start of a frame.
class SurfaceAdNetwork {
public:
    using Listener = std::function<void(const SurfaceAdEvent&)>;

    SurfaceAdNetwork(std::string name, World& world, ServiceScheduler& scheduler, uint32_t seed);
    ~SurfaceAdNetwork();
    SurfaceAdNetwork(const SurfaceAdNetwork&) = delete;
    SurfaceAdNetwork& operator=(const SurfaceAdNetwork&) = delete;

    const std::string& Name() const { return name_; }
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // --- scripts ---
    void SetDefaultScript(SurfaceUnitScript script) { defaultScript_ = std::move(script); }
    void SetScript(const std::string& unit, SurfaceUnitScript script) { scripts_[unit] = std::move(script); }
    // Reads {"sessionFails": bool, "default": {...}, "units": {"unit": {...}}}.
    void LoadScripts(const Json& json);
    void SetSessionFails(bool fails) { sessionFails_ = fails; }

    // --- the service ---
    // Starts the session (the key is never logged in full).
    void Initialize(const std::string& apiKey);
    bool SessionActive() const { return sessionActive_; }
    void Terminate();
    void SetConsent(const std::string& consent) { consent_ = consent; }
    const std::string& Consent() const { return consent_; }
    // Whether the service handles taps itself (games often switch it off).
    void SetInteractionEnabled(bool enabled) { interactionEnabled_ = enabled; }
    bool InteractionEnabled() const { return interactionEnabled_; }

    // --- units ---
    // Activates a unit; its content follows.
    void ActivateUnit(const std::string& unit);
    void DeactivateUnit(const std::string& unit);
    // The board is on screen or not (renders change; impressions count while visible).
    void SetVisible(const std::string& unit, bool visible);
    // The player taps the unit: the advertiser's link is opened.
    void Interact(const std::string& unit);
    bool IsLoaded(const std::string& unit) const;
    const SurfaceCreative* Creative(const std::string& unit) const;
    int Impressions(const std::string& unit) const;
    int Clicks(const std::string& unit) const;
    // Links the service opened, in order.
    const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }

    // Every notification raised: "unit event" lines ("board1 content_loaded").
    const std::vector<std::string>& History() const { return history_; }

private:
    struct Unit {
        bool active = false;
        bool loaded = false;
        bool visible = false;
        bool viewed = false;
        uint64_t generation = 0;
        uint64_t visibleGeneration = 0;
        int impressions = 0;
        int clicks = 0;
        SurfaceCreative creative;
    };
    const SurfaceUnitScript& ScriptOf(const std::string& unit) const;
    void LoadContent(const std::string& unit);
    void Raise(SurfaceAdEventKind kind, const std::string& unit, bool flag = false,
               const SurfaceCreative* creative = nullptr);
    // Runs a step later while the unit is on the same activation.
    void Later(const std::string& unit, double seconds, std::function<void(Unit&)> step);

    std::string name_;
    World& world_;
    ServiceScheduler& scheduler_;
    Random random_;
    Listener listener_;
    SurfaceUnitScript defaultScript_;
    std::map<std::string, SurfaceUnitScript> scripts_;
    std::map<std::string, Unit> units_;
    std::vector<std::string> openedLinks_;
    std::vector<std::string> history_;
    std::string consent_;
    bool sessionFails_ = false;
    bool sessionActive_ = false;
    bool interactionEnabled_ = true;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
