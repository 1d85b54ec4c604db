#pragma once

#include "camera_controls/input/get_out_button_panel.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace game::camera_controls {
class JoyPad;
class Joystick;
class TouchPad;
}  // namespace game::camera_controls

namespace game::vehicles {

// The helicopter's control panel: look pad and stick while open, the get-out button 5 s after
// the panel opens, and the rocket reload.
class HelicopterControlPanel : public camera_controls::GetOutButtonPanel {
public:
    static constexpr float GetOutButtonDelay = 5;

    using GetOutButtonPanel::GetOutButtonPanel;

    // Raises "HelicopterControlPanel is not initialized" when the scene has none.
    static HelicopterControlPanel& Instance() {
        return engine::Instance<HelicopterControlPanel>::Require("HelicopterControlPanel is not initialized");
    }
    static HelicopterControlPanel* InstanceOrNull() { return engine::Instance<HelicopterControlPanel>::Get(); }
    static bool InstanceExists() { return engine::Instance<HelicopterControlPanel>::Exists(); }

    void OnOpen() override;
    void OnClose() override;

    engine::Ref<camera_controls::JoyPad> AimJoystick;
    engine::Ref<camera_controls::TouchPad> RotatePad;
    engine::Ref<camera_controls::Joystick> MoveJoystick;
    // The rocket reload, filled by the helicopter's gun controller.
    engine::Ref<engine::Image> ReloadIndicator;

protected:
    void Awake() override { engine::Instance<HelicopterControlPanel>::Claim(*this); }
};

}  // namespace game::vehicles
