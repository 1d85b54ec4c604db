#include "interface/hud/ui_game.h"

#include "ads/mediation/ads_helper.h"
#include "camera_controls/input/blood_splash.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/switch_scene_manager.h"
#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "services/common/game_res.h"

namespace game::interface {

UIGame::UIGame(engine::GameObject& owner) : Behaviour(owner) {}

void UIGame::Awake() {
    // A city left from the pause panel must not start paused or silent.
    core::GameplayUtils::ResumeGame();
    engine::Instance<UIGame>::Claim(*this);
}

void UIGame::Pause() {
    OnPausePanelOpen.Invoke();
    core::GameplayUtils::PauseGame();
}

void UIGame::ResetTimeShowAds() {
    timeShowAds = static_cast<float>(engine::Settings::GetInt("cf_time_show_ads", 180));
}

void UIGame::Resume() {
    core::GameplayUtils::ResumeGame();
}

void UIGame::ExitInMenu() {
    if (isClickExit) return;
    isClickExit = true;
    if (ads::AdsHelper* adsHelper = ads::AdsHelper::Instance()) {
        adsHelper->showFull(false, services::GameRes::LevelCommon(), false, false, "exit_game", true, true, nullptr,
                            true);
    }
    OnExitInMenu.Invoke();
    engine::Time::SetTimeScale(1);
    if (core::GameManager* manager = core::GameManager::Instance()) manager->StoreLog();
    core::SwitchSceneManager::SwitchScreen(core::Constants::Scenes::Menu);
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

void UIGame::ShowBuyAmmoPanel() {
    const float now = engine::Time::ScaledTime();
    if (now - lastBuyAmmoPanelTime < 5) return;
    lastBuyAmmoPanelTime = now;
    engine::GameObject* panel = buyAmmoPanel.Get();
    if (panel == nullptr) {
        engine::Log::Info("UIGame: the gun in hand is out of ammunition");
        return;
    }
    panel->SetActive(true);
}

}  // namespace game::interface
