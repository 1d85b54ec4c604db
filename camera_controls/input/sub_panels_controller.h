#pragma once

#include <vector>

#include "camera_controls/input/control_panel.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

// A panel made of sub-panels, one shown at a time (the on-foot panel: on the ground and flying).
class SubPanelsController : public ControlPanel {
public:
    using ControlPanel::ControlPanel;
    using ControlPanel::OnOpen;

    // Shows sub-panel index (the current one or one past the last changes nothing).
    void OnOpen(int index);
    // Nothing: a kind names no sub-panel.
    void OnOpen(camera_controls::ControlsType) {}

    std::vector<engine::Ref<engine::GameObject>> ControlPanels;
    int currentPanelIndex = 0;
};

}  // namespace game::camera_controls
