/*
 * Covers the player's stats from single values up to levelling. CharacterStat is tested alone for
 * limits and regeneration, and StatsManager for turning stored levels into table values with
 * bonuses. The LevelTest fixture then joins wallet, achievements, panel, player and level manager,
 * so that one gain of experience can be followed through level, points, health and rewards. A
 * separate test uses a real folder and a second database connection to see what is on disk in the
 * middle of a level-up.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "interface/panels/level_up_panel.h"
#include "items_shop/achievements/achievement_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/character_stat.h"
#include "player/progress/level_manager.h"
#include "player/progress/on_level_up_effect_enabler.h"
#include "player/progress/player_info_manager.h"
#include "player/progress/stats_manager.h"
#include "tests/player/test_bar.h"

namespace game::player {
namespace {

using core::BaseProfile;

// A stat's stored level is the index into its six values, so health at level 2 is 140. Each call
// makes a new table, which lets a test change bonuses without touching another's.
std::shared_ptr<UpgradeList> Table() {
    return std::make_shared<UpgradeList>(std::vector<StatsMas>{
        {"hp", StatsList::Health, {100, 120, 140, 160, 180, 200}, 0, 0},
        {"stamina", StatsList::Stamina, {60, 70, 80, 90, 100, 110}, 0, 0},
        {"armor", StatsList::Armor, {0, 10, 20, 30, 40, 50}, 0, 0},
        {"bullets", StatsList::BulletsDefence, {0, 0.1f, 0.2f, 0.3f, 0.4f, 1.5f}, 0, 0},
    });
}

TEST(CharacterStatTest, ChangesStayWithinZeroAndMaxAndReachTheBar) {
    engine::World world;
    auto& bar = engine::GameObject::Create("Bar").AddComponent<testing::TestBar>();
    CharacterStat stat("Health", 100);
    stat.SetStatDisplay(&bar);
    stat.Setup(90, 100);
    stat.Change(30);
    EXPECT_EQ(stat.Current, 100);
    stat.Change(-200);
    EXPECT_EQ(stat.Current, 0);
    EXPECT_EQ(bar.Current(), 0);
    // The bar hears the change as it was asked for, not what was left after the limits: 30
    // although only 10 fitted, and -200 although only 100 were there.
    EXPECT_EQ(bar.changes, (std::vector<float>{30, -200}));
    // SetAmount moves the bar without reporting a change, so the list keeps its two entries. The
    // bar drops the fraction and shows 55.
    stat.SetAmount(55.7f);
    EXPECT_EQ(bar.Current(), 55);
    EXPECT_EQ(bar.changes.size(), 2u);
    stat.Set(250);
    EXPECT_EQ(stat.Current, 100);
    // A maximum of 0 keeps the old one; the current value is only capped from above.
    stat.Setup(150, 0);
    EXPECT_EQ(stat.Max, 100);
    EXPECT_EQ(stat.Current, 100);
    // Setup does not raise a negative current value. The stat keeps -5 while the bar shows 0.
    stat.Setup(-5, 80);
    EXPECT_EQ(stat.Max, 80);
    EXPECT_EQ(stat.Current, -5);
    EXPECT_EQ(bar.Current(), 0);
}

TEST(CharacterStatTest, RegeneratesEachPhysicsStepAndFollowsRateChanges) {
    engine::World world;
    CharacterStat stat("Stamina", 1);
    stat.Setup(0, 1);
    // With no rate set yet, a step must leave the value at 0.
    stat.DoFixedUpdate();
    EXPECT_EQ(stat.Current, 0);
    stat.RegenPerSecond = 10;
    // The rate is per second and the modifier per physics step: 10 divided by 50 steps is 0.2.
    EXPECT_FLOAT_EQ(stat.RegenModifier(), 0.2f);
    // Five steps of 0.2 reach 1, compared with a tolerance because 0.2 has no exact binary form.
    for (int i = 0; i < 5; ++i) stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 1.0f, 1e-5f);
    stat.DoFixedUpdate();
    // It may pass the top by part of a step; the next step sets it back.
    stat.DoFixedUpdate();
    EXPECT_EQ(stat.Current, 1);
}

// Regenerates a stat in its physics steps, as the player and the vehicles do.
class Regenerator : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    CharacterStat stat{"Health", 100};

protected:
    void FixedUpdate() override { stat.DoFixedUpdate(); }
};

TEST(CharacterStatTest, RegenerationThatFillsTheStatShowsItFull) {
    engine::World world;
    auto& bar = engine::GameObject::Create("Bar").AddComponent<testing::TestBar>();
    CharacterStat& stat = engine::GameObject::Create("Body").AddComponent<Regenerator>().stat;
    stat.SetStatDisplay(&bar);
    stat.Setup(0, 100);
    // At 7.3 per second the stat gains 0.146 a step, which does not divide 100 evenly, so the last
    // step passes the top. It fills in about 14 of the 20 seconds, which leaves time to settle at
    // exactly 100 and for the bar to follow.
    stat.RegenPerSecond = 7.3f;
    world.RunFor(20);
    EXPECT_EQ(stat.Current, 100);
    EXPECT_EQ(bar.Current(), 100);
}

TEST(StatsManagerTest, LevelsPickTableValuesPlusBonuses) {
    engine::World world;
    StatsManager::SaveStat(StatsList::Health, 2);
    StatsManager stats;
    stats.upgradeValues = Table();
    // The bonus is added to the table value: level 2 gives 140 + 5 = 145.
    stats.upgradeValues->GetStatMas(StatsList::Health)->bonusvalue = 5;
    stats.Init();
    EXPECT_EQ(StatsManager::Instance(), &stats);
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::Health), 145);
    // The table has no row for this stat, and the answer is then 0.
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::CarAcceleration), 0);
    // The level is looked up again on each request, so the new one counts without another Init:
    // 160 + 5 = 165.
    StatsManager::SaveStat(StatsList::Health, 3);
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::Health), 165);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Armor), 0);
    stats.upgradeValues->ResetBonusValues();
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::Health), 160);
}

TEST(StatsManagerTest, StoredLevelOutsideTheTableIsClamped) {
    engine::World world;
    engine::LogCapture log;
    // Level 9 lies past the six values and falls back to the last, 200. Level -2 falls back to the
    // first, 60.
    BaseProfile::StoreValue(int32_t{9}, "Health");
    BaseProfile::StoreValue(int32_t{-2}, "Stamina");
    StatsManager stats;
    stats.upgradeValues = Table();
    stats.Init();
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::Health), 200);
    EXPECT_FLOAT_EQ(stats.GetPlayerStat(StatsList::Stamina), 60);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "outside its upgrade table"));
}

TEST(StatsManagerTest, NewPlayerStaminaRefillsFromEmptyInAMinute) {
    engine::World world;
    StatsManager stats;
    stats.upgradeValues = Table();
    stats.Init();
    EXPECT_EQ(stats.stamina.Max, 60);
    EXPECT_EQ(stats.stamina.Current, 60);
    // The rate is the maximum spread over 60 seconds, so 60 stamina comes back at 1 per second.
    EXPECT_FLOAT_EQ(stats.stamina.RegenPerSecond, 1);
    stats.stamina.Set(30);
    // Passing false must leave the current value alone, so the 30 is not refilled.
    stats.UpdateStats(false);
    EXPECT_EQ(stats.stamina.Current, 30);
}

TEST(StatsManagerTest, BonusHealthGrowsWithLevelUpToTheCap) {
    engine::World world;
    StatsManager stats;
    // Nothing is stored yet, so this is level 1 with 50 points of bonus health. Each level adds 50
    // up to 750, which level 15 reaches and level 20 does not pass.
    EXPECT_FLOAT_EQ(stats.GetBonusHP(), 50);
    for (auto [level, bonus] : {std::pair{3, 150.0f}, {15, 750.0f}, {20, 750.0f}}) {
        BaseProfile::StoreValue(int32_t{level}, "LvLPlayerInfo");
        EXPECT_FLOAT_EQ(stats.GetBonusHP(), bonus) << level;
    }
}

class LevelTest : public ::testing::Test {
protected:
    LevelTest() {
        wallet = &engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>();
        achievements = &engine::GameObject::Create("Achievements").AddComponent<items_shop::AchievementManager>();
        panel = &engine::GameObject::Create("Panel").AddComponent<interface::LevelUpPanel>();
        auto& playerObject = engine::GameObject::Create("Player");
        body = &playerObject.AddComponent<Player>();
        // The table has to be in place before InitStats, which takes the player's maximums from
        // it.
        body->stats.upgradeValues = Table();
        body->InitStats();
        engine::GameObject::Create("Players").AddComponentWith<PlayerManager>(
            [this](PlayerManager& m) { m.Player = body; });
        // The gold settings make a level worth 10 plus its number, so level 3 pays 13. The sums in
        // the tests below rely on this.
        levels = &engine::GameObject::Create("Levels").AddComponentWith<LevelManager>([this](LevelManager& m) {
            m.levelUpPanel = panel;
            m.fixedGoldPerLevel = 10;
            m.scaleGoldPerLevel = 1;
        });
    }

    // Declared ahead of the pointers, which refer to components living in this world and own
    // nothing.
    engine::World world;
    PlayerInfoManager* wallet = nullptr;
    items_shop::AchievementManager* achievements = nullptr;
    interface::LevelUpPanel* panel = nullptr;
    Player* body = nullptr;
    LevelManager* levels = nullptr;
};

TEST_F(LevelTest, CurveGrowsTenPercentPerLevel) {
    // Each level is 1.1 times the one before, cut to a whole number at every step. The cuts add
    // up: level 10 needs 2591, where a single cut at the end would give 2593.
    for (auto [level, exp] : {std::pair{1, 1100},
                              {2, 1210},
                              {3, 1331},
                              {4, 1464},
                              {5, 1610},
                              {10, 2591},
                              {20, 6715},
                              {30, 17409},
                              {40, 45145},
                              {49, 106443},
                              {50, 117087}}) {
        EXPECT_EQ(levels->CalculateExpForLvl(level, levels->expForFirstLevel), exp) << level;
    }
    EXPECT_EQ(levels->ExpForNextLevel(), 1100);
}

TEST_F(LevelTest, OneLargeGainPassesSeveralLevels) {
    // Lowered so that the refill on levelling up can be seen.
    body->Health.Set(10);
    int effects = 0;
    auto joined = levels->OnLevelUpAction.Join([&] { ++effects; });
    // The gain pays for three levels in turn, 1100, 1210 and 1331, and leaves 1359. That is short
    // of the 1464 for the next one, so the level stops at 4.
    levels->AddExperience(5000, false);
    EXPECT_EQ(PlayerInfoManager::Level(), 4);
    EXPECT_EQ(PlayerInfoManager::Experience(), 1359);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 3);
    EXPECT_EQ(levels->level, 4);
    EXPECT_EQ(levels->ExpForNextLevel(), 1464);
    EXPECT_EQ(body->Health.Current, body->Health.Max);
    EXPECT_EQ(achievements->GetAchievementProgress(items_shop::EAchievement::GetLevel), 4);
    // Opened for levels 2, 3 and 4 while showing, so the money of all three adds up.
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(panel->Level(), 4);
    EXPECT_EQ(panel->TotalMoney(), 12 + 13 + 14);
    // The action waits for the panel to be claimed, and then runs once for all three levels.
    EXPECT_EQ(effects, 0);
    panel->Claim();
    EXPECT_EQ(effects, 1);
}

TEST_F(LevelTest, ALevelUpWritesTheExperienceItLowersWithTheLevel) {
    levels->AddExperience(1050, false);
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int32_t>("ExperiencePlayerInfo"), 1050);
    // Now 1150 pass the 1100 needed and leave 50. A plain decrease of experience waits for a full
    // save, so the level-up itself has to see that this one is stored.
    levels->AddExperience(100, false);
    ASSERT_EQ(PlayerInfoManager::Level(), 2);
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int32_t>("LvLPlayerInfo"), 2);
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int32_t>("ExperiencePlayerInfo"), 50);
}

// What the settings file holds of a wallet counter, as another connection reads it.
std::string OnDisk(sqlite3* db, const std::string& key) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr);
    const std::string storeKey = "v1_3_" + key;
    // The transient flag makes SQLite take its own copy of the key.
    sqlite3_bind_text(stmt, 1, storeKey.c_str(), -1, SQLITE_TRANSIENT);
    std::string text = "none";
    // The text belongs to the statement, so it is copied into the string before the statement is
    // finalized. With no row the result stays "none".
    if (sqlite3_step(stmt) == SQLITE_ROW) text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    // The number stands between the first colon and the first comma of the stored text, so a text
    // of the form a:50,b gives 50. Text without a colon is returned whole.
    const size_t start = text.find(':');
    return start == std::string::npos ? text : text.substr(start + 1, text.find(',') - start - 1);
}

// The level, its upgrade point and the experience it lowers reach the disk in one save: killed
// in between, the game would start with the new level and the old experience and level up again.
TEST(LevelSaveTest, ALevelUpReachesTheDiskInOneSave) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brannic_levels_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        engine::WorldOptions options;
        options.dataDirectory = folder.string();
        engine::World world(options);
        engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>();
        auto& levels = engine::GameObject::Create("Levels").AddComponent<LevelManager>();
        levels.AddExperience(1050, false);
        sqlite3* disk = nullptr;
        // A connection of its own sees committed data alone, which is what would remain if the
        // game were killed at that moment.
        ASSERT_EQ(sqlite3_open_v2((folder / "settings.db").string().c_str(), &disk, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        auto seen = [disk] {
            return OnDisk(disk, "LvLPlayerInfo") + " " + OnDisk(disk, "UpgradePointsPlayerInfo") + " " +
                   OnDisk(disk, "ExperiencePlayerInfo");
        };
        std::vector<std::string> states{seen()};
        // Without a panel the level-up action runs inside the level-up, between its writes.
        engine::Subscription during = levels.OnLevelUpAction.Join([&] { states.push_back(seen()); });
        // Takes experience from 1050 to 1150 and so causes one level-up, during which the joined
        // action records the middle state.
        levels.AddExperience(100, false);
        states.push_back(seen());
        // The state seen during the level-up equals the one before it. Level, point and experience
        // then change together, from 1, 0 and 1050 to 2, 1 and 50.
        EXPECT_EQ(states, (std::vector<std::string>{"1 0 1050", "1 0 1050", "2 1 50"}));
        sqlite3_close(disk);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(LevelTest, LevelUpEffectShowsWhenThePanelCloses) {
    auto& effect = engine::GameObject::Create("Effect");
    auto& enabler = engine::GameObject::Create("Enabler").AddComponentWith<OnLevelUpEffectEnabler>(
        [&](OnLevelUpEffectEnabler& e) { e.Effect = &effect; });
    // The enabler has already switched the effect off, although it was created active.
    EXPECT_FALSE(effect.ActiveSelf());
    // A second manager is made to carry the enabler, and it takes over as the instance from the
    // fixture's.
    auto& withEffect = engine::GameObject::Create("Levels2").AddComponentWith<LevelManager>([&](LevelManager& m) {
        m.levelUpPanel = panel;
        m.onLevelUpEffectEnabler = &enabler;
    });
    EXPECT_EQ(LevelManager::Instance(), &withEffect);
    auto& interactions = engine::GameObject::Create("Interactions").AddComponent<PlayerInteractionsManager>();
    // In a vehicle the effect is skipped altogether: claiming the panel leaves it off.
    interactions.inVehicle = true;
    withEffect.LevelUp();
    panel->Claim();
    EXPECT_FALSE(effect.ActiveSelf());
    interactions.inVehicle = false;
    withEffect.LevelUp();
    // Still off after the level-up itself, because the effect waits for the claim.
    EXPECT_FALSE(effect.ActiveSelf());
    panel->Claim();
    EXPECT_TRUE(effect.ActiveSelf());
}

TEST_F(LevelTest, KillExperienceUsesTheVipBonus) {
    // A new wallet has VIP level 5, which doubles experience to 200. That is below the 1100 for
    // level 2, so none of it is spent on a level.
    levels->AddExperience(100, true);
    EXPECT_EQ(PlayerInfoManager::Experience(), 200);
}

TEST_F(LevelTest, LevelUpAtTheTopStillGrantsAPoint) {
    PlayerInfoManager::SetLevel(50);
    // The manager keeps a level of its own beside the wallet's, so both are put at the top.
    levels->level = 50;
    levels->LevelUp();
    EXPECT_EQ(PlayerInfoManager::Level(), 50);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 1);
    EXPECT_EQ(levels->ExpForNextLevel(), 117087);
    EXPECT_EQ(panel->Level(), 50);
}

TEST_F(LevelTest, RewardsOfALevel) {
    levels->fixedGemPerLevel = 1;
    levels->scaleGemPerLevel = 2;
    // Four entries for different paths: "2" is another level and must not pay its 999, "x" is not
    // a number and is logged and skipped, and of the two entries for "3" the first one counts.
    levels->infos = {{"2", {{ERewardType::Money, 999, 0}}},
                     {"x", {{ERewardType::Money, 5, 0}}},
                     {"3", {{ERewardType::Money, 100, 0}, {ERewardType::Item, 1, 42}, {ERewardType::Gem, 4, 0}}},
                     {"3", {{ERewardType::Money, 7, 0}}}};
    engine::LogCapture log;
    const std::vector<RewardInfo> rewards = levels->GetRewards(3);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].Type, ERewardType::Money);
    // Fixed gold, scaled gold and the entry's own money merge into one reward of 113. With the
    // second entry for level 3 it would be 120.
    EXPECT_EQ(rewards[0].Value, 10 + 3 + 100);
    EXPECT_EQ(rewards[1].Type, ERewardType::Gem);
    // Gems merge in the same way: 1 fixed, 2 times level 3, and 4 from the entry make 11. Items
    // follow after money and gems.
    EXPECT_EQ(rewards[1].Value, 1 + 6 + 4);
    EXPECT_EQ(rewards[2].Item, 42);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a number"));
}

TEST_F(LevelTest, PlayerStatsSetHealthArmourAndDefences) {
    StatsManager::SaveStat(StatsList::BulletsDefence, 5);
    StatsManager::SaveStat(StatsList::Armor, 2);
    // Stored after the wallet was made, and still counted: bonus health follows the stored level,
    // 4 times 50 on top of the table's 100.
    BaseProfile::StoreValue(int32_t{4}, "LvLPlayerInfo");
    body->InitStats();
    body->UpdateStats(false);
    EXPECT_EQ(body->Health.Max, 100 + 200);
    EXPECT_EQ(body->Armor().Max, 20);
    // The new armour maximum comes without any armour, since the update is told not to refill.
    EXPECT_EQ(body->Armor().Current, 0);
    // 1.5 in the table, held at the defence's upper limit.
    EXPECT_FLOAT_EQ(body->Defence.GetValue(DamageType::Bullet), 1);
}

}  // namespace
}  // namespace game::player
