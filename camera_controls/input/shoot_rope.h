#pragma once

#include "camera_controls/input/button_handler.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::camera_controls {

// Holds "ShootRope" while pressed; each press is counted for analytics and the play log.
class ShootRope : public engine::Behaviour {
public:
    explicit ShootRope(engine::GameObject& owner) : Behaviour(owner) {}

    int max = 10;
    int amount = 0;
    engine::Ref<engine::EventTrigger> eventTrigger;
    engine::Ref<camera_controls::ButtonHandler> buttonHandler;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::Image> imgAds;

protected:
    void Awake() override;

private:
    engine::Subscription pressJoin_;
    engine::Subscription releaseJoin_;
};

}  // namespace game::camera_controls
