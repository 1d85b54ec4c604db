/*
 * Turns pointer presses into the held state of "Sprint" and, separately, switches the sprint
 * effects together with the move-speed multiplier. Awake joins the two pointer events, and their
 * handlers change only the button state, so a press shows no effect until something calls ShowFx.
 * Disabling the component undoes both halves.
 */
#include "camera_controls/input/sprint_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"

namespace game::camera_controls {
namespace {
constexpr const char* kSprint = "Sprint";

// Does nothing while the player manager or its animation controller is absent.
void SetMoveSpeedMultiplier(float value) {
    if (player::PlayerManager* players = player::PlayerManager::Instance()) {
        if (player::AnimationController* controller = players->AnimationController.Get()) {
            controller->SetMoveSpeedMultiplierValue(value);
        }
    }
}
}  // namespace

void SprintButton::Awake() {
    if (!eventTrigger) eventTrigger = GetGameObject().GetComponent<engine::EventTrigger>();
    if (!buttonHandler) buttonHandler = GetGameObject().GetComponent<camera_controls::ButtonHandler>();
    if (!eventTrigger || !buttonHandler) {
        engine::Log::Error("SprintButton needs its event trigger and button handler");
        return;
    }
    // The handlers capture this reference rather than the component, and test it on each event.
    engine::Ref<camera_controls::ButtonHandler> handler = buttonHandler;
    pressJoin_ = eventTrigger->Join(engine::EventTriggerType::PointerDown, [handler](engine::BaseEventData&) {
        if (handler) handler->SetDownState(kSprint);
    });
    releaseJoin_ = eventTrigger->Join(engine::EventTriggerType::PointerUp, [handler](engine::BaseEventData&) {
        if (handler) handler->SetUpState(kSprint);
    });
}

void SprintButton::ShowFx() {
    if (vfx) vfx->SetActive(true);
    if (uiFX) uiFX->SetActive(true);
    SetMoveSpeedMultiplier(3);
}

void SprintButton::HideFx() {
    if (vfx) vfx->SetActive(false);
    if (uiFX) uiFX->SetActive(false);
    SetMoveSpeedMultiplier(1);
}

void SprintButton::OnDisable() {
    // A button disabled under a finger may get no pointer-up, and "Sprint" would then stay held.
    if (buttonHandler) buttonHandler->SetUpState(kSprint);
    HideFx();
}

}  // namespace game::camera_controls
