#include "interface/hud/ui_game.h"

#include "camera_controls/input/blood_splash.h"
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

void UIGame::OnInjured(bool value) {
    camera_controls::BloodSplash* splash = bloodSplash.Get();
    if (splash == nullptr) return;
    if (value && !splash->BeingInjured()) {
        splash->Injured();
    } else if (!value && splash->BeingInjured()) {
        splash->RemoveInjured();
    }
}

}  // namespace game::interface
