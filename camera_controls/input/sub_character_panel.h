#pragma once

#include "camera_controls/input/control_panel.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

class JoyPad;
class Joystick;
class TouchPad;

// A sub-panel of the on-foot panel: its look pad and stick on, its aim pad off until the fire
// control is touched.
class SubCharacterPanel : public SubPanel {
public:
    using SubPanel::SubPanel;

    void OnOpen() override;
    void OnClose() override;

    engine::Ref<JoyPad> AimJoystick;
    engine::Ref<TouchPad> RotatePad;
    engine::Ref<Joystick> MoveJoystick;
};

}  // namespace game::camera_controls
