#pragma once

namespace game::camera_controls {

class ButtonHandler;

// The press of a vehicle form's button back to the robot: "Action" at once when the press is
// free, else a rewarded ad through the shared gate whose reward presses "Action" and closes the
// car phase of the play log. An offline press raises the transformer's turn-off-ads signal.
void PressTransformToRobot(ButtonHandler* handler);

}  // namespace game::camera_controls
