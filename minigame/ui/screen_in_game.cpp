/*
 * Wires the in-game screen to the game and keeps its labels current. Initialize fills the labels
 * from the gun, the wallet and the common level, then joins the gold event, which leads to
 * SetGoldText. OnPlayBtn swaps the play button for the aim mark, and ResetLevel swaps them back
 * for the next attempt.
 */
#include "minigame/ui/screen_in_game.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/scenes/switch_scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/player/gun_script.h"
#include "minigame/player/tt_player.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "player/progress/player_info_manager.h"
#include "services/common/game_res.h"

namespace game::minigame {

void ScreenInGame::Initialize(ZavereDerUIManager& manager) {
    ScreenUI::Initialize(manager);
    if (engine::Button* play = playButton.Get()) play->onClick.AddListener([this] { OnPlayBtn(); });
    if (engine::Button* home = homeButton.Get()) home->onClick.AddListener([this] { OnQuitBtn(); });
    ZavereDerGameManager* gm = manager.gameManager.Get();
    TT_Player* player = gm != nullptr ? gm->player.Get() : nullptr;
    // The gun is reached through the game manager and the player; if a link is missing, the
    // cartridge label keeps its scene text.
    GunScript* gun = player != nullptr ? player->gunScript.Get() : nullptr;
    if (engine::Text* count = countTxt.Get(); count != nullptr && gun != nullptr)
        count->SetText(fmt::format("x{}", gun->MagazineSize()));
    if (engine::Text* money = monneyTxt.Get())
        money->SetText(ZavereDerUIManager::ConvertMoneyToString(player::PlayerInfoManager::Gems()));
    ShowLevel();
    // The handle is kept in a member so that the subscription lasts beyond this call.
    gold_ = DataManager::events().addGold.Join([this](int from, int to, float delay) { SetGoldText(from, to, delay); });
    if (engine::GameObject* overlay = die.Get()) overlay->SetActive(false);
}

void ScreenInGame::ShowLevel() {
    if (engine::Text* label = level.Get())
        label->SetText(fmt::format("Level {}", services::GameRes::GetLevel(services::Level_type::Common)));
}

void ScreenInGame::OnPlayBtn() {
    if (ZavereDerUIManager* ui = uiManager.Get())
        if (ZavereDerGameManager* gm = ui->gameManager.Get()) gm->StartGame();
    if (engine::Button* play = playButton.Get()) play->GetGameObject().SetActive(false);
    if (engine::GameObject* aim = pointAtk.Get()) aim->SetActive(true);
}

void ScreenInGame::OnQuitBtn() {
    core::SwitchSceneManager::SwitchScreen(core::Constants::Scenes::Game);
}

// The event's delay is accepted to match its signature but not used; the tween below has its own
// fixed delay.
void ScreenInGame::SetGoldText(int start, int end, float) {
    engine::Ref<engine::Text> money = monneyTxt;
    // A second change of gold may arrive while the label still counts, and two tweens would write
    // to it in turn.
    goldTween_.Kill();
    // The tween runs on after this method returns, so the running value lives on the heap, shared
    // by the getter and the setter. It starts at start: from 100 to 150 the getter first gives
    // 100.
    auto shown = std::make_shared<float>(static_cast<float>(start));
    goldTween_ =
        engine::Tweens::To(
            [shown] { return *shown; },
            [shown, money](float v) {
                *shown = v;
                // The label is looked up on each step, since it may be gone before the count ends.
                // Rounding shows 149.6 as 150, where a plain cast would show 149.
                if (engine::Text* text = money.Get())
                    text->SetText(ZavereDerUIManager::ConvertMoneyToString(static_cast<int64_t>(std::lround(v))));
            },
            static_cast<float>(end), 1.0f)
            .SetDelay(0.2f);
}

void ScreenInGame::UpdateCount(int bullets) {
    if (engine::Text* count = countTxt.Get()) count->SetText(fmt::format("x{}", bullets));
}

void ScreenInGame::ResetLevel() {
    if (engine::GameObject* overlay = die.Get()) overlay->SetActive(false);
    if (engine::Button* play = playButton.Get()) play->GetGameObject().SetActive(true);
    if (engine::GameObject* aim = pointAtk.Get()) aim->SetActive(false);
    // The label is read afresh here because the common level may have changed since the last
    // attempt.
    ShowLevel();
}

}  // namespace game::minigame
