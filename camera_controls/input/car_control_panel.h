#pragma once

#include "camera_controls/input/control_panel.h"

namespace game::camera_controls {

// The car's panel: every stick and pad below it, hidden ones included, on while it is open.
class CarControlPanel : public ControlPanel {
public:
    using ControlPanel::ControlPanel;

    void OnOpen() override { SetWidgets(true); }
    void OnClose() override { SetWidgets(false); }

private:
    void SetWidgets(bool enabled);
};

}  // namespace game::camera_controls
