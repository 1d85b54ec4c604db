/*
 * Holds plain pointers to its toggles and turns the others off when one turns on. The rule against
 * an empty group is enforced in Toggle::Set, which reads AnyTogglesOn and allowSwitchOff.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Works on a copy, because listeners run inside the loop and may add or remove toggles.
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t == &toggle) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

// Active here means switched on; whether the object is enabled is not checked.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_) {
        if (t->IsOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool previous = allowSwitchOff;
    // Lifted during the loop, or the last toggle on would turn itself back on.
    allowSwitchOff = true;
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = previous;
}

}  // namespace engine
