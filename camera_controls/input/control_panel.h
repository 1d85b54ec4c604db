#pragma once

#include "camera_controls/input/controls_type.h"
#include "engine/core/behaviour.h"

namespace game::camera_controls {

// The base of the on-screen control panels: the kind it serves; each opens and closes its
// own widgets.
class ControlPanel : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    camera_controls::ControlsType GetPanelType() const { return ControlsType; }

    camera_controls::ControlsType ControlsType = camera_controls::ControlsType::None;
};

// A panel inside another panel; never registered as a top-level panel.
class SubPanel : public ControlPanel {
public:
    using ControlPanel::ControlPanel;
};

}  // namespace game::camera_controls
