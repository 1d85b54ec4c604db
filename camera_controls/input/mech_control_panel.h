#pragma once

#include "camera_controls/input/get_out_button_panel.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

class JoyPad;
class Joystick;
class TouchPad;

// The mech's panel: the look pad and stick on while open, the side-rotation buttons on request.
class MechControlPanel : public GetOutButtonPanel {
public:
    using GetOutButtonPanel::GetOutButtonPanel;

    // Raises "MechControlPanel is not initialized" when the scene has none.
    static MechControlPanel& Instance() {
        return engine::Instance<MechControlPanel>::Require("MechControlPanel is not initialized");
    }
    static MechControlPanel* InstanceOrNull() { return engine::Instance<MechControlPanel>::Get(); }
    static bool InstanceExists() { return engine::Instance<MechControlPanel>::Exists(); }

    void OnOpen() override;
    void OnClose() override;
    // Shows the rotate-left and rotate-right buttons.
    void EnableToSideRotationButtons();

    engine::Ref<JoyPad> AimJoystick;
    engine::Ref<TouchPad> RotatePad;
    engine::Ref<Joystick> MoveJoystick;
    engine::Ref<engine::GameObject> RotateRight;
    engine::Ref<engine::GameObject> RotateLeft;

protected:
    void Awake() override { engine::Instance<MechControlPanel>::Claim(*this); }
};

}  // namespace game::camera_controls
