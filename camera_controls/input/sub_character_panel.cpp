/*
 * Switches the panel's three touch controls as it opens and closes, passing over a reference that
 * is empty.
 */
#include "camera_controls/input/sub_character_panel.h"

#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/joystick.h"
#include "camera_controls/input/touch_pad.h"

namespace game::camera_controls {

void SubCharacterPanel::OnOpen() {
    // Switched off on opening as well, so an aim pad enabled earlier does not carry over.
    if (JoyPad* aim = AimJoystick.Get()) aim->SetEnabled(false);
    if (TouchPad* look = RotatePad.Get()) look->SetEnabled(true);
    if (Joystick* stick = MoveJoystick.Get()) stick->SetEnabled(true);
}

void SubCharacterPanel::OnClose() {
    if (JoyPad* aim = AimJoystick.Get()) aim->SetEnabled(false);
    if (TouchPad* look = RotatePad.Get()) look->SetEnabled(false);
    if (Joystick* stick = MoveJoystick.Get()) stick->SetEnabled(false);
}

}  // namespace game::camera_controls
