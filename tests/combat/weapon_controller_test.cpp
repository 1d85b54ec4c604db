/*
 * Runs a hero's weapon controller through equipping, switching, attacking and stat upgrades. An
 * item names a weapon prefab, EquipWeapon puts an instance of it in a slot, and ChooseSlot takes
 * that slot in hand; the tests then read the weapon back through the slot set or CurrentWeapon.
 * Equipping can also write the player's saved loadout, and the stats scale melee damage and speed.
 * Each test builds its own HeroWorld, because slots and the weapon in hand carry over from call to
 * call.
 */
#include <gtest/gtest.h>

#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "content/prefabs/weapon_prefabs.h"
#include "engine/core/log.h"
#include "items_shop/items/game_item.h"
#include "items_shop/loadout/player_store_profile.h"
#include "player/progress/stats_manager.h"
#include "tests/player/hero_world.h"

namespace game::combat::testing {
namespace {

using player::testing::HeroWorld;

items_shop::GameItemWeapon& GlockItem(int id) {
    return engine::GameObject::Create("GlockItem")
        .AddComponentWith<items_shop::GameItemWeapon>([&](items_shop::GameItemWeapon& i) {
            i.ID = id;
            i.Weapon = engine::Prefab{content::kGlockPrefab};
        });
}

TEST(WeaponController, EquippingPutsTheWeaponInItsSlotAndTheGlockIsAlwaysInfinite) {
    for (bool temporary : {false, true}) {
        HeroWorld hero;
        WeaponController& weapons = *hero.body->WeaponController();
        items_shop::Loadout& loadout = items_shop::PlayerStoreProfile::CurrentLoadout();
        loadout.Weapons["WeaponSlot2"] = 5;
        const int previous = weapons.EquipWeapon(&GlockItem(9), 2, temporary);
        EXPECT_EQ(previous, 5);
        // A temporary weapon fills the slot but leaves the saved loadout at 5, while a lasting one
        // replaces it with 9. The return value is the earlier entry, 5, in both cases.
        EXPECT_EQ(loadout.Weapons["WeaponSlot2"], temporary ? 5 : 9) << temporary;
        auto* gun = dynamic_cast<RangedWeapon*>(weapons.WeaponSet.Slots[2].WeaponInstance.Get());
        ASSERT_NE(gun, nullptr);
        EXPECT_FALSE(gun->IsFiniteAmmo) << temporary;
        // An equipped weapon stays switched off until its slot is chosen.
        EXPECT_FALSE(gun->GetGameObject().ActiveSelf());
        weapons.ChooseSlot(2);
        EXPECT_EQ(weapons.CurrentWeapon(), gun);
        EXPECT_EQ(WeaponController::LastUsedSlotIndex(), 2);
        // Equipping into the slot in hand first switches to the default weapon.
        weapons.EquipWeapon(&GlockItem(10), 2, true);
        EXPECT_EQ(weapons.GetCurrentSlotIndex(), 7);
        // Out of range or locked: refused.
        EXPECT_EQ(weapons.EquipWeapon(&GlockItem(11), 8, false), -1);
        // Slot 3 is within range, so the -1 that follows comes from the lock alone.
        weapons.LockWeponSet();
        EXPECT_EQ(weapons.EquipWeapon(&GlockItem(11), 3, false), -1);
    }
}

TEST(WeaponController, TheAttackMomentNeedsARecordedForm) {
    HeroWorld hero;
    WeaponController& weapons = *hero.body->WeaponController();
    engine::LogCapture log;
    weapons.attackTargetParameters.AttackMethod = AttackMethod::None;
    weapons.InvokedAttack();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unsupported attack method!"));
    // Attack records its form in attackTargetParameters, which InvokedAttack reads later; without
    // that record it can only log the error.
    weapons.Attack();
    EXPECT_EQ(weapons.attackTargetParameters.AttackMethod, AttackMethod::Attack);
}

TEST(WeaponController, AMeleeHitCountsTheMeleeStatAndARangedOneDoesNot) {
    HeroWorld hero;
    WeaponController& weapons = *hero.body->WeaponController();
    player::HitEntity& victim = engine::GameObject::Create("Victim").AddComponent<player::HitEntity>();
    victim.Initialization(true, false);
    weapons.EquipWeapon(&GlockItem(9), 2, false);
    for (int slot : {0, 2}) {
        weapons.ChooseSlot(slot);
        Weapon& weapon = *weapons.CurrentWeapon();
        // Both passes hit the same victim, so the health is read again before each hit and only
        // the difference is compared.
        const float before = victim.Health.Current;
        ASSERT_TRUE(weapon.InflictDamageEvent);
        weapon.InflictDamageEvent(weapon, hero.body, &victim, {0, 1, 0}, {0, 0, 1}, 0);
        const float stat = hero.body->stats.GetPlayerStat(player::StatsList::MeleeWeaponDamage);
        // Slot 0 holds a melee weapon, whose damage is multiplied by the stat; the pistol in slot
        // 2 does its plain damage.
        const float expected = slot == 0 ? weapon.Damage * stat : weapon.Damage;
        EXPECT_NEAR(before - victim.Health.Current, expected, 1e-3) << slot;
    }
}

TEST(WeaponController, StepsWithNothingToStepToChangeNothing) {
    HeroWorld hero;
    WeaponController& weapons = *hero.body->WeaponController();
    weapons.ChooseSlot(0);
    // With this instance gone ChangeWeapon has no other weapon to go to and must keep slot 0 in
    // hand.
    weapons.WeaponSet.Slots[7].WeaponInstance.Reset();
    engine::LogCapture log;
    weapons.ChangeWeapon(true);
    EXPECT_EQ(weapons.GetCurrentSlotIndex(), 0);
    weapons.GetWeapon(3);  // an empty list
    EXPECT_EQ(weapons.GetCurrentSlotIndex(), 0);
    EXPECT_NE(weapons.CurrentWeapon(), nullptr);
    weapons.WeaponSet.Slots[7].WeaponSlotType = WeaponSlotTypes::Universal;
    weapons.ActivateFists();  // no laser-eyes slot
    EXPECT_EQ(weapons.GetCurrentSlotIndex(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A bat for the melee slot: one swing of 1 s, a delay of 0.6 s.
items_shop::GameItemWeapon& BatItem(engine::World& world, int id) {
    // The prefab is registered once per world, so further bats can be made without registering the
    // name again.
    if (!world.prefabs.Has("Bat")) {
        world.prefabs.Register("Bat", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Bat");
            g.AddComponentWith<MeleeWeapon>([](MeleeWeapon& w) {
                w.Type = WeaponTypes::Melee;
                w.Damage = 30;
                w.AttackDelay = 0.6f;
                w.MeleeAnimations.push_back({MeleeAttackState::PunchLeft1, {}, 1});
            });
            return g;
        });
    }
    return engine::GameObject::Create("BatItem").AddComponentWith<items_shop::GameItemWeapon>(
        [&](items_shop::GameItemWeapon& i) {
            i.ID = id;
            i.Weapon = engine::Prefab{"Bat"};
        });
}

TEST(WeaponController, TheMeleeSpeedStatSpeedsTheMeleeSlotUpAndNeverDown) {
    HeroWorld hero;
    WeaponController& weapons = *hero.body->WeaponController();
    // An upgraded hero equips the bat: its swing and delay follow the stat once it is in hand.
    player::StatsManager::SaveStat(player::StatsList::MeleeWeaponAttackSpeed, 5);
    const float speed = hero.body->stats.GetPlayerStat(player::StatsList::MeleeWeaponAttackSpeed);
    // With a speed of 1 or less the checks below could not tell a faster bat from an unchanged
    // one. At a speed of 1.5, for example, the delay would be 0.6 / 1.5 = 0.4 s.
    ASSERT_GT(speed, 1.0f);
    weapons.EquipWeapon(&BatItem(hero.world, 21), 1, false);
    weapons.ChooseSlot(1);
    hero.world.Step();
    auto* bat = dynamic_cast<MeleeWeapon*>(weapons.CurrentWeapon());
    ASSERT_NE(bat, nullptr);
    EXPECT_NEAR(bat->AttackDelay, 0.6f / speed, 1e-4);
    EXPECT_NEAR(bat->MeleeAnimations[0].AnimationLength, 1 / speed, 1e-4);
    // A lowered stat leaves the weapon as fast as it was.
    player::StatsManager::SaveStat(player::StatsList::MeleeWeaponAttackSpeed, 0);
    // speed still holds the upgraded value, so the check after this call fails if the lower stat
    // slows the bat down, and also if the old speed is divided in a second time.
    weapons.UpdatePlayerStats();
    EXPECT_NEAR(bat->AttackDelay, 0.6f / speed, 1e-4);
}

}  // namespace
}  // namespace game::combat::testing
