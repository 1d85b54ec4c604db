#pragma once

#include <vector>

#include "camera_controls/input/get_out_button_panel.h"
#include "engine/core/ref.h"

namespace game::camera_controls {

class ControlButtonManager;
class Joystick;

// The motorbike's and bicycle's panel: its sticks and its button axis on while open.
class BikeControlPanel : public GetOutButtonPanel {
public:
    using GetOutButtonPanel::GetOutButtonPanel;

    void OnOpen() override;
    void OnClose() override;

    std::vector<engine::Ref<Joystick>> Joysticks;
    engine::Ref<ControlButtonManager> ButtonManager;
};

}  // namespace game::camera_controls
