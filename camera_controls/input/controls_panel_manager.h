#pragma once

#include <map>

#include "camera_controls/input/control_panel.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game::interface {
class MenuPanelManager;
}

namespace game::camera_controls {

// Knows the control panels of the HUD's controls area by kind and keeps exactly one open,
// switching through the HUD's panel switcher on the same object.
class ControlsPanelManager : public engine::Behaviour {
public:
    // Where the manager sits in the HUD.
    static constexpr const char* kPath = "UI/Canvas/Game/Controls";

    using Behaviour::Behaviour;

    // The manager set at creation; else the one on the object at kPath; else null.
    static ControlsPanelManager* Instance();
    static ControlsPanelManager* InstanceOrNull();
    static bool InstanceExists();

    // Closes the open panel and opens the panel of the kind (nothing when it is open already
    // or none is registered).
    void SwitchPanel(ControlsType type);
    // The panel of the kind, then its sub-panel index.
    void SwitchSubPanel(ControlsType type, int index);
    // Registers every panel below the manager that is not a sub-panel; two panels of one kind
    // are a set-up error (the first stays).
    void SetUpPanels();
    // The registered panel's transform, after registering all panels again; null when none.
    engine::Transform* GetControlPanel(ControlsType type);
    ControlPanel* ActivePanel() const { return activePanel.Get(); }

protected:
    // Registers the panels and opens the first one the switcher opens; a HUD without one is
    // fatal ("Can't find ControlPanel component or MenuPanelManager").
    void Awake() override;

private:
    interface::MenuPanelManager* PanelManager();

    engine::Ref<ControlPanel> activePanel;
    std::map<ControlsType, engine::Ref<ControlPanel>> panels;
    engine::Ref<interface::MenuPanelManager> panelManager;
};

}  // namespace game::camera_controls
