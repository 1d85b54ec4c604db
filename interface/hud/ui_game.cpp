/*
 * Runs two countdowns from Update, one that opens the free-gift panel and one that spaces out the
 * ammunition panel, and carries the one-way exit from the city to the menu. Awake has to come
 * first: it publishes the instance, clears the exit flag and fills the gift countdown, which would
 * otherwise run out on the first frame of play. ExitInMenu does its closing steps at once, then
 * hands the scene load to a routine stepped frame by frame. The read-out setters look up their
 * widget at the moment of use and skip it when unset.
 */
#include "interface/hud/ui_game.h"

#include <cstdio>
#include <string>

#include "ads/mediation/ads_helper.h"
#include "camera_controls/input/blood_splash.h"
#include "combat/weapons/quick_change_weapon.h"
#include "core/quality/quality_manager.h"
#include "core/scenes/constants.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/load_scene_controller.h"
#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/network_reachability.h"
#include "engine/scenes/async_operation.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frontend/menu/main_menu_screen.h"
#include "frontend/ui/ui_manager.h"
#include "interface/panels/free_gifts_ui.h"
#include "services/common/game_res.h"
#include "services/common/sdk_util.h"

namespace game::interface {

UIGame::UIGame(engine::GameObject& owner) : Behaviour(owner) {}

void UIGame::Awake() {
    // A city left from the pause panel must not start paused or silent.
    core::GameplayUtils::ResumeGame();
    engine::Instance<UIGame>::Claim(*this);
    isClickExit = false;
    ResetTimeShowAds();
}

void UIGame::Start() {
    if (engine::CanvasScaler* scaler = canvasScaler.Get())
        scaler->matchWidthOrHeight = services::SdkUtil::isiPad() ? 0 : 1;
}

void UIGame::Update() {
    if (engine::Input::GetKeyDown(ScreenshotKey)) core::GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
    // Both countdowns use the scaled frame time, so they stand still while the time scale is zero.
    const float dt = engine::Time::DeltaTime();
    if (delayShowBuyAmmoPanel > 0) delayShowBuyAmmoPanel -= dt;
    timeShowAds -= dt;
    if (timeShowAds < 0) {
        // Refilled before the checks below, so an offline player or a missing ads helper costs a
        // whole interval instead of a retry on every frame.
        ResetTimeShowAds();
        const bool online = engine::Network::InternetReachability() != engine::NetworkReachability::NotReachable;
        if (online && ads::AdsHelper::Instance() != nullptr) {
            if (FreeGiftsUI* gifts = freeGiftsUI.Get()) gifts->Show();
        }
    }
}

void UIGame::Pause() {
    OnPausePanelOpen.Invoke();
    core::GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    core::GameplayUtils::ResumeGame();
    if (core::QualityManager::QualityLvl() == 0) return;
    if (ads::AdsHelper* adsHelper = ads::AdsHelper::Instance())
        adsHelper->showBanner(ads::AD_BANNER_POS::BOTTOM, ads::App_Open_ad_Orien::Orien_Landscape, 320, 0);
}

void UIGame::ResetTimeShowAds() {
    // The setting is read again at every refill, so a changed value takes effect from the next
    // countdown, not the running one.
    timeShowAds = static_cast<float>(engine::Settings::GetInt("cf_time_show_ads", 180));
}

void UIGame::ExitInMenu() {
    // A second press while the load is running would repeat the interstitial, the notification and
    // the load; the flag stays set until the next Awake.
    if (isClickExit) return;
    isClickExit = true;
    if (ads::AdsHelper* adsHelper = ads::AdsHelper::Instance()) {
        adsHelper->showFull(false, services::GameRes::LevelCommon(), false, false, "exit_game", true, true, nullptr,
                            true);
    }
    OnExitInMenu.Invoke();
    // Left from the pause panel, play would otherwise reach the menu paused and silent.
    core::GameplayUtils::ResumeGame();
    engine::Time::SetTimeScale(1);
    engine::Time::HoldMainThread(0.5);
    // The log is stored before the load starts, while the city's objects are still there.
    if (core::GameManager* manager = core::GameManager::Instance()) manager->StoreLog();
    StartRoutine(LoadMenuRoutine());
}

// Loads the menu with activation held back, polls once a frame, and at 0.9 lets the scene in and
// starts the loader's sequence. The loop then goes on until the load reports done.
engine::Routine UIGame::LoadMenuRoutine() {
    menuLoad = engine::SceneManager::LoadSceneAsync(core::Constants::SceneName(core::Constants::Scenes::Menu));
    if (!menuLoad) {
        engine::Log::Error("UIGame: no menu scene to leave for");
        co_return;
    }
    menuLoad->SetAllowSceneActivation(false);
    // Progress stays at or above 0.9 on later frames, so without this flag FakeLoad would start
    // again on each of them.
    bool activated = false;
    while (!menuLoad->IsDone()) {
        // A held-back load waits at 0.9; from there it may become the active scene.
        if (!activated && menuLoad->Progress() >= 0.9f) {
            activated = true;
            menuLoad->SetAllowSceneActivation(true);
            frontend::UIManager* ui = frontend::UIManager::Instance();
            core::LoadSceneController* loader = ui != nullptr ? ui->loadSceneController.Get() : nullptr;
            if (loader != nullptr) {
                // The persistent interface root outlives this HUD: the menu comes up after the
                // loader's sequence whatever happens to the city.
                loader->FakeLoad([] {
                    // The callback captures nothing and looks the root up afresh, because it may
                    // run after this HUD and its locals are gone.
                    if (frontend::UIManager* root = frontend::UIManager::Instance())
                        root->ShowScreen<frontend::MainMenuScreen>();
                });
            } else {
                engine::Log::Warning("UIGame: no interface root to show the main menu");
            }
        }
        // Gives the frame back to the engine; without it the loop would spin and the load could
        // not advance.
        co_await engine::NextFrame{};
    }
}

void UIGame::OnInjured(bool value) {
    camera_controls::BloodSplash* splash = bloodSplash.Get();
    if (splash == nullptr) return;
    // The caller repeats the same value step after step, so the overlay is touched only when its
    // own state differs: with value true on ten steps running, Injured is called on the first and
    // skipped once BeingInjured reports true.
    if (value && !splash->BeingInjured()) {
        splash->Injured();
    } else if (!value && splash->BeingInjured()) {
        splash->RemoveInjured();
    }
}

void UIGame::OnHurt() {
    if (camera_controls::BloodSplash* splash = bloodSplash.Get()) splash->Hurt();
}

void UIGame::ShowBuyAmmoPanel() {
    if (delayShowBuyAmmoPanel > 0) return;
    // Set before the panel is looked up, so the log line for a missing panel is held to the same
    // five-second pace.
    delayShowBuyAmmoPanel = 5;
    engine::GameObject* panel = buyAmmoPanel.Get();
    if (panel == nullptr) {
        engine::Log::Info("UIGame: the gun in hand is out of ammunition");
        return;
    }
    panel->SetActive(true);
}

void UIGame::ShowNewWeaponNoti() {
    if (combat::QuickChangeWeapon* switcher = quickChangeWeapon.Get()) switcher->ShowNewWeaponNoti();
}

void UIGame::SetProgress(float value) {
    if (engine::Slider* bar = ProgeressBar.Get()) bar->SetValue(value);
}

void UIGame::SetHP(float value) {
    if (engine::Slider* bar = HpBar.Get()) bar->SetValue(value);
}

void UIGame::SetTime(const engine::DateTime& time) {
    engine::Text* text = Timer.Get();
    if (text == nullptr) return;
    char buffer[16];
    // Tenths are cut, not rounded, and hours are not shown: 1 h 02 min 05 s 780 ms gives
    // "02:05.7". That is seven characters and the terminator, well within the buffer.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d.%d", time.Minute(), time.Second(), time.Millisecond() / 100);
    text->SetText(buffer);
}

void UIGame::SetScore(int value) {
    if (engine::Text* text = Score.Get()) text->SetText(std::to_string(value));
}

}  // namespace game::interface
