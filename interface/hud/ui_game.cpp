#include "interface/hud/ui_game.h"

#include "core/utilities/gameplay_utils.h"

namespace game::interface {

UIGame::UIGame(engine::GameObject& owner) : Behaviour(owner) {}

void UIGame::Awake() {
    engine::Instance<UIGame>::Claim(*this);
}

void UIGame::Pause() {
    OnPausePanelOpen.Invoke();
    core::GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    core::GameplayUtils::ResumeGame();
}

}  // namespace game::interface
