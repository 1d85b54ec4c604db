#pragma once

#include "camera_controls/input/button_handler.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/event_trigger.h"

namespace game::camera_controls {

// Holds "Sprint" while pressed and shows the sprint effects the player body asks for.
class SprintButton : public engine::Behaviour {
public:
    explicit SprintButton(engine::GameObject& owner) : Behaviour(owner) {}

    // Effects on, the hero's move-speed multiplier 3 (on the player manager's animation controller).
    void ShowFx();
    // Effects off, multiplier 1.
    void HideFx();
    void SetSprint(bool value) { isSprint = value; }

    engine::Ref<engine::EventTrigger> eventTrigger;
    engine::Ref<camera_controls::ButtonHandler> buttonHandler;
    engine::Ref<engine::GameObject> vfx;
    engine::Ref<engine::GameObject> uiFX;
    bool isSprint = false;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Subscription pressJoin_;
    engine::Subscription releaseJoin_;
};

}  // namespace game::camera_controls
