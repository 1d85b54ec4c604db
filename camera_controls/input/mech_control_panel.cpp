/*
 * Switches the mech's touch controls on and off with its panel. Opening leaves the rotation
 * buttons as they are, and closing hides them, so after a close they stay hidden until
 * EnableToSideRotationButtons is called. Each reference is optional and skipped when empty.
 */
#include "camera_controls/input/mech_control_panel.h"

#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/joystick.h"
#include "camera_controls/input/touch_pad.h"

namespace game::camera_controls {

void MechControlPanel::OnOpen() {
    // The aim pad goes off before the look pad comes on, as the two share the look axes.
    if (JoyPad* aim = AimJoystick.Get()) aim->SetEnabled(false);
    if (TouchPad* look = RotatePad.Get()) look->SetEnabled(true);
    if (Joystick* stick = MoveJoystick.Get()) stick->SetEnabled(true);
    ScheduleGetOutButton();
}

void MechControlPanel::OnClose() {
    if (JoyPad* aim = AimJoystick.Get()) aim->SetEnabled(false);
    if (TouchPad* look = RotatePad.Get()) look->SetEnabled(false);
    if (Joystick* stick = MoveJoystick.Get()) stick->SetEnabled(false);
    // Pairs with the ScheduleGetOutButton call in OnOpen.
    HideGetOutButton();
    if (engine::GameObject* left = RotateLeft.Get()) left->SetActive(false);
    if (engine::GameObject* right = RotateRight.Get()) right->SetActive(false);
}

void MechControlPanel::EnableToSideRotationButtons() {
    if (engine::GameObject* left = RotateLeft.Get()) left->SetActive(true);
    if (engine::GameObject* right = RotateRight.Get()) right->SetActive(true);
}

}  // namespace game::camera_controls
