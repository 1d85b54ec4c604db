/*
 * Looks the sticks and pads up anew at each opening and closing, so children added since the last
 * call are switched too.
 */
#include "camera_controls/input/car_control_panel.h"

#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/joystick.h"
#include "engine/core/game_object.h"

namespace game::camera_controls {

void CarControlPanel::SetWidgets(bool enabled) {
    for (Joystick* stick : GetGameObject().GetComponentsInChildren<Joystick>(true)) stick->SetEnabled(enabled);
    for (JoyPad* pad : GetGameObject().GetComponentsInChildren<JoyPad>(true)) pad->SetEnabled(enabled);
}

}  // namespace game::camera_controls
