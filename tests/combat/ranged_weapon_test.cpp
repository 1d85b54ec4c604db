/*
 * Gives a shooter a ranged weapon and checks its ammunition, its reload timing and its answers
 * about firing. Rounds move between a cartridge and a reserve, and the tests write both counts
 * directly before reading them back. GetRangedAttackState says whether a shot is possible, while
 * Attack spends the round and passes each hit to InflictDamageEvent. Both depend on the world's
 * clock, so the shot tests that use them first let half a second pass, longer than the attack
 * delay of 0.25 s.
 */
#include <gtest/gtest.h>

#include "combat/weapons/minigun_ranged_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "engine/core/log.h"
#include "tests/combat/combat_world.h"

namespace game::combat::testing {
namespace {

RangedWeapon& Gun(player::HitEntity& owner, int capacity) {
    engine::GameObject& g = engine::GameObject::Create("Gun");
    g.GetTransform().SetParent(&owner.GetTransform(), false);
    engine::GameObject& muzzle = engine::GameObject::Create("Muzzle");
    muzzle.GetTransform().SetParent(&g.GetTransform(), false);
    muzzle.GetTransform().SetLocalPosition({0, 1, 0.6f});
    // capacity is captured by reference, so the callback has to run before Gun returns.
    return g.AddComponentWith<RangedWeapon>([&](RangedWeapon& w) {
        w.AmmoCartridgeCapacity = capacity;
        w.Damage = 5;
        w.AttackDelay = 0.25f;
        w.AttackDistance = 50;
        w.AmmoOutOfCartridgeCount = 100;
    });
}

TEST(RangedWeaponAmmo, ReloadFillsTheCartridgeFromTheReserve) {
    struct Case {
        int cartridge, reserve, cartridgeAfter, reserveAfter;
    };
    // A reload moves the smaller of the free space and the reserve. From 12 with 40 in reserve, 30
    // - 12 = 18 rounds move and 22 stay; from 0 with 20, the whole reserve goes in and the
    // cartridge stays short of 30. A negative reserve moves nothing and is left as it was.
    for (const Case c : {Case{0, 20, 20, 0}, Case{0, 50, 30, 20}, Case{12, 40, 30, 22}, Case{0, -3, 0, -3}}) {
        CombatWorld range;
        RangedWeapon& gun = Gun(*range.shooter, 30);
        gun.ammoInCartridgeCount = c.cartridge;
        gun.AmmoOutOfCartridgeCount = c.reserve;
        gun.RechargeFinish();
        EXPECT_EQ(gun.ammoInCartridgeCount, c.cartridgeAfter) << c.cartridge << "+" << c.reserve;
        EXPECT_EQ(gun.AmmoOutOfCartridgeCount, c.reserveAfter) << c.cartridge << "+" << c.reserve;
    }
}

TEST(RangedWeaponAmmo, PuttingAGunAwayAndBackIsAFullReloadThatKeepsTheTotal) {
    CombatWorld range;
    RangedWeapon& gun = Gun(*range.shooter, 30);
    range.world.Step();
    gun.ammoInCartridgeCount = 12;
    gun.AmmoOutOfCartridgeCount = 40;
    // DeInit unloads the cartridge into the reserve, 40 + 12 = 52, and Init loads a full one from
    // it, 52 - 30 = 22.
    gun.DeInit();
    EXPECT_EQ(gun.ammoInCartridgeCount, 0);
    EXPECT_EQ(gun.AmmoOutOfCartridgeCount, 52);
    gun.Init();
    EXPECT_EQ(gun.ammoInCartridgeCount, 30);
    EXPECT_EQ(gun.AmmoOutOfCartridgeCount, 22);
    EXPECT_EQ(gun.AmmoCountText(), "30 / 22");
    gun.IsFiniteAmmo = false;
    EXPECT_EQ(gun.AmmoCountText(), "30");
}

TEST(RangedWeaponAmmo, AnEmptyCartridgeReloadsOverTheDelayAndAZeroDelayCountsAsOneSecond) {
    CombatWorld range;
    RangedWeapon& gun = Gun(*range.shooter, 6);
    gun.AmmoOutOfCartridgeCount = 10;
    gun.RechargeDelay = 1;
    range.Seconds(0.5f);  // past the first cooldown, counted from time 0
    gun.ammoInCartridgeCount = 0;
    // Asking for the state with an empty cartridge is what starts the reload; the steps after it
    // only let time run.
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Recharge);
    range.Seconds(0.5f);
    EXPECT_NEAR(gun.GetRechargeStatus(), 0.5f, 0.05f);
    range.Seconds(0.6f);
    EXPECT_FALSE(gun.IsRecharging);
    EXPECT_EQ(gun.ammoInCartridgeCount, 6);
    gun.RechargeDelay = 0;
    // Moving the start back by hand checks the share alone, with no reload running: 0.5 s over the
    // 1 s that replaces a delay of 0.
    gun.rechargeStartTime = engine::Time::ScaledTime() - 0.5f;
    EXPECT_NEAR(gun.GetRechargeStatus(), 0.5f, 1e-4f);  // never a division by zero
    // The reload itself takes that second too, so the share and the gun agree.
    gun.ammoInCartridgeCount = 0;
    range.Seconds(0.5f);
    // The half second before this call does not count. The reload begins with the question, which
    // is why the share is 0.5, not 1, after another half second.
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Recharge);
    range.Seconds(0.5f);
    EXPECT_TRUE(gun.IsRecharging);
    EXPECT_NEAR(gun.GetRechargeStatus(), 0.5f, 0.05f);
    range.Seconds(0.6f);
    EXPECT_FALSE(gun.IsRecharging);
    EXPECT_EQ(gun.ammoInCartridgeCount, 4);
}

TEST(RangedWeaponShot, AShotgunSpendsOneUnitAndEachPelletHits) {
    CombatWorld range;
    player::HitEntity& target = range.Entity("Target", {0, 0, 8}, city::Faction::Gang);
    RangedWeapon& gun = Gun(*range.shooter, 5);
    gun.RangedWeaponType = RangedWeaponType::Shotgun;
    gun.ShotgunBulletsCount = 8;
    int hits = 0;
    // The handler has to apply the damage as well as count the pellets, or the target's health
    // would not change.
    gun.InflictDamageEvent = [&](Weapon& w, player::HitEntity* owner, player::HitEntity* victim, engine::Vector3 at,
                                 engine::Vector3 dir, float reduction) {
        ++hits;
        victim->OnHit(w.WeaponDamageType, owner, w.Damage, at, dir, reduction);
    };
    range.Seconds(0.5f);
    gun.Init();
    const int before = gun.ammoInCartridgeCount;
    gun.Attack(range.shooter, engine::Vector3(0, 0, 1));
    EXPECT_EQ(gun.ammoInCartridgeCount, before - 1);
    EXPECT_EQ(hits, 8);
    // Eight pellets of 5 take 40 off the 100, which leaves 60 for a single round spent.
    EXPECT_FLOAT_EQ(target.Health.Current, 100 - 8 * 5);
    EXPECT_TRUE(gun.IsShooting());
    // The cooldown refuses the next shot.
    gun.Attack(range.shooter, engine::Vector3(0, 0, 1));
    EXPECT_EQ(hits, 8);
}

TEST(RangedWeaponShot, AFriendInTheAimIsRefusedAndAHostileOneIsNot) {
    struct Case {
        city::Faction faction;
        RangedAttackState state;
    };
    for (const Case c : {Case{city::Faction::Player, RangedAttackState::ShootInFriendly},
                         Case{city::Faction::Gang, RangedAttackState::Shoot}}) {
        CombatWorld range;
        range.Entity("InTheWay", {0, 0, 5}, c.faction);
        RangedWeapon& gun = Gun(*range.shooter, 5);
        range.Seconds(0.5f);
        gun.Init();
        EXPECT_EQ(gun.GetRangedAttackState(), c.state) << static_cast<int>(c.faction);
    }
}

TEST(RangedWeaponShot, AMinigunSpinsUpBeforeItsFirstShotAndThenWaitsItsDelay) {
    CombatWorld range;
    engine::GameObject& g = engine::GameObject::Create("Minigun");
    g.GetTransform().SetParent(&range.shooter->GetTransform(), false);
    auto& gun = g.AddComponentWith<MinigunRangedWeapon>([](MinigunRangedWeapon& w) {
        w.AmmoCartridgeCapacity = 50;
        w.AmmoOutOfCartridgeCount = 100;
        w.AttackDelay = 0.25f;
        w.AttackDistance = 50;
        w.RotateToShooting = 1;
        w.CrankingCounter = 2;
    });
    range.Seconds(0.5f);
    gun.Init();
    const float start = engine::Time::ScaledTime();
    float firstShot = -1;
    // Each state query counts as held fire, so the loop asks once per frame. It ends at the first
    // Shoot or after 120 frames; in the second case firstShot keeps its -1 and the check below
    // fails.
    for (int frame = 0; frame < 120 && firstShot < 0; ++frame) {
        if (gun.GetRangedAttackState() == RangedAttackState::Shoot) firstShot = engine::Time::ScaledTime() - start;
        range.world.Step();
    }
    // About RotateToShooting / CrankingCounter = 0.5 s of held fire, then AttackDelay more.
    EXPECT_NEAR(firstShot, 0.75f, 0.05f);
    gun.DeInit();
    EXPECT_EQ(gun.currentRotateSpeed, 0);
}

TEST(RangedWeaponShot, AShotFromTheCameraNeedsAnOwnerOnlyWhenHeld) {
    for (const bool held : {false, true}) {
        CombatWorld range;
        player::HitEntity& target = range.Entity("Target", {0, 0, 8}, city::Faction::Gang);
        RangedWeapon& gun = Gun(*range.shooter, 5);
        range.world.Step();
        engine::Vector3 direction{0, 0, 0};
        // The capture starts after the first step, so the count covers the call alone: one error
        // when held without an owner, otherwise none.
        engine::LogCapture log;
        const player::CastResult& result =
            range.targets->ShootFromCamera(nullptr, {0, 0, 0}, direction, 50, &gun, held);
        EXPECT_EQ(result.HitEntity.Get(), held ? nullptr : &target) << held;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), held ? 1 : 0) << held;
    }
}

// A gun on a vehicle whose hull stands between the camera and the aim: the crosshair's point is
// the target beyond the hull, not the hull the gun belongs to.
TEST(RangedWeaponShot, TheCrosshairAimsPastTheGunsOwnVehicle) {
    CombatWorld range;
    range.camera->GetTransform().SetPosition({0, 3, -10});
    engine::GameObject& hull = engine::GameObject::Create("Hull");
    auto& box = hull.AddComponent<engine::BoxCollider>();
    // Around the hull's origin the box reaches from -3 to 5 in height and from -2 to 2 in depth.
    // It therefore blocks the view of the camera at height 3, while the gun at depth 2.4 sits just
    // beyond its front face.
    box.SetSize({2, 8, 4});
    box.SetCenter({0, 1, 0});
    player::HitEntity& target = range.Entity("Target", {0, 2, 10}, city::Faction::Gang);
    RangedWeapon& gun = Gun(*range.shooter, 5);
    gun.GetTransform().SetParent(&hull.GetTransform(), false);
    gun.GetTransform().SetLocalPosition({0, 0, 2.4f});
    range.world.Step();
    engine::Vector3 direction{0, 0, 0};
    const player::CastResult& result = range.targets->ShootFromCamera(nullptr, {0, 0, 0}, direction, 50, &gun, false);
    // From the muzzle up to the target's face, not along the camera's view past a point on the hull.
    EXPECT_GT(direction.y, 0.2f);
    EXPECT_EQ(result.HitEntity.Get(), &target);
}

}  // namespace
}  // namespace game::combat::testing
