#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless allowSwitchOff, the last one on cannot be
// switched off.
class ToggleGroup final : public Component {
public:
    explicit ToggleGroup(GameObject& owner) : Component(owner) {}

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off (with notification when sendCallback).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
