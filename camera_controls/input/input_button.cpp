/*
 * Polls a virtual button each frame and passes its press on to the UI button's onClick, looking
 * that button up on the first press.
 */
#include "camera_controls/input/input_button.h"

#include "camera_controls/input/controls.h"
#include "engine/core/game_object.h"

namespace game::camera_controls {

void InputButton::Update() {
    if (!Controls::GetButtonDown(InputButtonName)) return;
    if (!button) button = GetGameObject().GetComponent<engine::Button>();
    if (button) button->onClick.Invoke();
}

}  // namespace game::camera_controls
