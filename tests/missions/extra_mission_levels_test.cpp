/*
 * Checks the list of extra missions and the manager that moves through it. The first cases work on
 * plain mission data, generated from a fixed seed or written out by hand; the fixture cases use a
 * manager with a hundred levels. Two numbers matter there: the highest level unlocked, reached
 * through static calls, and the level selected on the manager. Completing a level compares them,
 * so the cases set both.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/settings/settings.h"
#include "missions/extra/extra_mission.h"
#include "missions/extra/extra_missions_manager.h"

namespace game::missions {
namespace {

using Type = ExtraMissionType;

TEST(ExtraMissionLadder, TheGeneratorUsesThreeKindsOfEachShuffleWithinTheirBands) {
    ListExtraMission list;
    // The fixed seed makes each run produce the same list, so a failure can be repeated.
    engine::Random random(11);
    list.Generate(random);
    ASSERT_EQ(list.data.size(), 100u);
    for (int L = 0; L < 100; ++L) {
        const ExtraMission& m = list.data[static_cast<size_t>(L)];
        EXPECT_EQ(m.GetLevel(), std::to_string(L));
        EXPECT_NE(m.missionType, Type::None);
        // Groups start at 0, 3 and so on up to 96. Level 99 would need 100 and 101, so the bound
        // leaves it out.
        if (L % 3 == 0 && L + 2 < 100) {
            std::set<Type> kinds{m.missionType, list.data[static_cast<size_t>(L + 1)].missionType,
                                 list.data[static_cast<size_t>(L + 2)].missionType};
            EXPECT_EQ(kinds.size(), 3u) << "levels " << L << "-" << L + 2;
        }
        switch (m.missionType) {
            case Type::KillEnemies:
                // Only the lowest and highest bands are checked; levels 11 to 50 may hold any
                // count here.
                if (L <= 10) {
                    EXPECT_TRUE(m.enemiesRequire >= 15 && m.enemiesRequire <= 19) << L;
                }
                if (L > 50) {
                    EXPECT_TRUE(m.enemiesRequire >= 100 && m.enemiesRequire <= 149) << L;
                }
                EXPECT_EQ(m.requireSurvivalTimeSecond, 0);
                break;
            case Type::KillBosses:
                if (L < 10) {
                    EXPECT_EQ(m.enemiesRequire, 1) << L;
                }
                if (L >= 60) {
                    EXPECT_EQ(m.enemiesRequire, 9) << L;
                }
                EXPECT_EQ(m.wavesRequire, 0);
                break;
            case Type::ClearWaves:
                if (L < 10) {
                    EXPECT_TRUE(m.wavesRequire >= 1 && m.wavesRequire <= 2) << L;
                }
                EXPECT_EQ(m.requireSurvivalTimeSecond, 0);
                break;
            case Type::Survival:
                EXPECT_EQ(m.enemiesRequire, 30);
                if (L < 10) {
                    EXPECT_TRUE(m.requireSurvivalTimeSecond >= 45 && m.requireSurvivalTimeSecond <= 49) << L;
                }
                if (L >= 40) {
                    EXPECT_TRUE(m.requireSurvivalTimeSecond >= 130 && m.requireSurvivalTimeSecond <= 149);
                }
                break;
            // Already rejected above; the case is here so that the switch covers the whole enum.
            case Type::None:
                break;
        }
    }
    // A second run appends; renaming numbers from 1.
    list.Generate(random);
    // The first run numbered its entries from 0, so this shifts them: index 0 goes from "0" to
    // "1".
    list.Rename();
    EXPECT_EQ(list.data.size(), 200u);
    EXPECT_EQ(list.data[0].GetLevel(), "1");
    EXPECT_EQ(list.data[199].GetLevel(), "200");
}

TEST(ExtraMissionLadder, GoalTexts) {
    // The numbers after the kind are enemies, waves and seconds. A text uses just those of its own
    // kind: clearing waves with 6 and 2 speaks of 2 waves, and a limit of 0 drops the seconds.
    struct Case {
        ExtraMission mission;
        const char* text;
    } cases[] = {
        {{0, Type::KillEnemies, 25, 0, 90}, "Kill 25 enemies in 90 seconds"},
        {{0, Type::KillEnemies, 17, 0, 0}, "Kill 17 enemies"},
        {{0, Type::KillBosses, 3, 0, 0}, "Kill 3 bosses"},
        {{0, Type::ClearWaves, 6, 2, 0}, "Clear 2 waves"},
        {{0, Type::Survival, 30, 0, 45}, "Survival 45 seconds"},
        {{}, "Quest"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mission.GetMissionName(), c.text);
}

// Each test gets its own world and manager. The world is declared first because the manager's
// initializer creates an object in it.
struct LadderFixture : ::testing::Test {
    engine::World world;
    ExtraMissionsManager& manager =
        engine::GameObject::Create("Ladder").AddComponentWith<ExtraMissionsManager>([](ExtraMissionsManager& m) {
            for (int L = 0; L < 100; ++L) m.listExtraMission.data.emplace_back(L, Type::KillBosses, 1, 0, 0);
            // One level differs from the rest, so a test can see whether the kind followed the
            // selection.
            m.listExtraMission.data[4].missionType = Type::Survival;
        });
};

TEST_F(LadderFixture, WinningUnlocksTheNextLevelOnlyFromTheHighestOne) {
    EXPECT_EQ(ExtraMissionsManager::CurrentLevel(), 0);  // nothing stored: the first level only
    struct Case {
        int selected, stored, after;
    } cases[] = {{0, 0, 1}, {98, 98, 99}, {99, 99, 99}, {3, 7, 7}};
    for (const Case& c : cases) {
        ExtraMissionsManager::SetCurrentLevel(c.stored);
        manager.SetSelectedLevel(c.selected);
        manager.CompleteLevel();
        EXPECT_EQ(ExtraMissionsManager::CurrentLevel(), c.after) << c.selected << " at " << c.stored;
    }
}

TEST_F(LadderFixture, SelectionRewardsAndTheLastLevel) {
    manager.SetSelectedLevel(4);
    EXPECT_EQ(ExtraMissionsManager::GetCurrentGameMode(), Type::Survival);
    // Here -1 stands for the selected level. The amounts fit 500 gold and 1 gem per level counted
    // from 1: level 4 gives 5 × 500 = 2500 and 5 gems, level 9 gives 10 × 500 = 5000.
    EXPECT_EQ(manager.GetGoldsReward(-1), 2500);
    EXPECT_EQ(manager.GetGemsReward(-1), 5);
    EXPECT_EQ(manager.GetGoldsReward(9), 5000);
    // Outside the list the kind stays; free play reads as None.
    manager.SetSelectedLevel(500);
    EXPECT_EQ(manager.currentGameMode, Type::Survival);
    // A selection beyond the list has no mission, so callers have to expect null.
    EXPECT_EQ(manager.GetCurrentMission(), nullptr);
    manager.SetSelectedLevel(-1);
    EXPECT_EQ(ExtraMissionsManager::GetCurrentGameMode(), Type::None);
    manager.SetSelectedLevel(99);
    manager.NextLevel();
    EXPECT_EQ(manager.GetSelectedLevel(), 99);
    manager.SetSelectedLevel(4);
    manager.NextLevel();
    EXPECT_EQ(manager.GetSelectedLevel(), 5);
    // Level 5 is a boss level in this fixture, so Survival can only be left over from level 4.
    EXPECT_EQ(manager.currentGameMode, Type::Survival);  // NextLevel leaves the kind
}

}  // namespace
}  // namespace game::missions
