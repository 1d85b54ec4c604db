#include "interface/hud/ui_game.h"

#include "core/utilities/gameplay_utils.h"

namespace game::interface {

UIGame::UIGame(engine::GameObject& owner) : Behaviour(owner) {}

UIGame::~UIGame() {
    if (instance_ == this) instance_ = nullptr;
}

void UIGame::Awake() {
    instance_ = this;
}

void UIGame::Pause() {
    OnPausePanelOpen.Invoke();
    core::GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    core::GameplayUtils::ResumeGame();
}

}  // namespace game::interface
