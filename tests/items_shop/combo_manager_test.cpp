/*
 * Checks how kills are chained into combos, overall and by weapon, and how long the player has
 * between them. Kills are fed in through the entity manager's kill event, the combo manager counts
 * them, and the helper world records the multipliers it announces. Time is moved by running the
 * world, which lets the window expire.
 */
#include "items_shop/combo/combo_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/quality/quality_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "player/body/hit_entity.h"
#include "player/world/entity_manager.h"
#include "vehicles/body/vehicle_status.h"

namespace game::items_shop {
namespace {

struct ComboWorld {
    engine::World world;
    ComboManager* combos = nullptr;
    std::vector<int32_t> overall, weapon;
    // Declared after the vectors and the world, so they are destroyed first and the callbacks are
    // gone before what they write to.
    engine::Subscription overallSub, weaponSub;

    explicit ComboWorld(int pedestrians = 8, float mult = 1) {
        // The crowd size has to be set before the manager starts, because the window is worked out
        // from it: 90 / 8 gives 11.25 seconds, 90 / 3 gives 30, and a multiplier of 2 over eight
        // gives 22.5.
        core::QualityManager::SetCountPedestriansValue(pedestrians);
        combos = &engine::GameObject::Create("Combo").AddComponentWith<ComboManager>(
            [mult](ComboManager& c) { c.AutoCalculateMult = mult; });
        world.Step();
        overallSub =
            combos->OverallComboEvent.Join([this](const ComboInfo& i) { overall.push_back(i.ComboMultiplier); });
        weaponSub = combos->WeaponComboEvent.Join([this](const ComboInfo& i) { weapon.push_back(i.ComboMultiplier); });
    }
    void Kill(WeaponNameList with) {
        auto& victim = engine::GameObject::Create("Victim").AddComponent<player::HitEntity>();
        victim.KilledByAbility = with;
        player::EntityManager::Instance().PlayerKillEvent.Invoke(&victim);
    }
};

TEST(ComboManagerTest, TheWindowIsNinetySecondsOverTheCrowdTimesTheMultiplier) {
    struct Case {
        const char* name;
        int pedestrians;
        float mult;
        float window;
    };
    for (const Case& c : {Case{"eight pedestrians", 8, 1, 11.25f}, Case{"three pedestrians", 3, 1, 30},
                          Case{"eight, doubled", 8, 2, 22.5f}}) {
        ComboWorld w(c.pedestrians, c.mult);
        EXPECT_FLOAT_EQ(w.combos->MaxTimeBetweenKills, c.window) << c.name;
        w.Kill(WeaponNameList::Bat);
        EXPECT_NEAR(w.combos->TimeLeft(), c.window, 0.02f) << c.name;
    }
}

TEST(ComboManagerTest, KillsWithinTheWindowCountOverallAndByWeapon) {
    ComboWorld w;
    // The kills span 15 seconds, more than the window of 11.25, yet the count goes on because each
    // kill restarts the window and the gaps are 5. The axe then continues the overall count at 4
    // but starts its own weapon count at 1.
    for (int i = 0; i < 3; ++i) {
        w.Kill(WeaponNameList::Bat);
        w.world.RunFor(5);
    }
    w.Kill(WeaponNameList::Axe);
    EXPECT_EQ(w.overall, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(w.weapon, (std::vector<int32_t>{1, 2, 3, 1}));
    // A wreck is no kill.
    auto& wreck = engine::GameObject::Create("Wreck").AddComponent<vehicles::VehicleStatus>();
    player::EntityManager::Instance().PlayerKillEvent.Invoke(&wreck);
    EXPECT_EQ(w.overall.size(), 4u);
    // Past the window both combos start again.
    w.world.RunFor(12);
    w.Kill(WeaponNameList::Bat);
    EXPECT_EQ(w.overall.back(), 1);
    EXPECT_EQ(w.weapon.back(), 1);
}

}  // namespace
}  // namespace game::items_shop
