#include "camera_controls/input/switch_control.h"

#include "camera_controls/input/controls.h"
#include "engine/input/input.h"

namespace game::camera_controls {

void SwitchControl::ChangeToRoboto() {
    Controls::SetControlsByType(ControlsType::Car);
}

void SwitchControl::ChangeToCar() {
    Controls::SetControlsByType(ControlsType::Character);
}

void SwitchControl::Update() {
    // Debug keys answer only in development builds: a shipped game's keyboard switches nothing.
    if (engine::Input::GetDebugKeyDown(engine::KeyCode::F8)) Controls::SetControlsByType(ControlsType::Car);
    if (engine::Input::GetDebugKeyDown(engine::KeyCode::F9)) Controls::SetControlsByType(ControlsType::Character);
}

}  // namespace game::camera_controls
