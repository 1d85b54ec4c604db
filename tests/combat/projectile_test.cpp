/*
 * Fires projectiles in a simulated world, by hand or through a launcher, and checks whom they hit,
 * how they steer and what they cost in ammunition. RegisterProjectile supplies the prefabs, and
 * must run before a test draws from the pool or attacks. Shots made by hand go from GetFromPool to
 * Init, and ballistic ones then get a velocity; launcher tests let Attack or HomingAttack do all
 * of that. Results are read from the projectile's flags, the entities' health, the cartridge count
 * or the pool's count of items in use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/weapons/ballistic_projectile.h"
#include "combat/weapons/homing_projectile.h"
#include "combat/weapons/range_weapon_projectile.h"
#include "core/world/explosion.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/combat/combat_world.h"

namespace game::combat::testing {
namespace {

// Registers a projectile prefab of type T together with the blast it refers to by name. A second
// call in the same world registers "Blast" again with an identical factory, so one test can use
// several projectile types.
template <class T>
void RegisterProjectile(engine::World& world, const char* name) {
    world.prefabs.Register("Blast", []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("Blast");
        g.AddComponent<core::Explosion>();
        return g;
    });
    world.prefabs.Register(name, [name]() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(name);
        // Without gravity a shot keeps its height and launch velocity, which lets the tests work
        // out where it will be.
        g.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        g.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        g.AddComponentWith<T>([](T& p) {
            p.ExplosionPrefab = engine::Prefab{"Blast"};
            p.ProjectileDamage = 30;
            // Zero blast damage leaves the direct hit as the only source of lost health, so a
            // struck entity drops by exactly 30, from 100 to 70.
            p.ExplosionDamage = 0;
        });
        return g;
    });
}

TEST(Projectiles, ABallisticShotExplodesOnItsFirstContactAndStrikesWhatItTouched) {
    CombatWorld range;
    RegisterProjectile<BallisticProjectile>(range.world, "Shell");
    player::HitEntity& wall = range.Entity("Target", {0, 0, 6}, city::Faction::Gang);
    auto* shell = core::PoolManager::Instance()->GetFromPool<BallisticProjectile>(engine::Prefab{"Shell"}, {0, 1, 1},
                                                                                  engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(shell, nullptr);
    shell->Init(range.shooter, -1, 30, player::DamageType::Explosion, 0);
    shell->GetGameObject().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 20});
    // At 20 m/s the shell needs about 0.3 s to reach the target near z = 6, so one second leaves
    // time for the hit and the return to the pool.
    range.Seconds(1);
    EXPECT_TRUE(shell->IsHitted());
    EXPECT_FLOAT_EQ(wall.Health.Current, 70);
    EXPECT_FALSE(shell->GetGameObject().ActiveInHierarchy());  // back in the pool
}

TEST(Projectiles, AShotOfThePlayersSideFliesOnThroughThePlayersSide) {
    CombatWorld range;
    RegisterProjectile<BallisticProjectile>(range.world, "Shell");
    player::HitEntity& friendBody = range.Entity("Friend", {0, 0, 3}, city::Faction::Player);
    auto* shell = core::PoolManager::Instance()->GetFromPool<BallisticProjectile>(engine::Prefab{"Shell"}, {0, 1, 1},
                                                                                  engine::Quaternion(1, 0, 0, 0));
    shell->Init(range.shooter, -1, 30, player::DamageType::Explosion, 0);
    shell->GetGameObject().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 20});
    // In 0.3 s the shell covers about 6 m, from z = 1 to z = 7, which takes it right through the
    // friend at z = 3. A contact that counted would have set the hit flag or lowered the health.
    range.Seconds(0.3f);
    EXPECT_FALSE(shell->IsHitted());
    EXPECT_FLOAT_EQ(friendBody.Health.Current, 100);
}

TEST(Projectiles, TheOneArgumentLaunchKeepsTheProjectilesOwnDamage) {
    CombatWorld range;
    RegisterProjectile<HomingProjectile>(range.world, "Homing");
    RegisterProjectile<BallisticProjectile>(range.world, "Shell");
    for (const char* name : {"Homing", "Shell"}) {
        // Asking the pool for the base type lets one loop run both kinds through the same
        // one-argument Init. The 30 expected below is the value set on the prefab.
        auto* projectile = core::PoolManager::Instance()->GetFromPool<Projectile>(engine::Prefab{name}, {0, 1, 1},
                                                                                  engine::Quaternion(1, 0, 0, 0));
        projectile->Init(range.shooter);
        EXPECT_FLOAT_EQ(projectile->ProjectileDamage, 30) << name;
    }
}

TEST(Projectiles, AHomingShotWhoseLegHasNoLengthArrivesWithoutDividingByZero) {
    CombatWorld range;
    RegisterProjectile<HomingProjectile>(range.world, "Homing");
    auto* homing = core::PoolManager::Instance()->GetFromPool<HomingProjectile>(engine::Prefab{"Homing"}, {0, 1, 1},
                                                                                engine::Quaternion(1, 0, 0, 0));
    // A zero FirstPoint and a target equal to the spawn point leave no distance to cover.
    // Normalising such a leg by its length would turn the position into NaN, and homingToTarget
    // must still become true although the projectile never moves.
    homing->FirstPoint = {0, 0, 0};
    homing->Init(engine::Vector3(0, 1, 1), range.shooter, -1, 30, player::DamageType::Explosion, 0);
    range.Seconds(0.1f);
    const engine::Vector3 at = homing->GetTransform().Position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
    EXPECT_NEAR(engine::Distance(at, {0, 1, 1}), 0, 1e-4);
    EXPECT_TRUE(homing->homingToTarget);
}

TEST(Projectiles, AHomingAttackAtItsOwnOwnerSpendsNothing) {
    CombatWorld range;
    RegisterProjectile<HomingProjectile>(range.world, "Homing");
    engine::GameObject& g = engine::GameObject::Create("Launcher");
    g.GetTransform().SetParent(&range.shooter->GetTransform(), false);
    auto& launcher = g.AddComponentWith<RangeWeaponProjectile>([](RangeWeaponProjectile& w) {
        w.Projectile = engine::Prefab{"Homing"};
        w.AmmoCartridgeCapacity = 3;
        w.AmmoOutOfCartridgeCount = 3;
        w.AttackDelay = 0.1f;
    });
    range.Seconds(0.5f);
    launcher.Init();
    // Owner and target are the same entity, so the attack must be refused before a round is taken:
    // the cartridge stays at 3.
    launcher.HomingAttack(range.shooter, range.shooter);
    EXPECT_EQ(launcher.ammoInCartridgeCount, 3);
    player::HitEntity& enemy = range.Entity("Enemy", {0, 0, 20}, city::Faction::Gang);
    // No time passes after the refused attack, so this also shows that the refusal did not start
    // the 0.1 s attack delay. The valid target costs one round, 3 to 2.
    launcher.HomingAttack(range.shooter, &enemy);
    EXPECT_EQ(launcher.ammoInCartridgeCount, 2);
}

// A launcher of homing projectiles launches them steered: after the aim assist's target when it
// has one, else to the point under the crosshair.
TEST(Projectiles, AHomingLauncherSteersAfterTheAimAssistsTargetElseToTheCrosshairsPoint) {
    for (const bool assisted : {true, false}) {
        SCOPED_TRACE(assisted ? "a target" : "no target");
        CombatWorld range;
        RegisterProjectile<HomingProjectile>(range.world, "Homing");
        player::HitEntity& enemy = range.Entity("Enemy", {3, 0, 40}, city::Faction::Gang);
        engine::GameObject& g = engine::GameObject::Create("Launcher");
        g.GetTransform().SetParent(&range.shooter->GetTransform(), false);
        auto& launcher = g.AddComponentWith<RangeWeaponProjectile>([](RangeWeaponProjectile& w) {
            w.Projectile = engine::Prefab{"Homing"};
            w.AmmoCartridgeCapacity = 3;
            w.AmmoOutOfCartridgeCount = 3;
            w.AttackDelay = 0.1f;
            w.AttackDistance = 100;
        });
        range.Seconds(0.5f);
        range.targets->UseAutoAim = assisted;
        // The target is set in both cases and only UseAutoAim differs, so with the assist off the
        // launcher has to ignore a target that is present.
        range.targets->AutoAimTarget.Reset(&enemy.GetTransform());
        launcher.Init();
        launcher.Attack(range.shooter);
        EXPECT_EQ(launcher.ammoInCartridgeCount, 2);
        auto* homing = engine::FindObjectOfType<HomingProjectile>();
        ASSERT_NE(homing, nullptr);
        EXPECT_FALSE(homing->isSimple);
        // No frame has been stepped since the launch, so the projectile is still on its first leg.
        // Of haveTarget and havePosition exactly one is set, depending on the case.
        EXPECT_TRUE(homing->homingToFirstPos);
        EXPECT_EQ(homing->haveTarget, assisted);
        EXPECT_EQ(homing->currentTarget.Get(), assisted ? &enemy : nullptr);
        EXPECT_EQ(homing->havePosition, !assisted);
    }
}

TEST(Projectiles, ALauncherBlastsAtPointBlankAndOtherwiseFliesAtTheAimPointWithItsCarriersSpeed) {
    struct Case {
        const char* name;
        bool wall;             // an enemy 0.7 m ahead of the shot's origin
        engine::Vector3 base;  // the velocity of the body the launcher rides
    };
    for (const Case c : {Case{"point blank", true, {0, 0, 0}}, Case{"into the sky", false, {0, 0, 0}},
                         Case{"while driving", false, {10, 0, 0}}}) {
        CombatWorld range;
        RegisterProjectile<BallisticProjectile>(range.world, "Shell");
        // Null in the cases without a wall; only the point-blank branch reads it, and that branch
        // continues before the flight checks.
        player::HitEntity* enemy = c.wall ? &range.Entity("Enemy", {0, 0, 1.2f}, city::Faction::Gang) : nullptr;
        engine::GameObject& carrier = engine::GameObject::Create("Carrier");
        auto& carried = carrier.AddComponent<engine::Rigidbody>();
        // A falling carrier would gain downward speed during the wait and add it to the shell's
        // velocity.
        carried.SetUseGravity(false);
        engine::GameObject& g = engine::GameObject::Create("Launcher");
        g.GetTransform().SetParent(&range.shooter->GetTransform(), false);
        engine::GameObject& muzzle = engine::GameObject::Create("Muzzle");
        muzzle.GetTransform().SetParent(&g.GetTransform(), false);
        muzzle.GetTransform().SetLocalPosition({0, 1, 0.6f});
        auto& launcher = g.AddComponentWith<RangeWeaponProjectile>([&](RangeWeaponProjectile& w) {
            w.Projectile = engine::Prefab{"Shell"};
            w.AmmoCartridgeCapacity = 3;
            w.AmmoOutOfCartridgeCount = 3;
            w.AttackDelay = 0.1f;
            w.AttackDistance = 100;
            // This reference is the launcher's only link to the carrier, since its transform hangs
            // under the shooter. The carrier's speed can therefore reach the shell only through
            // this body.
            w.BaseRigidbody.Reset(&carried);
        });
        range.Seconds(0.5f);
        // Set after the wait and right before the attack, so the body still has exactly this
        // velocity at launch.
        carried.SetVelocity(c.base);
        launcher.Init();
        launcher.Attack(range.shooter);
        const core::PoolConfig* shells = core::PoolManager::Instance()->GetConfig("Shell");
        // The pool may have no entry for a prefab that was never drawn, so a null config counts as
        // nothing in flight.
        const int flying = shells != nullptr ? shells->ItemsInUse() : 0;
        if (c.wall) {
            // No projectile: the template's own hit and blast at once.
            EXPECT_EQ(flying, 0) << c.name;
            EXPECT_FLOAT_EQ(enemy->Health.Current, 70) << c.name;
            continue;
        }
        ASSERT_EQ(flying, 1) << c.name;
        auto* shell = engine::FindObjectOfType<BallisticProjectile>();
        ASSERT_NE(shell, nullptr);
        // Towards the point 100 m along the shot from the camera, plus the carrier's speed.
        const engine::Vector3 aim = engine::Normalize(engine::Vector3(0, 1, 90) - muzzle.GetTransform().Position());
        const engine::Vector3 expected = c.base + aim * launcher.ProjectileSpeedRate;
        // Read before any further step, so this is the launch velocity itself, untouched by
        // contacts or physics.
        const engine::Vector3 velocity = shell->GetGameObject().GetComponent<engine::Rigidbody>()->Velocity();
        EXPECT_NEAR(engine::Distance(velocity, expected), 0, 1e-2) << c.name;
    }
}

}  // namespace
}  // namespace game::combat::testing
