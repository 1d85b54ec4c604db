#pragma once

#include <map>

#include "camera_controls/input/control_panel.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

// Knows the control panels by kind and keeps exactly one open.
class ControlsPanelManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static ControlsPanelManager* Instance();

    // Closes the open panel and opens the panel of the kind (nothing when it is open already
    // or none is registered).
    void SwitchPanel(ControlsType type);
    // The panel of the kind, then its sub-panel index.
    void SwitchSubPanel(ControlsType type, int index);
    // Registers every panel below the manager that is not a sub-panel.
    void SetUpPanels();
    ControlPanel* ActivePanel() const { return activePanel.Get(); }

    // The panel open at start (scene data).
    engine::Ref<ControlPanel> FirstPanel;

protected:
    void Awake() override;

private:
    engine::Ref<ControlPanel> activePanel;
    std::map<ControlsType, engine::Ref<ControlPanel>> panels;
};

}  // namespace game::camera_controls
