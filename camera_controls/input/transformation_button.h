#pragma once

#include "camera_controls/input/button_handler.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"

namespace game::camera_controls {

// The robot's button to turn into a car: holds "Action" while pressed. Offline, once the free
// transformations are used up, a press asks for a rewarded ad and transforms on the reward.
class TransformationButton : public engine::Behaviour {
public:
    explicit TransformationButton(engine::GameObject& owner) : Behaviour(owner) {}

    // What a press does (also the pointer trigger's press entry).
    void Press();
    // What a release does.
    void Release();

    engine::Ref<engine::EventTrigger> eventTrigger;
    engine::Ref<camera_controls::ButtonHandler> buttonHandler;
    // The badge that marks a transformation paid by an ad.
    engine::Ref<engine::Image> imgAds;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PressAction();
    void GrantRewardedTransformation();

    bool fingerDown_ = false;
    engine::Subscription pressJoin_;
    engine::Subscription releaseJoin_;
    engine::Subscription turnOnJoin_;
    engine::Subscription turnOffJoin_;
};

}  // namespace game::camera_controls
