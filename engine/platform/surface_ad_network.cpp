/*
 * Plays the answers of an ad service from scripts, with timed steps queued in the ServiceScheduler
 * and results sent to one listener through Raise. A unit moves from ActivateUnit to LoadContent to
 * a loaded creative; SetVisible then starts the impression timer, and completion follows the
 * impression. Each unit's generation number ties waiting steps to one activation, so deactivating,
 * reactivating or terminating drops them. Terminate, DeactivateUnit, SetVisible and Interact raise
 * their events inside the call itself, while the latency-driven events come from later callbacks.
 */
#include "engine/platform/surface_ad_network.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/secret_text.h"
#include "engine/platform/service_scheduler.h"
#include "engine/web/web_client.h"

namespace engine {

namespace {

// The house creative: a small plain board in the game's own colours.
TextureData HouseTexture() {
    TextureData texture;
    texture.width = 4;
    texture.height = 4;
    // Sixteen pixels of four values each make 64 entries, which must stay in step with the width
    // and height above.
    for (int i = 0; i < 16; ++i) texture.pixels.insert(texture.pixels.end(), {0x2a, 0x6f, 0xdb, 0xff});
    return texture;
}

}  // namespace

// The strings are the keys a script's JSON uses, so renaming one breaks stored scripts.
void SurfaceUnitScript::Visit(Fields& f) {
    f("activationLatency", activationLatency);
    f("activationFails", activationFails);
    f("fillProbability", fillProbability);
    f("contentLatency", contentLatency);
    f("imageUrl", imageUrl);
    f("clickUrl", clickUrl);
    f("impressionAfter", impressionAfter);
    f("completeAfter", completeAfter);
}

// These names also go into the lines of History(), so changing one changes the text its readers
// see.
const char* SurfaceAdEventName(SurfaceAdEventKind kind) {
    switch (kind) {
        case SurfaceAdEventKind::SessionActivated:
            return "session_activated";
        case SurfaceAdEventKind::SessionActivationFailed:
            return "session_activation_failed";
        case SurfaceAdEventKind::SessionTerminated:
            return "session_terminated";
        case SurfaceAdEventKind::UnitActivated:
            return "unit_activated";
        case SurfaceAdEventKind::UnitActivationFailed:
            return "unit_activation_failed";
        case SurfaceAdEventKind::UnitDeactivated:
            return "unit_deactivated";
        case SurfaceAdEventKind::ContentLoaded:
            return "content_loaded";
        case SurfaceAdEventKind::ContentFailed:
            return "content_failed";
        case SurfaceAdEventKind::RenderChanged:
            return "render_changed";
        case SurfaceAdEventKind::EnableChanged:
            return "enable_changed";
        case SurfaceAdEventKind::Viewed:
            return "viewed";
        case SurfaceAdEventKind::Interacted:
            return "interacted";
        case SurfaceAdEventKind::Completed:
            return "completed";
    }
    return "unknown";
}

SurfaceAdNetwork::SurfaceAdNetwork(std::string name, World& world, ServiceScheduler& scheduler, uint32_t seed)
    : name_(std::move(name)),
      world_(world),
      scheduler_(scheduler),
      random_(seed),
      alive_(std::make_shared<bool>(true)) {}

SurfaceAdNetwork::~SurfaceAdNetwork() = default;

// The default is read before the units because each unit's script starts as a copy of it. The copy
// is taken here, so a later SetDefaultScript does not reach units already listed. Loading a unit
// again replaces its earlier script as a whole, while sessionFails_ changes only when the key
// holds a boolean.
void SurfaceAdNetwork::LoadScripts(const Json& json) {
    if (!json.is_object()) return;
    if (auto it = json.find("sessionFails"); it != json.end() && it->is_boolean()) sessionFails_ = it->get<bool>();
    if (auto it = json.find("default"); it != json.end()) {
        Fields reader = Fields::Reader(*it);
        defaultScript_.Visit(reader);
        reader.LogWarnings();
    }
    if (auto units = json.find("units"); units != json.end() && units->is_object()) {
        for (const auto& [unit, value] : units->items()) {
            SurfaceUnitScript script = defaultScript_;
            Fields reader = Fields::Reader(value);
            script.Visit(reader);
            reader.LogWarnings();
            scripts_[unit] = std::move(script);
        }
    }
}

void SurfaceAdNetwork::Initialize(const std::string& apiKey) {
    Log::Infof("roraz: adcv {} initialise key {}", name_, MaskSecret(apiKey));
    // The scheduler may still hold this action after the network is gone. Destroying the network
    // releases alive_, so lock() then yields null and the captured this is not touched.
    std::weak_ptr<bool> alive = alive_;
    scheduler_.After(defaultScript_.activationLatency, [this, alive] {
        if (!alive.lock()) return;
        // sessionFails_ is read when the latency has passed, so SetSessionFails still counts if
        // called after Initialize but before then.
        sessionActive_ = !sessionFails_;
        Raise(sessionActive_ ? SurfaceAdEventKind::SessionActivated : SurfaceAdEventKind::SessionActivationFailed, "");
    });
}

// Raises a single session event and no UnitDeactivated per unit. Raising each generation drops the
// steps and downloads still under way; impression and click counts stay. Without an active session
// it does nothing.
void SurfaceAdNetwork::Terminate() {
    if (!sessionActive_) return;
    sessionActive_ = false;
    for (auto& [name, unit] : units_) {
        ++unit.generation;
        unit.active = unit.loaded = unit.visible = false;
    }
    Raise(SurfaceAdEventKind::SessionTerminated, "");
}

void SurfaceAdNetwork::ActivateUnit(const std::string& name) {
    Unit& unit = units_[name];
    ++unit.generation;
    unit.active = unit.loaded = unit.viewed = false;
    const SurfaceUnitScript& script = ScriptOf(name);
    Later(name, script.activationLatency, [this, name](Unit& u) {
        // The session is checked when the step runs, so a unit may be requested while the session
        // is still starting. If both come due at the same moment, the scheduler's id order lets an
        // earlier Initialize finish first.
        if (!sessionActive_ || ScriptOf(name).activationFails) {
            Raise(SurfaceAdEventKind::UnitActivationFailed, name);
            return;
        }
        u.active = true;
        Raise(SurfaceAdEventKind::UnitActivated, name);
        LoadContent(name);
    });
}

void SurfaceAdNetwork::LoadContent(const std::string& name) {
    const SurfaceUnitScript& script = ScriptOf(name);
    // The outcome is drawn at the request, not when the latency ends. Probabilities of 0 or less
    // and 1 or more use no random number, so such units do not shift the sequence for others. At
    // 0.25, a draw of 0.1 fills and a draw of 0.4 fails.
    bool fills =
        script.fillProbability >= 1 || (script.fillProbability > 0 && random_.Value() < script.fillProbability);
    Later(name, script.contentLatency, [this, name, fills](Unit& u) {
        const SurfaceUnitScript& sc = ScriptOf(name);
        if (!fills) {
            Raise(SurfaceAdEventKind::ContentFailed, name);
            return;
        }
        // The creative is filled in while loaded is still false, so Creative() does not hand it
        // out before the texture is there.
        u.creative = SurfaceCreative{sc.imageUrl.empty(), sc.imageUrl, sc.clickUrl, std::nullopt};
        if (sc.imageUrl.empty()) {
            u.creative.texture = HouseTexture();
            u.loaded = true;
            Raise(SurfaceAdEventKind::ContentLoaded, name, false, &u.creative);
            return;
        }
        // The download's callback does not pass through Later, so it needs its own generation and
        // lifetime checks. A picture that arrives after the unit was reactivated or deactivated is
        // dropped without an event. The download starts after contentLatency, so its own time
        // comes on top.
        uint64_t generation = u.generation;
        std::weak_ptr<bool> alive = alive_;
        world_.Module<WebClient>().DownloadImage(
            sc.imageUrl,
            [this, alive, name, generation](const std::optional<TextureData>& texture, const WebResponse&) {
                if (!alive.lock()) return;
                Unit& now = units_[name];
                if (now.generation != generation) return;
                if (!texture) {
                    Raise(SurfaceAdEventKind::ContentFailed, name);
                    return;
                }
                now.creative.texture = *texture;
                now.loaded = true;
                Raise(SurfaceAdEventKind::ContentLoaded, name, false, &now.creative);
            });
    });
}

// Units that are not active yet are left alone, so an activation still waiting out its latency
// goes on.
void SurfaceAdNetwork::DeactivateUnit(const std::string& name) {
    auto it = units_.find(name);
    if (it == units_.end() || !it->second.active) return;
    ++it->second.generation;
    it->second.active = it->second.loaded = it->second.visible = false;
    Raise(SurfaceAdEventKind::UnitDeactivated, name);
}

// Does nothing until content is loaded, and a repeated value raises no events. A caller that shows
// a board before ContentLoaded has to call again afterwards.
void SurfaceAdNetwork::SetVisible(const std::string& name, bool visible) {
    auto it = units_.find(name);
    if (it == units_.end() || !it->second.loaded || it->second.visible == visible) return;
    Unit& unit = it->second;
    unit.visible = visible;
    ++unit.visibleGeneration;
    Raise(SurfaceAdEventKind::RenderChanged, name, visible);
    Raise(SurfaceAdEventKind::EnableChanged, name, visible);
    if (!visible || unit.viewed) return;
    // One impression per loaded creative, after it has stayed on screen long enough.
    const SurfaceUnitScript& script = ScriptOf(name);
    uint64_t shown = unit.visibleGeneration;
    Later(name, script.impressionAfter, [this, name, shown](Unit& u) {
        // The timer counts only one unbroken showing. With impressionAfter 1, a board shown at 0,
        // hidden at 0.4 and shown again at 0.6 has visibleGeneration 3 at time 1, not the 1 that
        // was captured, so the first timer gives up and the second counts at 1.6.
        if (!u.visible || u.visibleGeneration != shown || u.viewed) return;
        u.viewed = true;
        ++u.impressions;
        Raise(SurfaceAdEventKind::Viewed, name);
        const SurfaceUnitScript& sc = ScriptOf(name);
        // completeAfter is measured from the showing, so the time already waited is taken off: 10
        // - 1 leaves 9 seconds. A completeAfter shorter than impressionAfter completes at the next
        // frame. This step checks only the generation, so hiding the board does not stop it.
        Later(name, std::max(0.0, sc.completeAfter - sc.impressionAfter),
              [this, name](Unit&) { Raise(SurfaceAdEventKind::Completed, name); });
    });
}

// Opening a link here means recording it in openedLinks_. The address comes from the creative as
// it was loaded, so a script changed since then has no effect on it.
void SurfaceAdNetwork::Interact(const std::string& name) {
    auto it = units_.find(name);
    if (it == units_.end() || !it->second.loaded) return;
    ++it->second.clicks;
    openedLinks_.push_back(it->second.creative.clickUrl);
    Raise(SurfaceAdEventKind::Interacted, name);
}

bool SurfaceAdNetwork::IsLoaded(const std::string& name) const {
    auto it = units_.find(name);
    return it != units_.end() && it->second.loaded;
}

// Null until content is loaded. The pointer leads into a units_ entry; map entries do not move and
// none is erased, so it lives as long as the network, but a new load overwrites what it points to.
const SurfaceCreative* SurfaceAdNetwork::Creative(const std::string& name) const {
    auto it = units_.find(name);
    return it != units_.end() && it->second.loaded ? &it->second.creative : nullptr;
}

// A total over the network's life: neither a new activation nor Terminate resets it.
int SurfaceAdNetwork::Impressions(const std::string& name) const {
    auto it = units_.find(name);
    return it == units_.end() ? 0 : it->second.impressions;
}

int SurfaceAdNetwork::Clicks(const std::string& name) const {
    auto it = units_.find(name);
    return it == units_.end() ? 0 : it->second.clicks;
}

// Steps look the script up again when they run, so one replaced during a wait applies from the
// next lookup. A unit without its own script uses the default.
const SurfaceUnitScript& SurfaceAdNetwork::ScriptOf(const std::string& unit) const {
    auto it = scripts_.find(unit);
    return it == scripts_.end() ? defaultScript_ : it->second;
}

// An empty unit marks a session event. Only render and enable changes write the flag, as in
// "board1 render_changed true". The line is in history_ before the listener runs, so a listener
// that reads History() finds its own event there.
void SurfaceAdNetwork::Raise(SurfaceAdEventKind kind, const std::string& unit, bool flag,
                             const SurfaceCreative* creative) {
    std::string line = unit.empty() ? std::string(SurfaceAdEventName(kind)) : unit + " " + SurfaceAdEventName(kind);
    if (kind == SurfaceAdEventKind::RenderChanged || kind == SurfaceAdEventKind::EnableChanged)
        line += flag ? " true" : " false";
    history_.push_back(line);
    Log::Infof("roraz: adcv {} {}", name_, line);
    if (listener_) listener_(SurfaceAdEvent{kind, unit, flag, creative});
}

// The generation is taken now and compared when the step is due. If a unit is activated as
// generation 1 and again as 2 before the first latency ends, the first step finds 2 and is
// dropped. Callers must therefore raise the generation before calling this.
void SurfaceAdNetwork::Later(const std::string& unit, double seconds, std::function<void(Unit&)> step) {
    uint64_t generation = units_[unit].generation;
    std::weak_ptr<bool> alive = alive_;
    scheduler_.After(seconds, [this, alive, unit, generation, step = std::move(step)] {
        if (!alive.lock()) return;
        Unit& u = units_[unit];
        if (u.generation == generation) step(u);
    });
}

}  // namespace engine
