/*
 * Drives the animation controller of a fighting body with hand-made Inputs and reads back what it
 * leaves on the rigid body, the capsule and the animator. Body wires the components, runs one
 * world step and calls Init, so a test starts with a driver that is ready for Move. Results are
 * read right after a Move with no world step in between, so what changed comes from that call. The
 * last test is the exception: it calls DeInit and then steps the world to see the animator carry
 * the body on its own.
 */
#include "city/combat_ai/smart_humanoid_animation_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "city/npc/humanoid_npc.h"
#include "content/content.h"
#include "content/prefabs/smart_npc_prefabs.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "player/world/target_manager.h"

namespace game::city {
namespace {

using combat::MeleeAttackState;
using combat::RangedAttackState;
using Input = SmartHumanoidAnimationController::Input;

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    return options;
}

// A fighting body on a floor: rigid body, capsule, the fighting animator and the driver.
struct Body {
    // Declared first because members are built in this order and the static Create calls below
    // take no world, so one has to exist by then.
    engine::World world{Options()};
    engine::GameObject& floor = engine::GameObject::Create("Floor");
    engine::GameObject& object = engine::GameObject::Create("Body");
    engine::Rigidbody* rbody = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::Animator* animator = nullptr;
    HumanoidNPC* npc = nullptr;
    SmartHumanoidAnimationController* driver = nullptr;

    Body() {
        content::RegisterSmartNpcPrefabs(world);
        auto& box = floor.AddComponent<engine::BoxCollider>();
        box.SetSize({20, 1, 20});
        // The box is 1 high, so a centre at -0.5 puts its top face at y = 0, the height the tests
        // treat as ground.
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        rbody = &object.AddComponent<engine::Rigidbody>();
        capsule = &object.AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 0.9f, 0});
        animator = &object.AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Load(content::kSmartNpcAnimator));
        animator->applyRootMotion = true;
        driver = &object.AddComponent<SmartHumanoidAnimationController>();
        // The links are filled in the setup callback, ahead of the world step and the Init below,
        // which receives this NPC.
        npc = &object.AddComponentWith<HumanoidNPC>([&](HumanoidNPC& n) {
            n.NPCRigidbody.Reset(rbody);
            n.NPCAnimator.Reset(animator);
            n.RootModel.Reset(&object.GetTransform());
        });
        world.Step();
        driver->Init(*npc);
    }

    void Move(const Input& input) { driver->Move(input); }
    // Takes the look point as an offset from where the body is now, so it stays valid after a test
    // has moved the body. All other Input fields keep their defaults.
    Input Standing(engine::Vector3 look = {0, 0, 10}) const {
        Input input;
        input.LookPos = object.GetTransform().Position() + look;
        return input;
    }
};

// The threshold lies somewhere from 100 up to 150 degrees: 100 gives no turn, while 150 gives 150
// * 2 * 0.001 = 0.3. A look to the other side gives the same amount with the opposite sign.
TEST(SmartHumanoidAnimationController, AStandingBodyTurnsToItsLookPointOnlyBeyondTheThreshold) {
    struct Case {
        float lookYaw;
        float turn;
    };
    for (const Case c : {Case{90, 0}, Case{100, 0}, Case{150, 150 * 2 * 0.001f}, Case{-150, -150 * 2 * 0.001f}}) {
        Body b;
        // Degrees to radians. Yaw is counted from +z towards +x, so 90 puts the look point at
        // about (10, 0, 0).
        const float rad = c.lookYaw / 57.29578f;
        b.Move(b.Standing({10 * std::sin(rad), 0, 10 * std::cos(rad)}));
        EXPECT_NEAR(b.driver->TurnAmount(), c.turn, 1e-4f) << c.lookYaw;
    }
}

TEST(SmartHumanoidAnimationController, TheGroundCheckKeepsTheFlagWhileRisingAndSkipsTriggers) {
    {
        Body b;
        b.Move(b.Standing());
        ASSERT_TRUE(b.driver->OnGround());
        EXPECT_FALSE(b.rbody->UseGravity());
        // Thrown upwards: the flag stays as it was.
        b.object.GetTransform().SetPosition({0, 3, 0});
        b.rbody->SetVelocity({0, 2.5f, 0});
        b.Move(b.Standing());
        EXPECT_TRUE(b.driver->OnGround());
        // Just under 2.5 the check runs again. It finds no floor from a height of 3, clears the
        // flag and gives gravity back, which had been off while the body was grounded.
        b.rbody->SetVelocity({0, 2.4f, 0});
        b.Move(b.Standing());
        EXPECT_FALSE(b.driver->OnGround());
        EXPECT_TRUE(b.rbody->UseGravity());
    }
    {
        Body b;
        // The floor keeps its place and size, so only its being a trigger can explain the lost
        // ground.
        b.floor.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        b.Move(b.Standing());
        EXPECT_FALSE(b.driver->OnGround());
    }
}

// A landing is a change from air to ground, so the first Move has to clear the flag at height 3.
// The second Move raises the callback and the third, already grounded, must add nothing.
TEST(SmartHumanoidAnimationController, ALandingIsRaisedOnceWithTheVerticalSpeed) {
    Body b;
    std::vector<float> landings;
    // The vector is declared before the subscription and so outlives it, which matters because the
    // callback writes into it by reference.
    const engine::Subscription joined =
        b.driver->OnFallImpactCallback.Join([&](float speed) { landings.push_back(speed); });
    b.object.GetTransform().SetPosition({0, 3, 0});
    b.rbody->SetVelocity({0, -1, 0});
    b.Move(b.Standing());
    ASSERT_FALSE(b.driver->OnGround());
    b.object.GetTransform().SetPosition({0, 0, 0});
    // The sideways 1 must not count: the report is 6, the downward speed without its sign, and not
    // the full length of about 6.08.
    b.rbody->SetVelocity({1, -6, 0});
    b.Move(b.Standing());
    ASSERT_TRUE(b.driver->OnGround());
    b.Move(b.Standing());
    EXPECT_EQ(landings, std::vector<float>{6});
}

TEST(SmartHumanoidAnimationController, AWallCloseAheadStopsThePullOntoTheGround) {
    for (const bool wall : {false, true}) {
        Body b;
        if (wall) {
            engine::GameObject& w = engine::GameObject::Create("Wall");
            // The wall is 0.2 thick and centred at z = 0.3, so its near face stands 0.2 ahead of
            // the body's origin.
            w.AddComponent<engine::BoxCollider>().SetSize({4, 4, 0.2f});
            w.GetTransform().SetPosition({0, 0, 0.3f});
        }
        b.object.GetTransform().SetPosition({0, 0.2f, 0});
        // The pull is measured on the rigid body's position, so that has to start at 0.2 as well
        // as the transform. At this height the body still counts as grounded.
        b.rbody->SetPosition({0, 0.2f, 0});
        b.Move(b.Standing());
        ASSERT_TRUE(b.driver->OnGround());
        const float pulled = 0.2f - b.rbody->Position().y;
        if (wall) {
            EXPECT_FLOAT_EQ(pulled, 0) << "with a wall";
        } else {
            EXPECT_NEAR(pulled, 1.0f / 60, 1e-4f);
        }
    }
}

// Idle raises the shoot flag just as Shoot does, Recharge raises only its own flag, and
// ShootInFriendly raises neither.
TEST(SmartHumanoidAnimationController, TheAttackRecordBecomesTheAnimatorsWeaponParameters) {
    struct Case {
        RangedAttackState ranged;
        bool shoot;
        bool recharge;
    };
    for (const Case c :
         {Case{RangedAttackState::Idle, true, false}, Case{RangedAttackState::Shoot, true, false},
          Case{RangedAttackState::Recharge, false, true}, Case{RangedAttackState::ShootInFriendly, false, false}}) {
        Body b;
        player::AttackState attack;
        attack.Aim = true;
        attack.RangedAttackState = c.ranged;
        attack.RangedWeaponType = combat::RangedWeaponType::Pistol;
        Input input = b.Standing();
        // Input holds only a pointer, so the record has to live until Move returns.
        input.AttackState = &attack;
        b.Move(input);
        EXPECT_TRUE(b.animator->GetBool("Strafe"));
        EXPECT_FALSE(b.animator->GetBool("DoMelee"));
        EXPECT_EQ(b.animator->GetInteger("RangedWeaponType"), 0);
        EXPECT_EQ(b.animator->GetBool("RangedWeaponShoot"), c.shoot) << static_cast<int>(c.ranged);
        EXPECT_EQ(b.animator->GetBool("RangedWeaponRecharge"), c.recharge) << static_cast<int>(c.ranged);
    }
    // A fresh body for the melee half, so no ranged parameter from the loop is left on its
    // animator.
    Body b;
    player::AttackState attack;
    attack.MeleeAttackState = MeleeAttackState::StabRight1;
    attack.MeleeWeaponType = combat::MeleeWeaponType::Knife;
    Input input = b.Standing();
    input.AttackState = &attack;
    b.Move(input);
    EXPECT_TRUE(b.animator->GetBool("DoMelee"));
    EXPECT_EQ(b.animator->GetInteger("Melee"), 20);
    EXPECT_EQ(b.animator->GetInteger("MeleeWeaponType"), 1);
}

// With the way clear the robot's punch becomes DoSmash and Melee is left alone. With a player
// ahead DoSmash stays false and the punch is written to Melee as usual.
TEST(SmartHumanoidAnimationController, ARobotSmashesUnlessAPlayerOrRobotStandsAhead) {
    for (const bool blocked : {false, true}) {
        Body b;
        auto& targets = engine::GameObject::Create("Targets").AddComponent<player::TargetManager>();
        targets.ShootingLayerMask = 1;
        b.object.SetTag("Robot");
        b.driver->SmashPrefab = engine::Prefab{"Smash"};
        if (blocked) {
            engine::GameObject& hero = engine::GameObject::Create("Hero");
            hero.SetTag("Player");
            hero.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
            // The hero's box spans 2.5 to 3.5 both in height and in distance ahead, so the check
            // has to reach well above the floor.
            hero.GetTransform().SetPosition({0, 3, 3});
        }
        player::AttackState attack;
        attack.MeleeAttackState = MeleeAttackState::PunchLeft1;
        Input input = b.Standing();
        input.AttackState = &attack;
        // A marker put in beforehand: -2 afterwards means Melee was not written, while 0 means the
        // ordinary punch was.
        b.animator->SetInteger("Melee", -2);
        b.Move(input);
        EXPECT_TRUE(b.animator->GetBool("DoMelee"));
        EXPECT_EQ(b.animator->GetBool("DoSmash"), !blocked);
        EXPECT_EQ(b.animator->GetInteger("Melee"), blocked ? 0 : -2);
    }
}

TEST(SmartHumanoidAnimationController, AfterDeInitTheBodyIsGivenBackAndTheAnimatorMovesItAgain) {
    Body b;
    Input input = b.Standing();
    b.Move(input);
    b.driver->DeInit();
    EXPECT_TRUE(b.rbody->UseGravity());
    EXPECT_TRUE(b.animator->applyRootMotion);
    // Compared with a default material, so friction changed while the driver ran must be back at
    // its starting value.
    EXPECT_FLOAT_EQ(b.capsule->Material().dynamicFriction, engine::PhysicMaterial{}.dynamicFriction);
    const engine::Vector3 before = b.rbody->Velocity();
    // A forward command is given on purpose: after DeInit, Move must ignore it and leave the
    // velocity as it was.
    input.CamMove = {0, 0, 1};
    b.Move(input);
    EXPECT_EQ(b.rbody->Velocity(), before);
    // Not fighting, the body walks on its animator's own root motion, as a quiet walker does.
    b.animator->SetBool("IsMoving", true);
    b.animator->SetFloat("Forward", 1);
    const float start = b.object.GetTransform().Position().z;
    // No Move is called during these steps, so the distance covered comes from the animator alone.
    b.world.Step(30);
    EXPECT_GT(b.object.GetTransform().Position().z, start + 0.5f);
}

}  // namespace
}  // namespace game::city
