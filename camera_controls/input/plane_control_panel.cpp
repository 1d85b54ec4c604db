/*
 * Connects the plane panel's on-screen triggers to named button states and a vertical axis, and
 * shows or hides the ad icon on two global signals. The trigger joins are made once in Awake,
 * while the signal joins are renewed by OnEnable and dropped by OnDisable.
 */
#include "camera_controls/input/plane_control_panel.h"

#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/control_button_manager.h"
#include "camera_controls/input/robot_transform_press.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "frontend/transformer/transformer_transform_ads.h"

namespace game::camera_controls {

void PlaneControlPanel::Awake() {
    engine::Instance<PlaneControlPanel>::Claim(*this);
    engine::Ref<PlaneControlPanel> self(this);
    // Adds one handler to a trigger and keeps its subscription in joins_; an unset trigger is
    // skipped. The handler holds a Ref to the panel rather than a raw pointer and does nothing
    // once that Ref is empty.
    auto join = [&](engine::EventTrigger* trigger, engine::EventTriggerType type, auto action) {
        if (trigger == nullptr) return;
        joins_.push_back(trigger->Join(type, [self, action](engine::BaseEventData&) {
            if (PlaneControlPanel* panel = self.Get()) action(*panel);
        }));
    };
    using Type = engine::EventTriggerType;
    join(transformToRobotEventTrigger.Get(), Type::PointerDown, [](PlaneControlPanel& p) { p.Press(); });
    join(transformToRobotEventTrigger.Get(), Type::PointerUp, [](PlaneControlPanel& p) { p.Release(); });
    // Up sends 1, down sends -1 and letting go of either sends 0. The latest event wins: with both
    // held, releasing one sets the axis to 0.
    join(verticalUpEventTrigger.Get(), Type::PointerDown, [](PlaneControlPanel& p) { p.SetVertical(1); });
    join(verticalUpEventTrigger.Get(), Type::PointerUp, [](PlaneControlPanel& p) { p.SetVertical(0); });
    join(verticalDownEventTrigger.Get(), Type::PointerDown, [](PlaneControlPanel& p) { p.SetVertical(-1); });
    join(verticalDownEventTrigger.Get(), Type::PointerUp, [](PlaneControlPanel& p) { p.SetVertical(0); });
    join(fireRocketEventTrigger.Get(), Type::PointerDown, [](PlaneControlPanel& p) {
        // The handler is looked up through the panel at each event, so a buttonHandler assigned
        // after Awake is still used.
        if (ButtonHandler* h = p.buttonHandler.Get()) h->SetDownState("Fire2");
    });
    join(fireRocketEventTrigger.Get(), Type::PointerUp, [](PlaneControlPanel& p) {
        if (ButtonHandler* h = p.buttonHandler.Get()) h->SetUpState("Fire2");
    });
}

void PlaneControlPanel::OnEnable() {
    engine::Ref<PlaneControlPanel> self(this);
    turnOnJoin_ = frontend::TransformerTransformAds::TurnOnAds().Join([self] {
        // Both the panel and its icon are checked when the signal fires, since the icon is
        // optional and the signal does not belong to this panel.
        if (self && self->transformAdIcon) self->transformAdIcon->GetGameObject().SetActive(true);
    });
    turnOffJoin_ = frontend::TransformerTransformAds::TurnOffAds().Join([self] {
        if (self && self->transformAdIcon) self->transformAdIcon->GetGameObject().SetActive(false);
    });
}

void PlaneControlPanel::OnDisable() {
    // Assigning empty subscriptions gives up the two signal joins; the pointer joins in joins_ are
    // not touched.
    turnOnJoin_ = engine::Subscription();
    turnOffJoin_ = engine::Subscription();
}

void PlaneControlPanel::Press() {
    // An empty handler may be passed, as PressTransformToRobot checks it before each use.
    PressTransformToRobot(buttonHandler.Get());
}

void PlaneControlPanel::Release() {
    // As the car form's: the release presses "Action" again.
    if (ButtonHandler* handler = buttonHandler.Get()) handler->SetDownState("Action");
}

void PlaneControlPanel::SetVertical(float value) {
    if (ControlButtonManager* axis = controlButtonManager.Get()) axis->SetAxis(value);
}

}  // namespace game::camera_controls
