/*
 * Switches the helicopter's touch controls with the panel: opening turns on the look pad and
 * stick, keeps the aim pad off, and hides the get-out button before scheduling it, so that each
 * opening starts the wait anew.
 */
#include "vehicles/models/helicopter_control_panel.h"

#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/joystick.h"
#include "camera_controls/input/touch_pad.h"

namespace game::vehicles {

void HelicopterControlPanel::OnOpen() {
    if (auto* aim = AimJoystick.Get()) aim->SetEnabled(false);
    HideGetOutButton();
    if (auto* look = RotatePad.Get()) look->SetEnabled(true);
    if (auto* stick = MoveJoystick.Get()) stick->SetEnabled(true);
    ScheduleGetOutButton(GetOutButtonDelay);
}

void HelicopterControlPanel::OnClose() {
    if (auto* look = RotatePad.Get()) look->SetEnabled(false);
    if (auto* stick = MoveJoystick.Get()) stick->SetEnabled(false);
    if (auto* aim = AimJoystick.Get()) aim->SetEnabled(false);
    HideGetOutButton();
}

}  // namespace game::vehicles
