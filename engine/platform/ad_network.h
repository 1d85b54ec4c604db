#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/platform/ad_types.h"

namespace engine {

class ServiceScheduler;

// A stand-in ad network: one slot per format, each loading, showing, hiding and destroying an
// ad of an ad unit, with the callbacks of a real network arriving later on the main thread.
// How each ad unit fills, how long it takes, what it earns and how its show ends come from
// its script (seeded, so a run repeats). A shown full-screen ad closes after its scripted time
// or when CloseShown is called.
class AdNetwork {
public:
    AdNetwork(std::string name, ServiceScheduler& scheduler, uint32_t seed);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    const std::string& Name() const { return name_; }

    // --- scripts ---
    // The script of ad units that have none of their own.
    void SetDefaultScript(AdUnitScript script) { defaultScript_ = std::move(script); }
    void SetScript(const std::string& adUnit, AdUnitScript script) { scripts_[adUnit] = std::move(script); }
    // Reads {"default": {...}, "units": {"unit": {...}}}.
    void LoadScripts(const Json& json);
    const AdUnitScript& ScriptOf(const std::string& adUnit) const;
    // Takes another network's scripts (a second instance of one plug-in plays like the first).
    void CopyScriptsFrom(const AdNetwork& other);

    // --- the format calls ---
    void SetListener(AdFormat format, AdListener listener);
    // Starts loading an ad of the unit (dropping the slot's ad and any load under way).
    void Load(AdFormat format, const std::string& adUnit);
    bool IsLoaded(AdFormat format) const;
    bool IsLoading(AdFormat format) const;
    // Shows the loaded ad; false, with no callback, when none is loaded. A show the script
    // fails is accepted here and reported by onFailedToShow.
    bool Show(AdFormat format);
    // Shows a banner or rectangle at a placement.
    bool ShowBanner(AdFormat format, BannerPlacement placement);
    // Takes a banner, rectangle or native ad off the screen (it stays loaded).
    void Hide(AdFormat format);
    // Drops the slot's ad, and any load or show under way, without callbacks.
    void Destroy(AdFormat format);
    bool IsShowing(AdFormat format) const;
    BannerPlacement Placement(AdFormat format) const;

    // --- what tests do to a shown ad ---
    // The player closes the shown full-screen ad of the format.
    void CloseShown(AdFormat format);
    // The player taps the shown ad.
    void ClickShown(AdFormat format);

    // Every callback the network raised, in order.
    const std::vector<AdEventRecord>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

private:
    enum class State { Empty, Loading, Loaded, Showing };
    struct Slot {
        State state = State::Empty;
        std::string adUnit;
        uint64_t generation = 0;  // bumps on every load and destroy, voiding scheduled steps
        double shownAt = 0;
        bool hidden = false;
        BannerPlacement placement;
        AdListener listener;
    };

    Slot& SlotOf(AdFormat format) { return slots_[static_cast<size_t>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots_[static_cast<size_t>(format)]; }
    // Runs a step later if the slot is still on the same ad.
    void Later(AdFormat format, double seconds, std::function<void(Slot&)> step);
    void Record(AdFormat format, const char* event, const std::string& adUnit);
    void StartShow(AdFormat format);
    void Close(AdFormat format);
    double Now() const;

    std::string name_;
    ServiceScheduler& scheduler_;
    Random random_;
    AdUnitScript defaultScript_;
    std::map<std::string, AdUnitScript> scripts_;
    std::array<Slot, kAdFormatCount> slots_;
    // Scheduled steps of a destroyed network find it gone.
    std::shared_ptr<bool> alive_;
    std::vector<AdEventRecord> history_;
};

}  // namespace engine
