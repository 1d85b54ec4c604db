/*
 * Runs one visit to the mini-game, from setting up the scene to paying for the result. Start
 * prepares the stored data, player, screens and level and leaves the state at MENU; StartGame
 * moves it to PLAYING, and OnWin or OnLose to FINISH. The level and the finished flag live in the
 * settings, not in this object, so they carry over between scenes. The city's entrance reads the
 * same finished flag and day stamp.
 */
#include "minigame/flow/zavere_der_game_manager.h"

#include <fmt/format.h>

#include "core/utilities/singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/render/render_settings.h"
#include "engine/settings/settings.h"
#include "minigame/flow/audio_controller.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/mini_game_day.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/player/tt_player.h"
#include "minigame/ui/popup_win.h"
#include "minigame/ui/screen_in_game.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::minigame {

ZavereDerGameManager& ZavereDerGameManager::Instance() {
    return core::Singleton<ZavereDerGameManager>::Instance();
}
ZavereDerGameManager* ZavereDerGameManager::InstanceOrNull() {
    return engine::Instance<ZavereDerGameManager>::Get();
}
bool ZavereDerGameManager::InstanceExists() {
    return engine::Instance<ZavereDerGameManager>::Exists();
}

void ZavereDerGameManager::Awake() {
    engine::Instance<ZavereDerGameManager>::Claim(*this);
}

// Read from the settings on each call, so a SetLevel shows in the very next Level().
int ZavereDerGameManager::Level() {
    return engine::Settings::GetInt(kLevelKey, 1);
}

void ZavereDerGameManager::SetLevel(int level) {
    engine::Settings::SetInt(kLevelKey, level);
}

void ZavereDerGameManager::Start() {
    const std::string today = MiniGameDay::TodayText();
    Yesterday = engine::Settings::GetString(kDayKey, today);
    // A stamp that does not parse never counts as before today, so leaving it stored would keep
    // the daily reset from ever coming.
    if (!MiniGameDay::Parse(Yesterday)) {
        engine::Log::Warning("mini-game: the stored day \"" + Yesterday + "\" does not parse; it counts as today");
        Yesterday = today;
        engine::Settings::SetString(kDayKey, today);
    }
    // A first start stores the level it begins at.
    if (!engine::Settings::HasKey(kLevelKey)) SetLevel(1);
    // The reference set in the scene wins; otherwise the shared instance is used and remembered.
    DataManager& data = dataManager ? *dataManager : DataManager::Instance();
    dataManager = &data;
    data.Initialize();
    if (TT_Player* p = player.Get()) p->Initialize(*this);
    if (!zavereDerUIManager) zavereDerUIManager = &ZavereDerUIManager::Instance();
    zavereDerUIManager->Initialize(*this);
    // The daily reset comes before the level manager is initialized, so the level it finds stored
    // is already 1 on a new day.
    if (MiniGameDay::IsBeforeToday(Yesterday)) {
        Yesterday = today;
        SetLevel(1);
        data.Reset();
    }
    if (ZavereDerLevelManager* levels = levelManager.Get()) levels->Initialize(*this);
    _gameState = GameState::MENU;
    engine::RenderSettings::Current().skybox = skyBox;
    // Raised last, when the objects set up above are ready for its handlers. One of them is the
    // data manager's ResetLevel, joined in data.Initialize.
    onResetGame.Invoke();
}

void ZavereDerGameManager::StartGame() {
    // Set before the event, so handlers that ask gameState() get PLAYING.
    _gameState = GameState::PLAYING;
    onStartGame.Invoke();
}

void ZavereDerGameManager::SwitchGameState(GameState state) {
    _gameState = state;
}

void ZavereDerGameManager::OnWin() {
    engine::Log::Info("Win");
    _gameState = GameState::FINISH;
    // The level goes up first and the lines below read it again: winning level 3 stores 4, pays 20
    // gems and logs level_004_win.
    SetLevel(Level() + 1);
    AudioController::Instance().PlayOneShot("achievementComplete", 1);
    DataManager::Instance().AddGold(Level() * 5, "win");
    services::FIRhelper::logEvent(fmt::format("MiniGames_VuvuzoRazuder_level_{:03}_win", Level()));
    ZavereDerUIManager* ui = zavereDerUIManager.Get();
    ZavereDerLevelManager* levels = levelManager.Get();
    if (levels != nullptr && Level() == static_cast<int>(levels->levelObjects.size())) {
        engine::Log::Info("Date : " + Yesterday);
        engine::Log::Info(fmt::format("Date Key: Voruzo Zirerav_{}", engine::Settings::GetInt(kFinishedKey, 0)));
        // At 1 this flag hides the city's entrance until a new day sets it back to 0. The level
        // and gun record return to their starting values only here, after the payment above has
        // used the raised level.
        engine::Settings::SetInt(kFinishedKey, 1);
        SetLevel(1);
        DataManager::Instance().Reset();
        // Marked before ShowPopup below, so the popup already knows the run is over when it opens.
        if (PopupWin* win = ui != nullptr ? ui->GetPopup<PopupWin>() : nullptr) win->isEnd = true;
    }
    if (ui != nullptr) ui->ShowPopup<PopupWin>(nullptr);
}

void ZavereDerGameManager::OnLose() {
    engine::Log::Info("Lose");
    _gameState = GameState::FINISH;
    // Without a UI manager the popup and overlay are skipped, but the payment below still happens:
    // 9 gems at level 3.
    if (ZavereDerUIManager* ui = zavereDerUIManager.Get()) {
        ui->ShowPopup<PopupLose>(nullptr);
        if (ScreenInGame* screen = ui->GetScreen<ScreenInGame>())
            if (engine::GameObject* overlay = screen->die.Get()) overlay->SetActive(true);
    }
    AudioController::Instance().PlayOneShot("eff_lose", 1);
    DataManager::Instance().AddGold(Level() * 3, "lose");
    services::FIRhelper::logEvent(fmt::format("MiniGames_VuvuzoRazuder_level_{:03}_lose", Level()));
}

}  // namespace game::minigame
