/*
 * Stands between the main menu and free play. Initialize wires the play and close buttons, Show
 * and Hide switch the model and the music together, and the two click handlers leave the screen.
 * Play selects level -1 and starts the scene load, while close asks the UI manager for the main
 * menu.
 */
#include "frontend/shop/shop_screen.h"

#include "core/scenes/load_scene_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "frontend/menu/main_menu_screen.h"
#include "frontend/ui/ui_audio_manager.h"
#include "frontend/ui/ui_manager.h"
#include "missions/extra/extra_missions_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::frontend {

namespace {

void SetShown(const engine::Ref<engine::Transform>& part, bool shown) {
    if (engine::Transform* t = part.Get()) t->GetGameObject().SetActive(shown);
}

UIAudioManager* Audio() {
    UIManager* ui = UIManager::InstanceOrNull();
    return ui != nullptr ? ui->audioManager.Get() : nullptr;
}

}  // namespace

// Adds listeners without removing earlier ones, so it should run once for each screen; a second
// call would make one click count and act twice.
void ShopScreen::Initialize() {
    ScreenBase::Initialize();
    engine::Ref<ShopScreen> self(this);
    if (engine::Button* play = btnPlay.Get()) {
        play->onClick.AddListener([self, name = play->GetGameObject().Name()] {
            if (!self) return;
            self->CountTap(name);
            self->OnClickPlayGame();
        });
    }
    if (engine::Button* close = btnClose.Get()) {
        close->onClick.AddListener([self, name = close->GetGameObject().Name()] {
            if (!self) return;
            self->CountTap(name);
            self->OnClickClose();
        });
    }
}

void ShopScreen::Show() {
    ScreenBase::Show();
    SetShown(modelMain, true);
    // The lock panel is put away at each showing, whatever state it was left in.
    SetShown(panelLock, false);
    RefreshUI();
    if (UIAudioManager* audio = Audio()) audio->PlayMusic("SavingTheWorld", 0.9f, true);
}

void ShopScreen::Hide() {
    ScreenBase::Hide();
    SetShown(modelMain, false);
    RefreshUI();
    if (UIAudioManager* audio = Audio()) audio->Pause();
}

void ShopScreen::RefreshUI() {}

void ShopScreen::OnClickPlayGame() {
    RefreshUI();
    // Selected before Load is called, so the load never starts with an earlier mission level still
    // chosen.
    if (missions::ExtraMissionsManager* extra = missions::ExtraMissionsManager::Instance()) extra->SetSelectedLevel(-1);
    UIManager* ui = UIManager::InstanceOrNull();
    if (core::LoadSceneController* loader = ui != nullptr ? ui->loadSceneController.Get() : nullptr) loader->Load();
    services::FIRhelper::logEvent("click_play_free_mode");
}

void ShopScreen::OnClickClose() {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ShowScreen<MainMenuScreen>();
}

}  // namespace game::frontend
