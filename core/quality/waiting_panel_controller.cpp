/*
 * Runs the callback from a routine while the panel is up; a new call stops the running routine, so
 * a callback still in its 2 s wait is dropped and the wait starts over.
 */
#include "core/quality/waiting_panel_controller.h"

#include "engine/core/game_object.h"

namespace game::core {

void WaitingPanelController::StartWaiting(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(Waiting(std::move(callback)));
}

engine::Routine WaitingPanelController::Waiting(std::function<void()> callback) {
    if (engine::GameObject* panel = PanelWaiting.Get()) panel->SetActive(true);
    co_await engine::WaitForSecondsRealtime{2};
    if (callback) callback();
    co_await engine::WaitForSecondsRealtime{1};
    if (engine::GameObject* panel = PanelWaiting.Get()) panel->SetActive(false);
}

}  // namespace game::core
