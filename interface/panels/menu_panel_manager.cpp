#include "interface/panels/menu_panel_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace game::interface {

namespace {
constexpr const char* kOpen = "Open";

void SetOpen(engine::Animator& panel, bool open) {
    if (panel.IsInitialized()) panel.SetBool(kOpen, open);
}
}  // namespace

void MenuPanelManager::Start() {
    if (!currentPanelAnimator && FirstOpen) OpenPanel(FirstOpen.Get());
}

void MenuPanelManager::OpenPanel(engine::Animator* panel) {
    if (panel == nullptr || panel == currentPanelAnimator.Get()) return;
    if (engine::Animator* current = currentPanelAnimator.Get()) {
        SetOpen(*current, false);
        current->GetGameObject().SetActive(false);
    }
    panel->GetGameObject().SetActive(true);
    SetOpen(*panel, true);
    currentPanelAnimator.Reset(panel);
    auto* sound = GetGameObject().GetComponent<engine::AudioSource>();
    if (sound != nullptr && sound->IsActiveAndEnabled()) sound->Play();
}

}  // namespace game::interface
