/*
 * Exercises the player's counters (money, gems, level and others) and when their values reach the
 * stored profile. Most tests make a wallet in the fixture's world, change a counter and compare
 * the value in memory with the one StoredInt reads back. The gap between the two is the point:
 * some changes are written at once, some after enough growth, and the rest wait for a full save.
 * Values a wallet should load have to be stored before it is made. Scene loads matter too, since
 * they save, drop listeners and install those that feed the lifetime totals.
 */
#include "player/progress/player_info_manager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"
#include "interface/hud/ui_game.h"

namespace game::player {
namespace {

using core::BaseProfile;

// Reads the profile and not the wallet, so it shows what has been written so far. An empty result
// compares unequal to any number, so a missing key cannot pass for a stored 0.
std::optional<int32_t> StoredInt(const std::string& key) {
    return BaseProfile::ResolveValueWitoutDefault<int32_t>(key);
}

class WalletTest : public ::testing::Test {
protected:
    // The Game scene brings a HUD because one test pauses through it. Menu and Other are both
    // empty, so any difference between them comes from how the wallet treats the scene's name.
    WalletTest() {
        world.scenes.Register(
            "Game", [](engine::Scene&) { engine::GameObject::Create("HUD").AddComponent<interface::UIGame>(); });
        world.scenes.Register("Menu", [](engine::Scene&) {});
        world.scenes.Register("Other", [](engine::Scene&) {});
    }
    // Left out of the constructor so that a test can fill the profile first or run with no wallet
    // at all. The wallet outlives scene loads, so the returned reference stays usable after Load.
    PlayerInfoManager& MakeWallet() { return engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>(); }
    // The step after the request lets the load take place before the test goes on.
    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        world.Step();
    }

    // The test framework builds a new fixture for each test, so each one gets its own world.
    engine::World world;
};

TEST_F(WalletTest, NewProfileStartsAtLevelOneWithFullVip) {
    PlayerInfoManager& wallet = MakeWallet();
    EXPECT_EQ(PlayerInfoManager::Instance(), &wallet);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 5);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    // The limit stays just under the largest 32-bit integer, 2147483647, while the lifetime total
    // stops much earlier.
    EXPECT_EQ(wallet.GetMaxValue(PlayerInfoType::Money), 2147000000);
    EXPECT_EQ(wallet.GetMaxValue(PlayerInfoType::TotalReceivedMoney), 1000000);
    EXPECT_EQ(PlayerInfoManager::KeyOf(PlayerInfoType::TotalTimeInGame), "TotalTimeInGamePlayerInfo");
}

// At VIP level 5 money gains 50 percent, experience 100 and gems 5. The result is cut, not
// rounded: 3 money gives 4.5 and so 4, and 10 gems give 10.5 and so 10. Spent money gets no bonus,
// and a negative amount grows in the same way, from -10 to -15.
TEST_F(WalletTest, VipBonusIsComputedInSinglePrecisionAndTruncated) {
    struct Case {
        PlayerInfoType type;
        int amount;
        bool vip;
        int expected;
    };
    const Case cases[] = {
        {PlayerInfoType::Money, 100, true, 150},
        {PlayerInfoType::Money, 100, false, 100},
        {PlayerInfoType::Experience, 100, true, 200},
        {PlayerInfoType::Gems, 10, true, 10},
        {PlayerInfoType::Gems, 100, true, 105},
        {PlayerInfoType::TotalSpentMoney, 100, true, 100},
        {PlayerInfoType::Money, 3, true, 4},
        {PlayerInfoType::Money, -10, true, -15},
        // Past 2^24 the amount itself rounds in single precision (double would give 25165825).
        {PlayerInfoType::Money, 16777217, true, 25165824},
    };
    PlayerInfoManager& wallet = MakeWallet();
    for (const Case& c : cases) {
        // Starting from 0 keeps the cases independent of each other.
        wallet.SetInfoValue(c.type, 0);
        wallet.ChangeInfoValue(c.type, c.amount, c.vip);
        // The last change holds the amount before clamping. That is why -15 can be checked here
        // although money itself cannot go below 0.
        EXPECT_EQ(wallet.Item(c.type).GetLastValueChange(), c.expected) << static_cast<int>(c.type) << " " << c.amount;
    }
    // GetVipAmount gives the bonus alone, 50 on top of 100, while GetVipMult gives a percentage.
    // For money that is 10 per VIP level, so level 2 gives 20.
    EXPECT_EQ(wallet.GetVipAmount(PlayerInfoType::Money, 100), 50);
    EXPECT_FLOAT_EQ(wallet.GetVipMult(PlayerInfoType::Experience), 100);
    EXPECT_FLOAT_EQ(wallet.GetVipMult(PlayerInfoType::Money, 2), 20);
}

TEST_F(WalletTest, ValuesAreClampedToTheirLimits) {
    PlayerInfoManager& wallet = MakeWallet();
    wallet.SetInfoValue(PlayerInfoType::Money, 200);
    wallet.ChangeInfoValue(PlayerInfoType::Money, -500, false);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    // The balance stopped at 0 after losing 200, yet the recorded change is the full -500 that was
    // asked for.
    EXPECT_EQ(wallet.Item(PlayerInfoType::Money).GetLastValueChange(), -500);
    PlayerInfoManager::SetLevel(60);
    EXPECT_EQ(PlayerInfoManager::Level(), 50);
    PlayerInfoManager::SetLevel(0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    // With the bonus this is 3150000000, more than a 32-bit integer holds. The sum must end at the
    // limit and not wrap round to a negative balance.
    wallet.ChangeInfoValue(PlayerInfoType::Money, 2100000000, true);
    EXPECT_EQ(PlayerInfoManager::Money(), 2147000000);
    // This counter may go below zero, but no further than -1000000.
    wallet.AddSpendMoney(-5000000);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), -1000000);
}

TEST_F(WalletTest, GrowthIsWrittenBySaveStep) {
    PlayerInfoManager& wallet = MakeWallet();
    // Growth of 999 stays in memory, and one more makes 1000 and triggers the write. Gems have a
    // smaller step, so a gain of 3 is enough.
    wallet.ChangeInfoValue(PlayerInfoType::Money, 999, false);
    EXPECT_EQ(StoredInt("MoneyPlayerInfo"), 0);
    wallet.ChangeInfoValue(PlayerInfoType::Money, 1, false);
    EXPECT_EQ(StoredInt("MoneyPlayerInfo"), 1000);
    wallet.ChangeInfoValue(PlayerInfoType::Gems, 3, false);
    EXPECT_EQ(StoredInt("GemsPlayerInfo"), 3);
}

TEST_F(WalletTest, SpendingIsWrittenAtOnce) {
    // Stored before the wallet exists, because the wallet reads its values when it is made.
    BaseProfile::StoreValue(int32_t{5000}, "MoneyPlayerInfo");
    PlayerInfoManager& wallet = MakeWallet();
    EXPECT_EQ(PlayerInfoManager::Money(), 5000);
    wallet.ChangeInfoValue(PlayerInfoType::Money, -10, false);
    EXPECT_EQ(StoredInt("MoneyPlayerInfo"), 4990);
    // A decrease below the last write is a spend too, and is not left for the next full save.
    wallet.ChangeInfoValue(PlayerInfoType::Money, -1, false);
    EXPECT_EQ(StoredInt("MoneyPlayerInfo"), 4989);
    // The static setter must count a decrease as a spend too: going from 40 to 25 is written
    // without a full save.
    wallet.SetInfoValue(PlayerInfoType::Gems, 40);
    PlayerInfoManager::SetGems(25);
    EXPECT_EQ(StoredInt("GemsPlayerInfo"), 25);
    // Other counters still wait for the full save.
    wallet.SetInfoValue(PlayerInfoType::Experience, 500);
    // The 700 is a marker placed behind the wallet's back. If the decrease were written, the store
    // would hold 499 instead.
    BaseProfile::StoreValue(int32_t{700}, "ExperiencePlayerInfo");
    wallet.ChangeInfoValue(PlayerInfoType::Experience, -1, false);
    EXPECT_EQ(StoredInt("ExperiencePlayerInfo"), 700);
}

TEST_F(WalletTest, SpentUpgradePointsAreWrittenAtOnce) {
    PlayerInfoManager& wallet = MakeWallet();
    // Points arrive one at a time and are scarce, so even three single gains must already be
    // stored.
    for (int i = 0; i < 3; ++i) wallet.ChangeInfoValue(PlayerInfoType::UpgradePoints, 1, false);
    EXPECT_EQ(StoredInt("UpgradePointsPlayerInfo"), 3);
    wallet.ChangeInfoValue(PlayerInfoType::UpgradePoints, -1, false);
    EXPECT_EQ(StoredInt("UpgradePointsPlayerInfo"), 2);
    PlayerInfoManager::SetUpgradePoints(0);
    EXPECT_EQ(StoredInt("UpgradePointsPlayerInfo"), 0);
}

TEST_F(WalletTest, StoredValuesAreClampedOnLoad) {
    // Both values lie outside their limits: 99 comes back as level 50, and -3 gems as 0.
    BaseProfile::StoreValue(int32_t{99}, "LvLPlayerInfo");
    BaseProfile::StoreValue(int32_t{-3}, "GemsPlayerInfo");
    MakeWallet();
    EXPECT_EQ(PlayerInfoManager::Level(), 50);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
}

TEST_F(WalletTest, ListenersRunInOrderAndLeaveWithTheirSubscription) {
    PlayerInfoManager& wallet = MakeWallet();
    std::vector<std::string> calls;
    OnInfoValueChanged first([&](int v) { calls.push_back("first " + std::to_string(v)); });
    OnInfoValueChanged second([&](int v) { calls.push_back("second " + std::to_string(v)); });
    engine::Subscription firstJoin = wallet.AddOnValueChangedEvent(PlayerInfoType::Gems, first);
    engine::Subscription secondJoin = wallet.AddOnValueChangedEvent(PlayerInfoType::Gems, second);
    // The same handler may join twice and is then called twice, once for each place in the list.
    engine::Subscription firstAgain = wallet.AddOnValueChangedEvent(PlayerInfoType::Gems, first);
    wallet.ChangeInfoValue(PlayerInfoType::Gems, 2, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "second 2", "first 2"}));
    calls.clear();
    // Leaving removes this one registration. The later one by the same handler stays, so the order
    // becomes second, then first.
    firstJoin.Leave();
    engine::Subscription other = wallet.AddOnValueChangedEvent(PlayerInfoType::Money, second);
    other.Leave();  // leaving another counter's list changes nothing here
    wallet.ChangeInfoValue(PlayerInfoType::Gems, 1, false);
    // Listeners receive the new value, 3, and not the change of 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"second 3", "first 3"}));
}

TEST_F(WalletTest, LifetimeTotalsFollowGameAndMenuScenes) {
    PlayerInfoManager& wallet = MakeWallet();
    Load("Other");
    // Gems gained in this scene do not count towards the lifetime total, which stays 0.
    wallet.ChangeInfoValue(PlayerInfoType::Gems, 30, false);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 0);
    Load("Game");
    // Gains count and losses do not: gems total 30 although 10 were spent, and money totals 150,
    // bonus included, although 50 were spent.
    wallet.ChangeInfoValue(PlayerInfoType::Gems, 30, false);
    wallet.ChangeInfoValue(PlayerInfoType::Gems, -10, false);
    wallet.ChangeInfoValue(PlayerInfoType::Money, 100, true);
    wallet.ChangeInfoValue(PlayerInfoType::Money, -50, false);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 30);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 150);

    // This listener joins before the scene changes and must not be called afterwards, because
    // loading the menu clears it from the list.
    int heard = 0;
    engine::Subscription heardJoin = wallet.AddOnValueChangedEvent(PlayerInfoType::Money, [&](int) { ++heard; });
    Load("Menu");
    // Loading the menu also performs a full save. The balance is 150 less 50, while the received
    // total keeps the 150.
    EXPECT_EQ(StoredInt("MoneyPlayerInfo"), 100);
    EXPECT_EQ(StoredInt("TotalReceivedMoneyPlayerInfo"), 150);
    wallet.ChangeInfoValue(PlayerInfoType::Money, 10, false);
    EXPECT_EQ(heard, 0);
    // Menu installed the totals listeners again.
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 160);
}

TEST_F(WalletTest, AWalletBuiltByTheGameSceneHearsItsOwnLoad) {
    // Replaces the fixture's Game scene with one that makes the wallet while loading. The wallet
    // must still notice that load, or its gains would not reach the totals.
    world.scenes.Register("Game", [this](engine::Scene&) { MakeWallet(); });
    Load("Game");
    ASSERT_NE(PlayerInfoManager::Instance(), nullptr);
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Gems, 4, false);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 4);
}

TEST_F(WalletTest, FullSavesAtPausePanelPauseAndQuit) {
    PlayerInfoManager& wallet = MakeWallet();
    Load("Game");
    wallet.ChangeInfoValue(PlayerInfoType::Experience, 10, false);
    // A gain of 10 experience is too small to be written by itself, so each later change in the
    // store comes from a save trigger.
    EXPECT_EQ(StoredInt("ExperiencePlayerInfo"), 0);
    interface::UIGame::Instance()->Pause();
    EXPECT_EQ(StoredInt("ExperiencePlayerInfo"), 10);
    wallet.ChangeInfoValue(PlayerInfoType::Experience, 10, false);
    world.SetApplicationPaused(true);
    EXPECT_EQ(StoredInt("ExperiencePlayerInfo"), 20);
    // Resumed so that the next save can be credited to quitting and not to the pause before it.
    world.SetApplicationPaused(false);
    wallet.ChangeInfoValue(PlayerInfoType::Experience, 10, false);
    // The step after Quit gives the world its turn to shut down before the store is read.
    world.Quit();
    world.Step();
    EXPECT_EQ(StoredInt("ExperiencePlayerInfo"), 30);
}

// The full save writes every counter in one transaction of the phone's store: with the file
// held by another writer it fails once (not once per counter), and the next save writes them all.
TEST(WalletSaveTest, FullSaveIsOneTransaction) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brannic_wallet_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        engine::WorldOptions options;
        options.dataDirectory = folder.string();
        engine::World world(options);
        PlayerInfoManager& wallet = engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>();
        wallet.SetInfoValue(PlayerInfoType::Experience, 40);
        wallet.SetInfoValue(PlayerInfoType::UpgradePoints, 3);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "settings.db").string().c_str(), &other), SQLITE_OK);
        // An immediate transaction takes SQLite's write lock straight away, so the wallet's save
        // meets a locked file.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            engine::LogCapture log;
            wallet.SaveAllInfoValues();
            // One error for the whole save shows that the counters share a transaction. Separate
            // writes would log one for each counter.
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        }
        // The lock has to go before the next save, which must then write the values that failed
        // the first time.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_TRUE(engine::Settings::Save());
    }
    {
        engine::WorldOptions options;
        options.dataDirectory = folder.string();
        // No wallet is made here, so the numbers can come only from the file, after the first
        // world has been destroyed.
        engine::World reopened(options);
        EXPECT_EQ(StoredInt("ExperiencePlayerInfo"), 40);
        EXPECT_EQ(StoredInt("UpgradePointsPlayerInfo"), 3);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(WalletTest, SecondWalletDestroysItselfAndChangesNothing) {
    PlayerInfoManager& first = MakeWallet();
    first.SetInfoValue(PlayerInfoType::Money, 70);
    engine::GameObject& other = engine::GameObject::Create("Wallet2");
    PlayerInfoManager& second = other.AddComponent<PlayerInfoManager>();
    // The rejected wallet must not write its own values over the profile. The stored money is
    // still 0 below, since the first wallet's 70 has not been saved.
    second.SaveAllInfoValues();
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("Wallet2"), nullptr);
    EXPECT_EQ(PlayerInfoManager::Instance(), &first);
    EXPECT_EQ(PlayerInfoManager::Money(), 70);
    EXPECT_EQ(StoredInt("MoneyPlayerInfo"), 0);
}

TEST_F(WalletTest, ProgressResetKeepsTotalsAndReceivedGems) {
    PlayerInfoManager& wallet = MakeWallet();
    Load("Game");
    wallet.ChangeInfoValue(PlayerInfoType::Gems, 30, false);
    wallet.ChangeInfoValue(PlayerInfoType::Gems, -20, false);
    wallet.ChangeInfoValue(PlayerInfoType::Money, 5000, false);
    PlayerInfoManager::SetLevel(7);
    PlayerInfoManager::SetVipLevel(2);
    // Saving first gives the reset stored values to replace, not just values in memory.
    wallet.SaveAllInfoValues();
    PlayerInfoManager::ClearPlayerInfo();
    // Only 10 gems were left, but the reset gives back all 30 received. Money and level return to
    // the start of a new profile, and the received total stays.
    EXPECT_EQ(PlayerInfoManager::Gems(), 30);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 5);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 5000);
}

TEST_F(WalletTest, ADuplicateIsDestroyedAtCreation) {
    PlayerInfoManager& wallet = MakeWallet();
    auto& second = engine::GameObject::Create("Wallet2").AddComponent<PlayerInfoManager>();
    EXPECT_EQ(PlayerInfoManager::Instance(), &wallet);
    // The mark is set during AddComponent itself, before any step has run.
    EXPECT_TRUE(second.GetGameObject().IsDestroying());
}

TEST_F(WalletTest, ResetWithoutAWalletRestoresGemsFromTheReceivedTotal) {
    BaseProfile::StoreValue(int32_t{5}, "GemsPlayerInfo");
    BaseProfile::StoreValue(int32_t{70}, "TotalReceivedMoneyPlayerInfo");
    PlayerInfoManager::ClearPlayerInfo();
    // No received gems were stored, so gems fall from 5 to 0. The fallback of -1 would reveal a
    // key that was deleted instead of set to 0.
    EXPECT_EQ(BaseProfile::ResolveValue("GemsPlayerInfo", -1), 0);
    EXPECT_EQ(BaseProfile::ResolveValue("TotalReceivedMoneyPlayerInfo", -1), 70);
}

}  // namespace
}  // namespace game::player
