/*
 * Runs the mini-game's day on a fixed clock: starting the scene reads the stored record, the level
 * and the day stamp, a win or a loss pays gems, and the last win of a day closes the entrance.
 * These parts share their state through the settings, so a case stores its starting values before
 * the scene or the entrance takes its first step and reads them back afterwards. The wallet and
 * the analytics log show what was paid and reported, and the data manager's class-wide events tell
 * listeners of payments and upgrades.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"
#include "engine/time/date_time.h"
#include "engine/ui/text.h"
#include "frontend/data/stored_record.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/mini_game_day.h"
#include "minigame/flow/mini_game_loader.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/ui/popup_win.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "player/progress/player_info_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::minigame {
namespace {

using engine::Settings;

// A world on the last day of 2026, with the analytics up so the events reach the log.
struct Flow {
    engine::LogCapture log;
    engine::World world;
    Flow() {
        // The stamps in the tests are written against this day: 12/31/2026 is today, 12/30/2026
        // yesterday. Moving the clock means moving them too.
        world.clock.SetUtcNow(engine::DateTime(2026, 12, 31, 10, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::GameObject& services = engine::GameObject::Create("Services");
        services.AddComponent<services::FIRhelper>().InitializeFirebase();
        services.AddComponent<player::PlayerInfoManager>();
    }
    // Both managers sit on one object before the single step that starts them, so anything they
    // are to find in the settings has to be stored before this call.
    ZavereDerGameManager& StartScene() {
        engine::GameObject& root = engine::GameObject::Create("Manager");
        ZavereDerGameManager& manager = root.AddComponent<ZavereDerGameManager>();
        root.AddComponent<DataManager>();
        world.Step();
        return manager;
    }
};

TEST(MiniGameFlow, AFirstStartStoresTheDefaultRecordAndLevelOneAndWaitsInTheMenu) {
    Flow f;
    ZavereDerGameManager& manager = f.StartScene();
    // Compared as whole text, so the field names and their order are part of what has to stay the
    // same.
    EXPECT_EQ(Settings::GetString("game_data"),
              R"({"idGun":1,"levelDamge":1,"levelReload":1,"levelTimesShoots":1,"levelNumberBullets":1})");
    EXPECT_TRUE(Settings::HasKey("ttlv_xd"));
    EXPECT_EQ(Settings::GetInt("ttlv_xd", 0), 1);
    EXPECT_EQ(manager.gameState(), GameState::MENU);
}

// What a stored record gives when the scene starts, and whether the text is kept aside.
TEST(MiniGameFlow, AStoredRecordThatIsNoRecordIsKeptAsideAndReplacedByTheDefaults) {
    struct Case {
        const char* name;
        const char* stored;
        int levelDamge;
        bool keptAside;
    };
    // A zeroed gun is readable JSON: the defaults replace it, so levelDamge 4 comes back as 1, but
    // no backup is made. The last three cannot be read as a record, and their text is kept under
    // the backup key.
    const Case cases[] = {
        {"a valid record", R"({"idGun":2,"levelDamge":4})", 4, false},
        {"a zeroed gun", R"({"idGun":0,"levelDamge":4})", 1, false},
        {"no JSON", "{idGun:", 1, true},
        {"a field of the wrong kind", R"({"idGun":"two"})", 1, true},
        {"not an object", "[1,2]", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        Settings::SetString("game_data", c.stored);
        f.StartScene();
        EXPECT_EQ(DataManager::Instance().gameData.levelDamge, c.levelDamge);
        const std::string backup = frontend::StoredRecord::BackupKey("game_data");
        EXPECT_EQ(Settings::HasKey(backup), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(Settings::GetString(backup), c.stored);
            EXPECT_NE(Settings::GetString("game_data").find(R"("idGun":1)"), std::string::npos);
        }
    }
}

// The day stamp read at the mini-game's start: an earlier day starts the run over.
TEST(MiniGameFlow, AStampOfAnEarlierDayStartsTheRunOverAndOneThatDoesNotParseCountsAsToday) {
    struct Case {
        const char* name;
        const char* stamp;
        int level;
        const char* storedAfter;
    };
    // Yesterday's stamp drops the level from 4 to 1 and levelDamge from 3 to 1, yet the start
    // leaves that stamp in the settings. A stamp that names no real day keeps the progress and is
    // overwritten with today's.
    const Case cases[] = {
        {"yesterday", "12/30/2026 00:00:00", 1, "12/30/2026 00:00:00"},
        {"today", "12/31/2026 00:00:00", 4, "12/31/2026 00:00:00"},
        {"a damaged stamp", "yesterday-ish", 4, "12/31/2026 00:00:00"},
        {"the thirty-first of February", "02/31/2026 00:00:00", 4, "12/31/2026 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        Settings::SetString("VuvuzoRazuder_Time", c.stamp);
        Settings::SetInt("ttlv_xd", 4);
        Settings::SetString("game_data", R"({"idGun":1,"levelDamge":3})");
        ZavereDerGameManager& manager = f.StartScene();
        EXPECT_EQ(ZavereDerGameManager::Level(), c.level);
        EXPECT_EQ(DataManager::Instance().gameData.levelDamge, c.level == 1 ? 1 : 3);
        EXPECT_EQ(manager.Yesterday, "12/31/2026 00:00:00");
        EXPECT_EQ(Settings::GetString("VuvuzoRazuder_Time"), c.storedAfter);
    }
}

TEST(MiniGameFlow, AWinPaysFiveGemsPerRaisedLevelAndALossThreePerLevel) {
    struct Case {
        const char* name;
        int level;
        bool win;
        int gems;
        int levelAfter;
        const char* event;
    };
    // A win raises the level first and is paid for the new one: level 1 becomes 2 and pays 2 x 5 =
    // 10. A loss keeps the level, so level 3 pays 3 x 3 = 9. The event carries the level after the
    // result, padded to three digits. With no level manager attached, level 9 simply goes on to
    // 10.
    const Case cases[] = {
        {"winning level 1", 1, true, 10, 2, "MiniGames_VuvuzoRazuder_level_002_win"},
        {"winning level 9", 9, true, 50, 10, "MiniGames_VuvuzoRazuder_level_010_win"},
        {"losing level 3", 3, false, 9, 3, "MiniGames_VuvuzoRazuder_level_003_lose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        Settings::SetInt("ttlv_xd", c.level);
        ZavereDerGameManager& manager = f.StartScene();
        player::PlayerInfoManager::SetGems(100);
        if (c.win)
            manager.OnWin();
        else
            manager.OnLose();
        EXPECT_EQ(player::PlayerInfoManager::Gems(), 100 + c.gems);
        EXPECT_EQ(ZavereDerGameManager::Level(), c.levelAfter);
        EXPECT_EQ(manager.gameState(), GameState::FINISH);
        EXPECT_TRUE(f.log.Contains(std::string("event=") + c.event));
    }
}

TEST(MiniGameFlow, APaymentIsHeardWithTheOldAndNewBalanceBeforeTheWalletChanges) {
    Flow f;
    f.StartScene();
    player::PlayerInfoManager::SetGems(40);
    int heardOld = 0, heardNew = 0, walletThen = 0;
    // Held in a local declared after the integers it writes to, so it is destroyed before them;
    // the event itself is class-wide and outlives the test.
    engine::Subscription sub = DataManager::events().addGold.Join([&](int from, int to, float) {
        heardOld = from;
        heardNew = to;
        // Read inside the handler, which is what proves the order: 40 here, 15 once AddGold has
        // returned.
        walletThen = player::PlayerInfoManager::Gems();
    });
    DataManager::Instance().AddGold(-25, "upgrade");
    EXPECT_EQ(heardOld, 40);
    EXPECT_EQ(heardNew, 15);
    EXPECT_EQ(walletThen, 40);
    EXPECT_EQ(player::PlayerInfoManager::Gems(), 15);
}

TEST(MiniGameFlow, AnUpgradeRaisesItsLevelStoresTheRecordAndTellsTheBonus) {
    Flow f;
    f.StartScene();
    float heard = 0;
    engine::Subscription sub = DataManager::events().onUpLvReload.Join([&](float plus) { heard = plus; });
    // The 15 is only passed on to the listeners as the bonus; the stored level goes up by one,
    // from 1 to 2.
    DataManager::Instance().UpgradeLvReload(15);
    EXPECT_EQ(heard, 15);
    EXPECT_NE(Settings::GetString("game_data").find(R"("levelReload":2)"), std::string::npos);
    // A new gun takes idGun from 1 to 2 and sets the other levels back, so the levelReload of 2
    // just stored is 1 again.
    DataManager::Instance().UpgradeLevelGun();
    EXPECT_EQ(Settings::GetString("game_data"),
              R"({"idGun":2,"levelDamge":1,"levelReload":1,"levelTimesShoots":1,"levelNumberBullets":1})");
}

// The class-wide events outlive the scene's objects: an earlier visit's handlers must never run.
TEST(MiniGameFlow, TheStoreEventsForgetTheirListenersWhenTheMiniGameSceneUnloads) {
    Flow f;
    int calls = 0;
    f.world.scenes.Register("VuvuzoRazuder", [](engine::Scene&) {});
    f.world.scenes.Register("Game", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("VuvuzoRazuder");
    f.world.Step();
    // A listener whose owner never let go, as a handler of a destroyed screen would be.
    auto* kept = new engine::Subscription(DataManager::events().onUpLvDamge.Join([&](float) { ++calls; }));
    // The listener on the heap is still subscribed here, so only the unloading in the next step
    // can silence it.
    engine::SceneManager::LoadScene("Game");
    f.world.Step();
    DataManager::events().onUpLvDamge.Invoke(10);
    EXPECT_EQ(calls, 0);
    // Deleted only after the call, when the event has already dropped the listener; deleting it
    // earlier would end the subscription and prove nothing about the unload.
    delete kept;
}

// The city's entrance on its start: a finished run hides it until the next day.
TEST(MiniGameEntrance, AFinishedRunHidesTheEntranceUntilTheNextDay) {
    struct Case {
        const char* name;
        int finished;
        const char* stamp;
        bool shown;
        int finishedAfter;
        const char* stampAfter;
    };
    // Only a readable earlier day lifts the finished flag, from 1 to 0, and moves the stamp on. A
    // damaged stamp counts as today: the entrance stays hidden and the stamp is rewritten, so the
    // next day can open it.
    const Case cases[] = {
        {"no run yet", 0, nullptr, true, 0, "12/31/2026 00:00:00"},
        {"finished today", 1, "12/31/2026 00:00:00", false, 1, "12/31/2026 00:00:00"},
        {"finished yesterday", 1, "12/30/2026 00:00:00", true, 0, "12/31/2026 00:00:00"},
        {"finished, stamp damaged", 1, "soon", false, 1, "12/31/2026 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        Settings::SetInt("VuvuzoRazuder", c.finished);
        if (c.stamp != nullptr) Settings::SetString("VuvuzoRazuder_Time", c.stamp);
        engine::GameObject& entrance = engine::GameObject::Create("MiniGameLoader");
        MiniGameLoader& loader = entrance.AddComponent<MiniGameLoader>();
        f.world.Step();
        EXPECT_EQ(entrance.ActiveSelf(), c.shown);
        EXPECT_EQ(loader.key, c.finishedAfter);
        EXPECT_EQ(Settings::GetInt("VuvuzoRazuder"), c.finishedAfter);
        if (c.stamp != nullptr) {
            EXPECT_EQ(Settings::GetString("VuvuzoRazuder_Time"), c.stampAfter);
        }
    }
}

TEST(MiniGameDay, StampsReadBackAsTheDayTheyName) {
    // Month first: this is the seventh of March, not the third of July.
    auto day = MiniGameDay::Parse("03/07/2025 00:00:00");
    ASSERT_TRUE(day.has_value());
    EXPECT_EQ(day->Year(), 2025);
    EXPECT_EQ(day->Month(), 3);
    EXPECT_EQ(day->Day(), 7);
    EXPECT_EQ(MiniGameDay::Text(*day), "03/07/2025 00:00:00");
    // The whole text has to fit: empty, unpadded without a time, followed by more text, and months
    // 13 and 0 are refused.
    for (const char* bad : {"", "3/7/2025", "03/07/2025 00:00:00 extra", "13/01/2025 00:00:00", "00/10/2025 00:00:00"})
        EXPECT_FALSE(MiniGameDay::Parse(bad).has_value()) << bad;
}

}  // namespace
}  // namespace game::minigame

namespace game::minigame {
namespace {

// With 5 level templates a day's run is 4 levels: winning the fourth closes the entrance for
// the day, and the win popup's button then leaves for the city.
TEST(MiniGameFlow, WinningTheLastLevelOfADayEndsTheRunAndTheWinPopupLeavesForTheCity) {
    Flow f;
    f.world.scenes.Register("Game", [](engine::Scene&) {});
    Settings::SetInt("ttlv_xd", 4);
    Settings::SetString("game_data", R"({"idGun":1,"levelDamge":3})");
    engine::GameObject& root = engine::GameObject::Create("Manager");
    ZavereDerGameManager& manager = root.AddComponent<ZavereDerGameManager>();
    root.AddComponent<DataManager>();
    ZavereDerLevelManager& levels = root.AddComponent<ZavereDerLevelManager>();
    levels.levelObjects.resize(5);
    ZavereDerUIManager& ui = root.AddComponent<ZavereDerUIManager>();
    engine::GameObject& popup = engine::GameObject::Create("WinPopup");
    PopupWin& win = popup.AddComponent<PopupWin>();
    engine::Text& label = engine::GameObject::Create("Next").AddComponent<engine::Text>();
    win.nextTxt = &label;
    ui.popups.emplace_back(&win);
    manager.levelManager = &levels;
    manager.zavereDerUIManager = &ui;
    f.world.Step();
    player::PlayerInfoManager::SetGems(0);

    manager.OnWin();
    EXPECT_EQ(Settings::GetInt("VuvuzoRazuder"), 1);
    // Back at 1 with the default record, yet the gems below are 25: the payment was worked out
    // from the raised level before the reset.
    EXPECT_EQ(ZavereDerGameManager::Level(), 1);
    EXPECT_EQ(DataManager::Instance().gameData.levelDamge, 1);
    EXPECT_TRUE(win.isEnd);
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(player::PlayerInfoManager::Gems(), 25);  // the raised level 5 x 5

    win.NextLevel();
    // Read before the step, after which the label is gone with the scene.
    EXPECT_EQ(label.GetText(), "Quit");
    f.world.Step();  // the mini-game's objects go with its scene
    EXPECT_TRUE(f.log.Contains("event=MiniGames_VuvuzoRazuder_quit"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Game");
}

}  // namespace
}  // namespace game::minigame
