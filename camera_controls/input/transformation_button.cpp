#include "camera_controls/input/transformation_button.h"

#include "camera_controls/input/transformation_press.h"

#include "ads/mediation/rewarded_ad_gate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/network_reachability.h"
#include "engine/routines/routine.h"
#include "frontend/transformer/transformer_transform_ads.h"
#include "missions/extra/transformer_log_helpler.h"
#include "services/analytics/fir_helper.h"

namespace game::camera_controls {
namespace {

constexpr const char* kAction = "Action";

// Holds the press for one frame's reading, then lets go unless a finger took the button since.
engine::Routine ReleaseAfterAFrame(engine::Ref<ButtonHandler> handler, const bool* fingerDown) {
    co_await engine::NextFrame{};
    if (handler && !*fingerDown) handler->SetUpState(kAction);
}

}  // namespace

void TransformationButton::Awake() {
    if (!eventTrigger) eventTrigger = GetGameObject().GetComponent<engine::EventTrigger>();
    if (!buttonHandler) buttonHandler = GetGameObject().GetComponent<camera_controls::ButtonHandler>();
    if (!eventTrigger || !buttonHandler) {
        engine::Log::Error("TransformationButton needs its event trigger and button handler");
        return;
    }
    engine::Ref<TransformationButton> self(this);
    pressJoin_ = eventTrigger->Join(engine::EventTriggerType::PointerDown, [self](engine::BaseEventData&) {
        if (self) self->Press();
    });
    releaseJoin_ = eventTrigger->Join(engine::EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
        if (self) self->Release();
    });
}

void TransformationButton::OnEnable() {
    engine::Ref<TransformationButton> self(this);
    turnOnJoin_ = frontend::TransformerTransformAds::TurnOnAds().Join([self] {
        if (self && self->imgAds) self->imgAds->GetGameObject().SetActive(true);
    });
    turnOffJoin_ = frontend::TransformerTransformAds::TurnOffAds().Join([self] {
        if (self && self->imgAds) self->imgAds->GetGameObject().SetActive(false);
    });
}

void TransformationButton::OnDisable() {
    turnOnJoin_ = engine::Subscription();
    turnOffJoin_ = engine::Subscription();
}

void TransformationButton::Press() {
    fingerDown_ = true;
    const bool offline = engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable;
    if (TransformationPressesAtOnce()) {
        services::FIRhelper::logEvent("click_transform_to_car");
        PressAction();
        if (!offline) return;
    } else {
        engine::Ref<TransformationButton> self(this);
        // The shared gate pauses play only while the ad is really on screen.
        ads::RewardedAdGate::Request(99, "use_transformation_to_car", [self] {
            if (self) self->GrantRewardedTransformation();
        });
    }
    frontend::TransformerTransformAds::TurnOffAds().Invoke();
    // The gate may have used up the free count while handling that signal: the mark shows
    // what the next press costs, whichever listener heard the signal first.
    if (imgAds) imgAds->GetGameObject().SetActive(!frontend::TransformerTransformAds::IsFree());
}

void TransformationButton::Release() {
    fingerDown_ = false;
    if (buttonHandler) buttonHandler->SetUpState(kAction);
}

void TransformationButton::PressAction() {
    if (buttonHandler) buttonHandler->SetDownState(kAction);
}

void TransformationButton::GrantRewardedTransformation() {
    services::FIRhelper::logEvent("click_ads_transform_to_car");
    missions::TransformerLogHelpler::UseTransformation();
    PressAction();
    // A reward that comes after the finger has left would hold "Action" until the next touch,
    // and the transformer would keep transforming while it is held.
    if (!fingerDown_) StartRoutine(ReleaseAfterAFrame(buttonHandler, &fingerDown_));
}

}  // namespace game::camera_controls
