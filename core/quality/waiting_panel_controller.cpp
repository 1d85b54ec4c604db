#include "core/quality/waiting_panel_controller.h"

#include "engine/core/game_object.h"

namespace game::core {

WaitingPanelController::~WaitingPanelController() {
    if (instance == this) instance = nullptr;
}

WaitingPanelController* WaitingPanelController::Instance() {
    if (instance == nullptr) instance = engine::FindObjectOfType<WaitingPanelController>();
    return instance;
}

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
