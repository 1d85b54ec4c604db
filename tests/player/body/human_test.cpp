/*
 * Checks how the hero's body answers to harm and handles its weapons: counted invulnerability, the
 * launch of the ragdoll, contacts, sudden displacement, footsteps, swimming and the attack record.
 * The first test needs only a bare Human; the others build a HeroWorld, prepare the body, its
 * controller or its weapon slots, and then call the body's handler directly or let time pass with
 * Seconds(). A knock-down is read from GetCurrentRagdoll(), which is null while the body stands.
 */
#include <gtest/gtest.h>

#include "combat/weapons/weapon_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "tests/player/doubles.h"
#include "tests/player/hero_world.h"

namespace game::player::testing {
namespace {

TEST(HumanInvulnerability, CountsItsUsers) {
    engine::World world;
    Human& body = engine::GameObject::Create("Body").AddComponent<Human>();
    // The count goes 1, 2, 1: one of the two users is still there after the first release, so the
    // body stays invulnerable until the second.
    body.SetRDCollInvul(true);
    body.SetRDCollInvul(true);
    body.SetRDCollInvul(false);
    EXPECT_TRUE(body.RDCollInvul());
    body.SetRDCollInvul(false);
    EXPECT_FALSE(body.RDCollInvul());
    body.SetRDCollInvul(false);  // extra releases keep the count at 0
    // Had the extra release taken the count to -1, this request would only bring it back to 0 and
    // the body would be vulnerable.
    body.SetRDCollInvul(true);
    EXPECT_TRUE(body.RDCollInvul());
    body.SetRDFullInvul(true);
    EXPECT_TRUE(body.RDFullInvul());
    // Giving back this one part is enough to end the full state, while the collision part, which
    // has its own count, stays on.
    body.SetRDExpInvul(false);
    EXPECT_FALSE(body.RDFullInvul());
    EXPECT_TRUE(body.RDCollInvul());
}

// The hit of 80 kills a body with 50 health, but the damage kept for the launch is capped at 35.
// The launch speed is a fifth of it along the hit direction: 35 / 5 = 7, where the uncapped hit
// would give 16.
TEST(HumanRagdoll, AKillingHitLaunchesTheRagdollByItsCappedDamage) {
    HeroWorld hero;
    hero.NoDeathScreen();
    hero.body->Health.Set(50);
    hero.body->OnHit(DamageType::Bullet, nullptr, 80, hero.Position(), {1, 0, 0});
    EXPECT_TRUE(hero.body->Dead);
    EXPECT_FLOAT_EQ(hero.body->LastDamage, 35);
    EXPECT_EQ(hero.body->velocityDamage, engine::Vector3(7, 0, 0));
    engine::Transform* hips = hero.body->GetRagdollHips();
    ASSERT_NE(hips, nullptr);
    // The hips already move at the moment the hit returns, with no frame in between.
    EXPECT_EQ(hips->GetGameObject().GetComponent<engine::Rigidbody>()->Velocity(), engine::Vector3(7, 0, 0));
    EXPECT_FALSE(hero.body->GetGameObject().ActiveSelf());
    hero.Seconds(6);  // a final knock-down never stands up
    EXPECT_FALSE(hero.body->GetGameObject().ActiveSelf());
    EXPECT_NE(hero.body->GetCurrentRagdoll(), nullptr);
}

struct ContactCase {
    const char* name;
    float speed;  // of the other side towards the body
    bool behind;  // it comes from behind (along the body's forward)
    int layer;    // of the other side
    bool swimming;
    float damage;  // 0: nothing happens
};

// From the front the damage equals the speed, from behind it is twice the speed: 12 x 1 = 12 and 6
// x 2 = 12. At 6 from the front the result is too weak and is dropped. The last two cases match
// the one that does 12, and the layer or the swimming alone cancels it.
TEST(HumanContacts, CollisionsFromBehindCountDoubleAndWeakOnesNothing) {
    const int smallDynamic = 11;
    const ContactCase cases[] = {
        {"6 from behind", 6, true, 0, false, 12},       {"6 from the front", 6, false, 0, false, 0},
        {"12 from the front", 12, false, 0, false, 12}, {"a small prop", 12, false, smallDynamic, false, 0},
        {"while swimming", 12, false, 0, true, 0},
    };
    for (const ContactCase& c : cases) {
        HeroWorld hero;
        hero.Seconds(0.5f);
        engine::GameObject& other = engine::GameObject::Create("Other");
        other.SetLayer(c.layer);
        engine::Collision contact;
        contact.gameObject = &other;
        // Seen from the body: the other side closes in along the normal.
        const engine::Vector3 direction = c.behind ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 0, -1);
        // Velocity and contact normal share one direction, so the whole speed counts as closing
        // speed and none of it as sliding.
        contact.relativeVelocity = direction * c.speed;
        contact.contacts.push_back({hero.Position() + engine::Vector3(0, 1, 0), direction, 0});
        // Set right before the handler is called, so no frame can work it out anew from the hero's
        // place on dry ground.
        hero.body->IsSwimming = c.swimming;
        const float health = hero.body->Health.Current;
        hero.body->OnCollisionEnter(contact);
        EXPECT_NEAR(health - hero.body->Health.Current, c.damage, 1e-3) << c.name;
        // Damage and knock-down go together: a contact that hurts also turns the body into a
        // ragdoll, and one that does not leaves it standing.
        EXPECT_EQ(hero.body->GetCurrentRagdoll() != nullptr, c.damage > 0) << c.name;
    }
}

// Both runs shift the body by 25 m at once, over the limit of 22. In the first the grace has run
// out during the 2.1 s before; in the second, switching the object off and on starts it again and
// the same jump is forgiven.
TEST(HumanSpeedCheck, ASecondOfMoreThan22MetresKnocksTheBodyDownOnceItsGraceIsOver) {
    for (bool justEnabled : {false, true}) {
        HeroWorld hero;
        hero.Seconds(0.5f);
        // The body's speed check applies while a get-in or get-out animation runs on the ground;
        // its grace counts down in the checks that run.
        hero.controller->isGetinOutState = true;
        hero.Seconds(2.1f);
        if (justEnabled) {
            hero.body->GetGameObject().SetActive(false);
            hero.body->GetGameObject().SetActive(true);
        }
        hero.controller->rbody->SetPosition(hero.Position() + engine::Vector3(25, 0, 0));
        // A little over one second, so that the check that measures the second with the jump has
        // run.
        hero.Seconds(1.05f);
        EXPECT_EQ(hero.body->GetCurrentRagdoll() != nullptr, !justEnabled) << justEnabled;
    }
}

TEST(HumanFootsteps, TheCountdownFollowsTheStickAndASoftStickIsSilent) {
    HeroWorld hero;
    hero.Seconds(0.5f);
    hero.body->SetRemote(true);  // the steps are driven by hand below
    engine::AudioSource& source = *hero.body->AudioSource;
    hero.controller->forwardAmount = 0.1f;  // 2 x 0.1 = 0.2, quartered to 0.05: nothing plays
    hero.body->Footsteps();
    EXPECT_FALSE(source.IsPlaying());
    hero.controller->forwardAmount = 1;  // a = 2
    hero.body->Footsteps();
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip()->name, "Footstep1");
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
    // The first audible call has set the countdown. The second must not start the clip again but
    // only take 2 x 0.02 = 0.04 s off it.
    const float length = hero.body->timeToClipEnd;
    hero.body->Footsteps();
    EXPECT_NEAR(hero.body->timeToClipEnd, length - 2 * 0.02f, 1e-5);  // twice the game's pace
}

// The hero starts in the water with the pistol in hand. Nothing here chooses slot 7, so the change
// to the fists comes from the swimming itself.
TEST(HumanSwimming, ASwimmerPutsItsGunAwayForItsFists) {
    HeroWorld hero({55, -2, 0});
    combat::WeaponController& weapons = *hero.body->WeaponController();
    engine::GameObject& pistol = engine::GameObject::Create("Pistol");
    weapons.WeaponSet.Slots[2].WeaponInstance = &pistol.AddComponent<TestGun>();
    engine::GameObject& fists = engine::GameObject::Create("Fists");
    weapons.WeaponSet.Slots[7].WeaponInstance = &fists.AddComponent<TestGun>();
    weapons.ChooseSlot(2);
    hero.Seconds(0.5f);
    ASSERT_TRUE(hero.body->IsSwimming);
    EXPECT_EQ(weapons.CurrentWeapon(), fists.GetComponent<TestGun>());
    EXPECT_EQ(weapons.GetCurrentSlotIndex(), 7);
    EXPECT_FALSE(pistol.ActiveSelf());
}

TEST(HumanAttack, TheRecordFollowsTheWeaponInHand) {
    HeroWorld hero;
    combat::WeaponController& weapons = *hero.body->WeaponController();
    TestGun& gun = engine::GameObject::Create("Rifle").AddComponent<TestGun>();
    gun.RangedWeaponType = combat::RangedWeaponType::AssaultRifle;
    gun.AmmoCartridgeCapacity = 30;
    gun.ammoInCartridgeCount = 30;
    weapons.WeaponSet.Slots[3].WeaponInstance = &gun;
    weapons.ChooseSlot(3);
    hero.Seconds(1.5f);  // past the gun's first cooldown

    // The function returns a reference to the body's record, so each result is checked before the
    // next call can overwrite it.
    AttackState& idle = hero.body->UpdateAttackState(false);
    EXPECT_FALSE(idle.Aim);
    EXPECT_EQ(idle.RangedWeaponType, combat::RangedWeaponType::AssaultRifle);
    EXPECT_EQ(idle.RangedAttackState, combat::RangedAttackState::None);
    AttackState& fire = hero.body->UpdateAttackState(true);
    EXPECT_TRUE(fire.Aim);
    EXPECT_TRUE(fire.CanAttack);
    EXPECT_EQ(fire.RangedAttackState, combat::RangedAttackState::Shoot);

    gun.ammoInCartridgeCount = 0;  // empty: the reload starts and the gun waits for it
    gun.AmmoOutOfCartridgeCount = 10;
    AttackState& empty = hero.body->UpdateAttackState(true);
    EXPECT_EQ(empty.RangedAttackState, combat::RangedAttackState::Recharge);
    EXPECT_FALSE(empty.CanAttack);
    // By now the reload has ended. The reserve of 10 is below the capacity of 30, so the cartridge
    // holds 10 and the gun can shoot again.
    hero.Seconds(1.1f);
    EXPECT_EQ(gun.ammoInCartridgeCount, 10);
    EXPECT_EQ(hero.body->UpdateAttackState(true).RangedAttackState, combat::RangedAttackState::Shoot);
}

// Bare hands have nothing to run out of and count as supplied. A gun fails the check only when
// cartridge and reserve are both 0.
TEST(HumanAttack, AGunHasAmmunitionWhileItsCartridgeOrItsReserveHoldsSome) {
    struct Case {
        const char* name;
        bool gun;
        int cartridge, reserve;
        bool exists;
    };
    const Case cases[] = {
        {"bare hands", false, 0, 0, true},
        {"a loaded gun", true, 5, 0, true},
        {"an empty cartridge with a reserve", true, 0, 10, true},
        {"nothing left", true, 0, 0, false},
    };
    for (const Case& c : cases) {
        HeroWorld hero;
        if (c.gun) {
            combat::WeaponController& weapons = *hero.body->WeaponController();
            TestGun& gun = engine::GameObject::Create("Pistol").AddComponent<TestGun>();
            weapons.WeaponSet.Slots[2].WeaponInstance = &gun;
            weapons.ChooseSlot(2);
            // Both counts are set after the gun is chosen and checked without a frame in between,
            // so no reload can move rounds from one to the other.
            gun.ammoInCartridgeCount = c.cartridge;
            gun.AmmoOutOfCartridgeCount = c.reserve;
        }
        EXPECT_EQ(hero.body->CheckWeaponAmmoExist(), c.exists) << c.name;
    }
}

}  // namespace
}  // namespace game::player::testing
