#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"
#include "engine/ui/scripted_input.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/zavere_der_enemy.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/levels/zavere_der_level_object.h"
#include "minigame/levels/zavere_der_wave_enemy.h"
#include "minigame/player/gun_script.h"
#include "minigame/player/tt_player.h"
#include "minigame/ui/popup_win.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "minigame/upgrades/upgrade_btn.h"
#include "minigame/upgrades/upgrade_popup.h"
#include "player/progress/player_info_manager.h"

namespace game::minigame {
namespace {

// The shipped mini-game scene, entered with a wallet the city left behind.
struct MiniGame {
    engine::World world{Options()};
    engine::LogCapture log;
    engine::ScriptedInput& input = world.Module<engine::ScriptedInput>();

    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        return options;
    }
    MiniGame() {
        content::Register(world);
        engine::GameObject::Create("Wallet").AddComponent<player::PlayerInfoManager>();
        player::PlayerInfoManager::SetGems(500);
        engine::SceneManager::LoadScene(core::Constants::SceneName(core::Constants::Scenes::VuvuzoRazuder));
        world.Step(40);
    }
    ZavereDerGameManager& Manager() { return ZavereDerGameManager::Instance(); }
    ZavereDerLevelObject* Level() { return Manager().levelManager->currentLevel.Get(); }
    int LiveEnemies() {
        int n = 0;
        if (ZavereDerLevelObject* level = Level())
            for (auto& station : level->waves)
                for (auto& enemy : station->listObject) n += enemy && enemy->isActive ? 1 : 0;
        return n;
    }
};

TEST(MiniGameScene, AFirstVisitOpensLevelOneWithTwoDifferentUpgradesOnOfferAndWaits) {
    MiniGame g;
    EXPECT_EQ(g.Manager().gameState(), GameState::MENU);
    EXPECT_EQ(engine::Settings::GetInt("ttlv_xd", 0), 1);
    UpgradePopup* popup = ZavereDerUIManager::Instance().GetPopup<UpgradePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    int offered = 0;
    for (auto& button : popup->upgradeBtns) offered += button->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(offered, 2);
    EXPECT_NE(g.Level(), nullptr);
    EXPECT_EQ(g.LiveEnemies(), 0);
}

// Level 1's first station runs its enemies down the player's line of sight: holding the look
// area fires, and the level is won at its end.
TEST(MiniGameScene, HoldingTheLookAreaClearsLevelOneAndTheWinPaysTheRaisedLevel) {
    MiniGame g;
    ASSERT_TRUE(g.input.TapWidget("UpgradeCloseButton"));
    g.world.Step(2);
    EXPECT_EQ(g.Manager().gameState(), GameState::PLAYING);
    g.world.Step(30);
    EXPECT_EQ(g.LiveEnemies(), 3);

    const int gems = player::PlayerInfoManager::Gems();
    int frames = 0;
    while (g.Manager().gameState() == GameState::PLAYING && frames < 60 * 40) {
        if (frames % 120 == 0) g.input.DragWidget("MiniGameLookArea", {0, 0}, 110);
        g.world.Step();
        ++frames;
    }
    EXPECT_EQ(g.Manager().gameState(), GameState::FINISH);
    EXPECT_EQ(ZavereDerGameManager::Level(), 2);
    PopupWin* win = ZavereDerUIManager::Instance().GetPopup<PopupWin>();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->GetGameObject().ActiveSelf());
    EXPECT_GT(g.Manager().player->gunScript->shots, 20);
    // 10 gems for the win on top of the enemies' (level 1 enemies are worth nothing).
    EXPECT_EQ(player::PlayerInfoManager::Gems(), gems + 10);
    EXPECT_TRUE(g.log.Contains("MiniGames_VuvuzoRazuder_level_002_win"));

    g.world.Step(120);  // the last hold lets go
    ASSERT_TRUE(g.input.TapWidget("WinNextButton"));
    g.world.Step(40);
    EXPECT_EQ(g.Manager().gameState(), GameState::MENU);
    EXPECT_TRUE(ZavereDerUIManager::Instance().GetPopup<UpgradePopup>()->GetGameObject().ActiveSelf());
}

TEST(MiniGameScene, StandingStillTheFirstEnemyReachesThePlayerAndTheLossPaysThreeGemsALevel) {
    MiniGame g;
    ASSERT_TRUE(g.input.TapWidget("UpgradeCloseButton"));
    const int gems = player::PlayerInfoManager::Gems();
    int frames = 0;
    while (g.Manager().gameState() != GameState::FINISH && frames < 60 * 20) {
        g.world.Step();
        ++frames;
    }
    EXPECT_TRUE(g.Manager().player->die);
    EXPECT_EQ(player::PlayerInfoManager::Gems(), gems + 3);
    EXPECT_EQ(ZavereDerGameManager::Level(), 1);
    EXPECT_TRUE(g.log.Contains("MiniGames_VuvuzoRazuder_level_001_lose"));
}

}  // namespace
}  // namespace game::minigame
