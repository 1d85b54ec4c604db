/*
 * Simulates an ad network with one slot per ad format, whose loads, shows and closes follow the ad
 * unit's script. Load and the show calls change the slot at once and leave their callbacks to the
 * scheduler. Later ties a scheduled step to the slot's generation, which rises on each accepted
 * load, failed show, close and destroy, so a step left over from an earlier ad does nothing.
 * CloseShown and ClickShown instead raise their callbacks inside the call. Events go through
 * Record into the history just before the listener hears of them.
 */
#include "engine/platform/ad_network.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/service_scheduler.h"

namespace engine {

// Scheduled steps hold alive_ weakly and test only whether it still exists; the bool inside is
// never read.
AdNetwork::AdNetwork(std::string name, ServiceScheduler& scheduler, uint32_t seed)
    : name_(std::move(name)), scheduler_(scheduler), random_(seed), alive_(std::make_shared<bool>(true)) {}

AdNetwork::~AdNetwork() = default;

// Units start as copies of the default script, so the default has to be read first.
void AdNetwork::LoadScripts(const Json& json) {
    if (!json.is_object()) return;
    if (auto it = json.find("default"); it != json.end() && it->is_object()) {
        Fields reader = Fields::Reader(*it);
        defaultScript_.Visit(reader);
        reader.LogWarnings();
    }
    if (auto units = json.find("units"); units != json.end() && units->is_object()) {
        for (const auto& [unit, value] : units->items()) {
            // A unit listed again starts over from the default, not from its earlier script. Units
            // that took their copy before do not follow later changes of the default.
            AdUnitScript script = defaultScript_;
            Fields reader = Fields::Reader(value);
            script.Visit(reader);
            reader.LogWarnings();
            scripts_[unit] = std::move(script);
        }
    }
}

// The reference points into the script tables, which a later script change overwrites, so
// scheduled steps look the script up again instead of keeping it.
const AdUnitScript& AdNetwork::ScriptOf(const std::string& adUnit) const {
    auto it = scripts_.find(adUnit);
    return it == scripts_.end() ? defaultScript_ : it->second;
}

void AdNetwork::CopyScriptsFrom(const AdNetwork& other) {
    defaultScript_ = other.defaultScript_;
    scripts_ = other.scripts_;
}

void AdNetwork::SetListener(AdFormat format, AdListener listener) {
    SlotOf(format).listener = std::move(listener);
}

void AdNetwork::Load(AdFormat format, const std::string& adUnit) {
    Slot& slot = SlotOf(format);
    // Only full-screen formats refuse here. A showing banner may be loaded again, and it stops
    // counting as shown because its state becomes Loading.
    if (slot.state == State::Showing && IsFullScreen(format)) {
        Log::Infof("roraz: adnet {} {} load refused while showing", name_, AdFormatName(format));
        return;
    }
    // This must come before the call to Later, which captures the current number: older steps then
    // mismatch and the new one matches.
    ++slot.generation;
    slot.state = State::Loading;
    slot.adUnit = adUnit;
    slot.hidden = false;
    // A probability of 1 or more, or of 0 or less, is settled without a draw and leaves the random
    // sequence where it was. At 0.3, a draw of 0.25 fills and a draw of 0.3 does not.
    const AdUnitScript& script = ScriptOf(adUnit);
    // The draw happens at the request, so the fill of a run depends only on the order of loads.
    bool fills =
        script.fillProbability >= 1 || (script.fillProbability > 0 && random_.Value() < script.fillProbability);
    Log::Infof("roraz: adnet {} {} load {}", name_, AdFormatName(format), adUnit);
    Later(format, script.loadLatency, [this, format, fills](Slot& s) {
        const AdUnitScript& sc = ScriptOf(s.adUnit);
        // Copied because the listener receives it by reference and may load another unit, which
        // overwrites the slot's adUnit during the callback.
        std::string unit = s.adUnit;
        if (fills) {
            // Set before the listener runs, so onLoaded can show the ad straight away.
            s.state = State::Loaded;
            Record(format, "loaded", unit);
            if (s.listener.onLoaded) s.listener.onLoaded(unit);
        } else {
            s.state = State::Empty;
            Record(format, "failed_to_load", unit);
            if (s.listener.onFailedToLoad) s.listener.onFailedToLoad(unit, sc.noFillCode, sc.noFillMessage);
        }
    });
}

bool AdNetwork::IsLoaded(AdFormat format) const {
    return SlotOf(format).state == State::Loaded;
}

bool AdNetwork::IsLoading(AdFormat format) const {
    return SlotOf(format).state == State::Loading;
}

// Reuses the placement the slot last had, which Load and Destroy leave in place.
bool AdNetwork::Show(AdFormat format) {
    return ShowBanner(format, SlotOf(format).placement);
}

bool AdNetwork::ShowBanner(AdFormat format, BannerPlacement placement) {
    Slot& slot = SlotOf(format);
    if (slot.state == State::Showing && !IsFullScreen(format)) {
        // A hidden banner comes back at its new place; it is the same impression.
        slot.placement = placement;
        slot.hidden = false;
        // Returns without StartShow, so no second shown or paid event is raised.
        return true;
    }
    if (slot.state != State::Loaded) {
        Log::Infof("roraz: adnet {} {} show with nothing loaded", name_, AdFormatName(format));
        return false;
    }
    slot.placement = placement;
    StartShow(format);
    return true;
}

void AdNetwork::StartShow(AdFormat format) {
    Slot& slot = SlotOf(format);
    const AdUnitScript& script = ScriptOf(slot.adUnit);
    if (script.showFails) {
        slot.state = State::Empty;
        ++slot.generation;
        std::string unit = slot.adUnit;
        // Reported later, like every callback; the slot is already spent.
        std::weak_ptr<bool> alive = alive_;
        // Scheduled directly rather than through Later, so the failure is still reported if the
        // slot is loaded again in the meantime. The code and message are copied now and do not
        // follow later script changes.
        scheduler_.After(0, [this, alive, format, unit, code = script.showFailCode, message = script.showFailMessage] {
            if (!alive.lock()) return;
            Record(format, "failed_to_show", unit);
            Slot& s = SlotOf(format);
            if (s.listener.onFailedToShow) s.listener.onFailedToShow(unit, code, message);
        });
        return;
    }
    slot.state = State::Showing;
    slot.hidden = false;
    slot.shownAt = Now();
    // Shown and paid come from one step, in that order. If the ad is closed or destroyed before
    // the step runs, neither is raised.
    Later(format, 0, [this, format](Slot& s) {
        const AdUnitScript& sc = ScriptOf(s.adUnit);
        std::string unit = s.adUnit;
        Record(format, "shown", unit);
        if (s.listener.onShown) s.listener.onShown(unit);
        Record(format, "paid", unit);
        if (s.listener.onPaid)
            s.listener.onPaid(AdValue{sc.revenueMicros, sc.currency, sc.precision, unit, name_, format});
    });
    // A click due after the close is dropped, since Close raises the generation: with clickAfter 5
    // and closeAfter 3, a full-screen ad closes at 3 and no click follows.
    if (script.clickAfter >= 0) {
        Later(format, script.clickAfter, [this, format](Slot&) { ClickShown(format); });
    }
    if (IsFullScreen(format) && script.closeAfter >= 0) {
        Later(format, script.closeAfter, [this, format](Slot&) { Close(format); });
    }
}

// The state stays Showing, which is how ShowBanner recognises a banner it can bring back without a
// new load.
void AdNetwork::Hide(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (!IsFullScreen(format) && slot.state == State::Showing) slot.hidden = true;
}

void AdNetwork::Destroy(AdFormat format) {
    Slot& slot = SlotOf(format);
    // Voids the pending load, shown, click and close steps of the slot. The listener and placement
    // stay for the next ad.
    ++slot.generation;
    slot.state = State::Empty;
    slot.hidden = false;
}

bool AdNetwork::IsShowing(AdFormat format) const {
    const Slot& slot = SlotOf(format);
    return slot.state == State::Showing && !slot.hidden;
}

BannerPlacement AdNetwork::Placement(AdFormat format) const {
    return SlotOf(format).placement;
}

void AdNetwork::CloseShown(AdFormat format) {
    // Close does not check the state itself, so a direct call has to be checked here; the
    // scheduled close relies on its generation instead.
    if (IsFullScreen(format) && SlotOf(format).state == State::Showing) Close(format);
}

void AdNetwork::ClickShown(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (slot.state != State::Showing) return;
    std::string unit = slot.adUnit;
    Record(format, "clicked", unit);
    if (slot.listener.onClicked) slot.listener.onClicked(unit);
}

void AdNetwork::Close(AdFormat format) {
    Slot& slot = SlotOf(format);
    const AdUnitScript& script = ScriptOf(slot.adUnit);
    std::string unit = slot.adUnit;
    // The listener and script values are copied because a callback may replace the listener, load
    // another unit or change the scripts while Close is still running.
    AdListener listener = slot.listener;
    // The small allowance absorbs rounding when the close falls exactly on the reward time. With
    // rewardAfter 3, a close after 2.9999999999 seconds still earns the reward and one after 2.5
    // does not.
    bool rewarded = format == AdFormat::Rewarded && Now() - slot.shownAt + 1e-9 >= script.rewardAfter;
    std::string rewardType = script.rewardType;
    int32_t rewardAmount = script.rewardAmount;
    // The ad is spent before anyone hears of it, so a listener may load the next one.
    slot.state = State::Empty;
    ++slot.generation;
    // The reward is reported before the close, so a listener already knows the outcome when
    // onClosed arrives.
    if (rewarded) {
        Record(format, "reward", unit);
        if (listener.onRewardEarned) listener.onRewardEarned(unit, rewardType, rewardAmount);
    }
    Record(format, "closed", unit);
    if (listener.onClosed) listener.onClosed(unit);
}

void AdNetwork::Later(AdFormat format, double seconds, std::function<void(Slot&)> step) {
    uint64_t generation = SlotOf(format).generation;
    std::weak_ptr<bool> alive = alive_;
    scheduler_.After(seconds, [this, alive, format, generation, step = std::move(step)] {
        // This check must come before any member is touched, because the slots are gone once the
        // network is destroyed.
        if (!alive.lock()) return;
        Slot& slot = SlotOf(format);
        if (slot.generation == generation) step(slot);
    });
}

void AdNetwork::Record(AdFormat format, const char* event, const std::string& adUnit) {
    history_.push_back({format, event, adUnit});
    Log::Infof("roraz: adnet {} {} {} {}", name_, AdFormatName(format), event, adUnit);
}

double AdNetwork::Now() const {
    return World::Current().time.realtimeSinceStartup;
}

}  // namespace engine
