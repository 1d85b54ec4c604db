/*
 * Switches between two pads on one touch control and keeps a list of named buttons held for as
 * long as the touch lasts. A press enables the aim pad and passes the event on to it; lifting the
 * finger, disabling the component or an application pause all lead back to the look pad with the
 * buttons up. Awake verifies the three references that the pointer handlers then use without
 * checking.
 */
#include "camera_controls/input/look_controls_switcher.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::camera_controls {

void LookControlsSwitcher::Awake() {
    // Only the look pad is looked up; the aim pad and the button handler are the scene's to set.
    if (!TouchPad) {
        if (engine::Transform* parent = GetTransform().Parent()) {
            TouchPad = parent->GetGameObject().GetComponentInChildren<camera_controls::TouchPad>(true);
        }
    }
    bool complete = true;
    // Records a failure instead of returning, so one run logs every missing reference before the
    // component is disabled.
    auto require = [&complete](bool present, const char* message) {
        if (present) return;
        engine::Log::Error(message);
        complete = false;
    };
    require(static_cast<bool>(TouchPad), "Can't find TouchPad");
    require(static_cast<bool>(JoyPad), "Can't find JoyPad");
    require(static_cast<bool>(ButtonHandler), "Can't find ButtonHandler");
    if (!complete) SetEnabled(false);
}

void LookControlsSwitcher::OnEnable() {
    if (JoyPad) JoyPad->ResetJoypadPosition();
}

void LookControlsSwitcher::OnDisable() {
    // The check is needed because Release uses all three references directly, and this can run
    // after Awake found one missing.
    if (TouchPad && JoyPad && ButtonHandler) Release(nullptr);
}

void LookControlsSwitcher::Start() {
    if (JoyPad) JoyPad->Start();
}

void LookControlsSwitcher::OnApplicationPause(bool) {
    ResertLookControlsSwitcher();
}

void LookControlsSwitcher::OnPointerDown(engine::PointerEventData& data) {
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    // The aim pad is enabled first and then given this same event, so the finger that pressed the
    // control also starts the aiming.
    JoyPad->Press(&data);
    for (const std::string& name : InputButtons) ButtonHandler->SetDownState(name);
}

void LookControlsSwitcher::OnPointerUp(engine::PointerEventData& data) {
    Release(&data);
}

// With an event the aim pad ends its touch through OnPointerUp; with null, when no pointer caused
// the release, it is reset instead.
void LookControlsSwitcher::Release(engine::PointerEventData* data) {
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    if (data != nullptr)
        JoyPad->OnPointerUp(*data);
    else
        JoyPad->ResetJoyPad();
    for (const std::string& name : InputButtons) ButtonHandler->SetUpState(name);
}

// Takes the same steps as Release(nullptr), but is public and so checks the references itself.
void LookControlsSwitcher::ResertLookControlsSwitcher() {
    if (!TouchPad || !JoyPad || !ButtonHandler) return;
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    JoyPad->ResetJoyPad();
    for (const std::string& name : InputButtons) ButtonHandler->SetUpState(name);
}

}  // namespace game::camera_controls
