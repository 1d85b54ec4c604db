/*
 * Drives the animation controller with hand-made attack records and vehicle calls, then reads the
 * outcome back from the animator's parameters, the crosshair flag and the body's enabled state.
 * The attack tests go through Step, which reuses the controller's last input and swaps in the
 * test's own record. Two further tests cover the shooting state's playback speed and the tweener,
 * the latter in a bare world without a hero.
 */
#include <gtest/gtest.h>

#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/animation/animator.h"
#include "engine/math/mathf.h"
#include "player/body/attack_state.h"
#include "player/movement/shooting_assistant.h"
#include "player/movement/tweener.h"
#include "player/world/target_manager.h"
#include "tests/player/hero_world.h"

namespace game::player::testing {
namespace {

// One step of the controller with the attack record.
void Step(HeroWorld& hero, AttackState& record) {
    // Works on a copy of the input, so movement and look values stay as the controller last had
    // them. The record is passed by pointer, which lets a test change it between steps.
    AnimationController::Input input = hero.controller->input;
    input.AttackState = &record;
    hero.controller->Move(input);
}

TEST(AttackHooks, AMeleeAttackPlaysAMeleeOrASmashAndHidesTheCrosshairUntilItEnds) {
    struct Case {
        const char* name;
        bool smashTemplate;
        bool doMelee, doSmash;
    };
    for (const Case c : {Case{"melee", false, true, false}, Case{"smash", true, false, true}}) {
        HeroWorld hero;
        TargetManager& targets = engine::GameObject::Create("Targets").AddComponent<TargetManager>();
        // Both cases send the same PunchRight1 state. The presence of a smash prefab is what turns
        // the attack into a smash instead of a melee.
        if (c.smashTemplate) hero.controller->SmashPrefab = engine::Prefab{"Explosion"};
        engine::Animator& animator = *hero.controller->MainAnimator;
        AttackState record;
        record.MeleeAttackState = combat::MeleeAttackState::PunchRight1;
        Step(hero, record);
        EXPECT_EQ(animator.GetBool("DoMelee"), c.doMelee) << c.name;
        EXPECT_EQ(animator.GetBool("DoSmash"), c.doSmash) << c.name;
        EXPECT_TRUE(targets.HideCrosshair) << c.name;
        if (c.doMelee) {
            // PunchRight1 reaches the animator as the number 3. It is checked for the melee case
            // alone, since a smash sets no DoMelee.
            EXPECT_EQ(animator.GetInteger("Melee"), 3);
        }
        record.MeleeAttackState = combat::MeleeAttackState::None;
        Step(hero, record);
        EXPECT_FALSE(animator.GetBool("DoMelee")) << c.name;
        // The first quiet step clears a pending melee; the crosshair comes back on the next.
        EXPECT_EQ(targets.HideCrosshair, c.doMelee) << c.name;
        // For the smash the crosshair was already back one step earlier; after this second quiet
        // step both cases must agree.
        Step(hero, record);
        EXPECT_FALSE(targets.HideCrosshair) << c.name;
    }
}

TEST(AttackHooks, RangedStatesDriveShootAndRecharge) {
    HeroWorld hero;
    engine::Animator& animator = *hero.controller->MainAnimator;
    AttackState record;
    record.RangedWeaponType = combat::RangedWeaponType::Pistol;
    struct Case {
        combat::RangedAttackState state;
        bool shoot, recharge;
    };
    const Case cases[] = {{combat::RangedAttackState::Shoot, true, false},
                          {combat::RangedAttackState::Idle, true, false},  // shooting stays while on cooldown
                          {combat::RangedAttackState::Recharge, false, true},
                          {combat::RangedAttackState::ShootInFriendly, false, false}};
    // The rows share one hero and one record, so their order matters: Idle directly follows Shoot
    // and must find the shooting flag still on, and Recharge must then switch it off.
    for (const Case& c : cases) {
        record.RangedAttackState = c.state;
        Step(hero, record);
        EXPECT_EQ(animator.GetBool("RangedWeaponShoot"), c.shoot) << static_cast<int>(c.state);
        EXPECT_EQ(animator.GetBool("RangedWeaponRecharge"), c.recharge) << static_cast<int>(c.state);
        EXPECT_EQ(animator.GetInteger("RangedWeaponType"), 0);
    }
}

TEST(VehicleHooks, GettingOutWithAJumpInTheAirLeavesTheGroundAndControlComesBack) {
    HeroWorld hero;
    engine::Animator& animator = *hero.controller->MainAnimator;
    hero.controller->GetInOutVehicle(vehicles::VehicleType::Car, false, false, true, true, true);
    EXPECT_FALSE(animator.GetBool("OnGround"));
    EXPECT_TRUE(hero.controller->IsGettingInOrOut());
    // The test itself does not call ExitAnimEnd here; three seconds of stepping must be enough to
    // give control back.
    hero.Seconds(3);
    EXPECT_FALSE(hero.controller->IsGettingInOrOut());
    EXPECT_TRUE(hero.body->Enabled());
    // A second start while one runs changes nothing; an end without one changes nothing.
    hero.controller->ExitAnimStart();
    EXPECT_FALSE(hero.body->Enabled());
    // Enabled by hand while the exit is still running, so that a repeated start which disabled the
    // body again would show in the next check.
    hero.body->SetEnabled(true);
    hero.controller->ExitAnimStart();
    EXPECT_TRUE(hero.body->Enabled());
    hero.controller->ExitAnimEnd();
    EXPECT_FALSE(hero.controller->IsGettingInOrOut());
    // The second end has no start to match and must leave the state as it was.
    hero.controller->ExitAnimEnd();
    EXPECT_FALSE(hero.controller->IsGettingInOrOut());
}

TEST(ShootingAssistant, TheShootingStatePlaysAtTheWeaponsPace) {
    HeroWorld hero;
    combat::WeaponController& weapons = *hero.body->WeaponController();
    weapons.ChooseSlot(7);
    weapons.CurrentWeapon()->AttackDelay = 0.5f;
    engine::Animator& animator = *hero.controller->MainAnimator;
    ShootingAssistant assistant;
    // Called directly instead of through a state change, so the speed depends on nothing but the
    // chosen weapon.
    assistant.OnStateEnter(animator, animator.GetCurrentAnimatorStateInfo(1), 1);
    // The speed is the inverse of the attack delay: 1 / 0.5 = 2.
    EXPECT_FLOAT_EQ(animator.GetFloat("ShootSpeed"), 2);
    EXPECT_EQ(assistant.weaponController.Get(), &weapons);
}

TEST(Tweener, ATweenLandsOnItsTargetCallsBackOnceAndAGoneTransformIsDropped) {
    engine::World world;
    Tweener& tweener = engine::GameObject::Create("Tweener").AddComponent<Tweener>();
    engine::GameObject& moved = engine::GameObject::Create("Moved");
    engine::GameObject& gone = engine::GameObject::Create("Gone");
    int calls = 0, goneCalls = 0;
    tweener.MoveTo(moved.GetTransform(), {2, 0, 0}, 0.1f, [&] { ++calls; });
    tweener.MoveTo(gone.GetTransform(), {2, 0, 0}, 0.1f, [&] { ++goneCalls; });
    tweener.RotateTo(moved.GetTransform(), engine::Euler(0, 90, 0), 0.1f);
    // Destroyed after its tween was queued but before the first step, so the tweener meets a dead
    // transform on its first update. It must drop that tween without calling back.
    engine::DestroyImmediate(&gone);
    world.Step(60);
    EXPECT_EQ(moved.GetTransform().Position(), engine::Vector3(2, 0, 0));
    EXPECT_NEAR(moved.GetTransform().EulerAngles().y, 90, 1e-3);
    // The world steps well past the 0.1 duration, so a callback repeated on later frames would
    // raise the count above one.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(tweener.ActiveCount(), 0u);
    EXPECT_EQ(Tweener::Instance(), &tweener);
}

}  // namespace
}  // namespace game::player::testing
