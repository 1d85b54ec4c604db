/*
 * Runs the choices of the win and lose popups: pay gold, show an advert, then change the level and
 * hide. Both reach the level manager through the UI and game managers, and both scale their reward
 * by the common level. The plain button waits for the interstitial to finish, while the bonus
 * button moves on at once and leaves payment to the ad's callback.
 */
#include "minigame/ui/popup_win.h"

#include <string>

#include <fmt/format.h>

#include "core/scenes/switch_scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/ui/popup_ads.h"
#include "minigame/ui/spin_x.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::minigame {

namespace {

ZavereDerLevelManager* Levels(const engine::Ref<ZavereDerUIManager>& ui) {
    // Any missing link in the chain gives null, and the callers then skip the level change but
    // still hide the popup.
    ZavereDerGameManager* gm = ui ? ui->gameManager.Get() : nullptr;
    return gm != nullptr ? gm->levelManager.Get() : nullptr;
}

}  // namespace

void PopupWin::Initialize(ZavereDerUIManager& manager) {
    PopupUI::Initialize(manager);
    if (engine::Button* next = nextBtn.Get()) next->onClick.AddListener([this] { NextLevel(); });
    if (engine::Button* bonus = bonusBtn.Get()) bonus->onClick.AddListener([this] { OnBonus(); });
    // A reward of 10 at common level 3 reads "+ 30".
    if (engine::Text* money = moneyTxt.Get()) money->SetText(fmt::format("+ {}", reward * PopupAds::CommonLevel()));
}

void PopupWin::NextLevel() {
    // The ad may end after the popup is gone, so the callback holds a reference it can check
    // instead of a bare this.
    engine::Ref<PopupWin> self = this;
    PopupAds::Interstitial("Next", [self] {
        if (PopupWin* popup = self.Get()) popup->GoOn(true);
    });
}

void PopupWin::OnBonus() {
    PopupAds::Bonus(reward, spinX);
    // False keeps the plain win reward from being paid on top of the bonus.
    GoOn(false);
}

void PopupWin::GoOn(bool paid) {
    if (paid) DataManager::Instance().AddGold(reward * PopupAds::CommonLevel(), "win");
    if (isEnd) {
        if (engine::Text* label = nextTxt.Get(); label != nullptr && paid) label->SetText("Quit");
        services::FIRhelper::logEvent("MiniGames_VuvuzoRazuder_quit");
        Hide();
        Leave();
        return;
    }
    // The level changes before Hide, so the close callback that Hide runs already finds the new
    // level requested.
    if (ZavereDerLevelManager* levels = Levels(uiManager)) levels->NextLevel();
    Hide();
}

void PopupWin::Leave() {
    // The day's run is over: back to the city, where the player stands at the entrance.
    core::SwitchSceneManager::SwitchScreen(core::Constants::Scenes::Game);
}

void PopupLose::Initialize(ZavereDerUIManager& manager) {
    PopupUI::Initialize(manager);
    if (engine::Button* retry = retryBtn.Get()) retry->onClick.AddListener([this] { RetryLevel(); });
    if (engine::Button* bonus = bonusBtn.Get()) bonus->onClick.AddListener([this] { OnBonus(); });
    if (engine::Text* money = moneyTxt.Get()) money->SetText(fmt::format("+ {}", reward * PopupAds::CommonLevel()));
}

void PopupLose::RetryLevel() {
    // Paid before the ad is asked for, so the gold doesn't depend on how the ad ends. The bonus
    // path skips this payment.
    DataManager::Instance().AddGold(reward * PopupAds::CommonLevel(), "lose");
    engine::Ref<PopupLose> self = this;
    PopupAds::Interstitial("Retry", [self] {
        if (PopupLose* popup = self.Get()) popup->Retry();
    });
}

void PopupLose::OnBonus() {
    PopupAds::Bonus(reward, spinX);
    Retry();
}

void PopupLose::Retry() {
    if (ZavereDerLevelManager* levels = Levels(uiManager)) levels->RetryLevel();
    Hide();
}

}  // namespace game::minigame
