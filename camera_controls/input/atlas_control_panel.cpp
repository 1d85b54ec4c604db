/*
 * Wires the transform button to its handler and lets the ad events show or hide the ad icon. The
 * pointer joins are made once in Awake, while the ad joins are renewed at each enable and given up
 * at each disable.
 */
#include "camera_controls/input/atlas_control_panel.h"

#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/robot_transform_press.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "frontend/transformer/transformer_transform_ads.h"

namespace game::camera_controls {

void AtlasControlPanel::Awake() {
    engine::Instance<AtlasControlPanel>::Claim(*this);
    engine::EventTrigger* trigger = transformToRobotEventTrigger.Get();
    if (trigger == nullptr) return;
    // The callbacks hold a Ref and test it, not a bare this, because the trigger may outlive the
    // panel.
    engine::Ref<AtlasControlPanel> self(this);
    pressJoin_ = trigger->Join(engine::EventTriggerType::PointerDown, [self](engine::BaseEventData&) {
        if (self) self->Press();
    });
    releaseJoin_ = trigger->Join(engine::EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
        if (self) self->Release();
    });
}

void AtlasControlPanel::OnEnable() {
    engine::Ref<AtlasControlPanel> self(this);
    turnOnJoin_ = frontend::TransformerTransformAds::TurnOnAds().Join([self] {
        // The icon is optional and is tested when the event arrives, so it may be assigned after
        // the panel is enabled.
        if (self && self->transformAdIcon) self->transformAdIcon->GetGameObject().SetActive(true);
    });
    turnOffJoin_ = frontend::TransformerTransformAds::TurnOffAds().Join([self] {
        if (self && self->transformAdIcon) self->transformAdIcon->GetGameObject().SetActive(false);
    });
}

void AtlasControlPanel::OnDisable() {
    // Replacing the subscriptions with empty ones drops the joins, so a disabled panel no longer
    // changes the icon.
    turnOnJoin_ = engine::Subscription();
    turnOffJoin_ = engine::Subscription();
}

void AtlasControlPanel::Press() {
    PressTransformToRobot(transformToRobotButtonHandler.Get());
}

void AtlasControlPanel::Release() {
    // The release presses "Action" again: the button stays held until the handler is switched
    // off with the panel, which releases it.
    if (ButtonHandler* handler = transformToRobotButtonHandler.Get()) handler->SetDownState("Action");
}

}  // namespace game::camera_controls
