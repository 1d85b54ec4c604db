/*
 * Keeps one level alive at a time and links it to the game's flow. Initialize stores the game
 * manager, which LoadLevel needs, and joins onStartGame before loading. LoadLevel builds the level
 * and leaves it waiting behind the upgrade popup; OnStartGame later activates its first station.
 * NextLevel and RetryLevel do the same work, so which level comes up depends on the stored number
 * alone.
 */
#include "minigame/levels/zavere_der_level_manager.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/zavere_der_level_object.h"
#include "minigame/player/tt_player.h"
#include "minigame/ui/screen_in_game.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "minigame/upgrades/upgrade_popup.h"

namespace game::minigame {

void ZavereDerLevelManager::Initialize(ZavereDerGameManager& manager) {
    gameManager = &manager;
    startGame_ = manager.onStartGame.Join([this] { OnStartGame(); });
    LoadLevel(ZavereDerGameManager::Level());
}

void ZavereDerLevelManager::LoadLevel(int level) {
    if (ZavereDerLevelObject* live = currentLevel.Get()) engine::Destroy(&live->GetGameObject());
    // Cleared before the checks below, so after a failed load OnStartGame finds no level and does
    // nothing.
    currentLevel = nullptr;
    // Levels count from 1: with 5 templates, 1 to 5 are valid and level 5 uses index 4.
    if (level < 1 || level > static_cast<int>(levelObjects.size())) {
        engine::Log::Error(fmt::format("mini-game: there is no level {}", level));
        return;
    }
    engine::GameObject* made = engine::Instantiate(levelObjects[level - 1], &GetTransform());
    ZavereDerLevelObject* loaded = made != nullptr ? made->GetComponent<ZavereDerLevelObject>() : nullptr;
    ZavereDerGameManager* manager = gameManager.Get();
    if (loaded == nullptr || manager == nullptr || !loaded->Initialize(*manager, *this)) {
        engine::Log::Error(fmt::format("mini-game: level {}", level) + " failed to load");
        // Enemies already created hang under the level's stations, so destroying the root removes
        // them with it.
        if (made != nullptr) engine::Destroy(made);
        return;
    }
    currentLevel = loaded;
    if (TT_Player* player = manager->player.Get()) {
        if (engine::Transform* start = loaded->startPosition.Get())
            player->GetTransform().SetPositionAndRotation(start->Position(), engine::LookRotation(start->Forward()));
    }
    ZavereDerUIManager* ui = manager->zavereDerUIManager.Get();
    ScreenInGame* screen = ui != nullptr ? ui->GetScreen<ScreenInGame>() : nullptr;
    // The popup's callback outlives this call, so it holds a Ref and checks it when it runs.
    engine::Ref<ScreenInGame> play = screen;
    if (ui != nullptr)
        ui->ShowPopup<UpgradePopup>([play] {
            if (ScreenInGame* s = play.Get()) s->OnPlayBtn();
        });
}

void ZavereDerLevelManager::NextLevel() {
    if (ZavereDerGameManager* manager = gameManager.Get()) manager->onResetGame.Invoke();
    LoadLevel(ZavereDerGameManager::Level());
}

void ZavereDerLevelManager::RetryLevel() {
    NextLevel();
}

void ZavereDerLevelManager::OnStartGame() {
    if (ZavereDerLevelObject* level = currentLevel.Get()) level->ActiveLevel();
}

}  // namespace game::minigame
