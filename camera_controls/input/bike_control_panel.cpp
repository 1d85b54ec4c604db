/*
 * Switches the sticks and the button axis together with the panel, then schedules or hides the
 * get-out button. Opening and closing mirror each other, so a widget added to one must be added to
 * the other.
 */
#include "camera_controls/input/bike_control_panel.h"

#include "camera_controls/input/control_button_manager.h"
#include "camera_controls/input/joystick.h"

namespace game::camera_controls {

void BikeControlPanel::OnOpen() {
    for (const auto& stick : Joysticks) {
        // An empty entry in the list is skipped.
        if (Joystick* s = stick.Get()) s->SetEnabled(true);
    }
    if (ControlButtonManager* buttons = ButtonManager.Get()) buttons->SetEnabled(true);
    ScheduleGetOutButton();
}

void BikeControlPanel::OnClose() {
    for (const auto& stick : Joysticks) {
        if (Joystick* s = stick.Get()) s->SetEnabled(false);
    }
    if (ControlButtonManager* buttons = ButtonManager.Get()) buttons->SetEnabled(false);
    HideGetOutButton();
}

}  // namespace game::camera_controls
