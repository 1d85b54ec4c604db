/*
 * Covers the hero's movement from the stick down to the rigidbody: running, steps, walls,
 * sprinting, crouching, jumping, landing and falling. The Locomotion tests press buttons on a
 * HeroWorld and let the body feed the controller. The later tests mostly use Driven, which marks
 * the body remote so that the test can call Move with records of its own and look at a single
 * step. The last ones check the remote setting and the order of physics, update and animation
 * within a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "combat/weapons/weapon_controller.h"
#include "engine/animation/animator.h"
#include "engine/math/mathf.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "player/body/attack_state.h"
#include "tests/player/doubles.h"
#include "tests/player/hero_world.h"

namespace game::player::testing {
namespace {

engine::Animator& AnimatorOf(HeroWorld& hero) {
    return *hero.controller->MainAnimator;
}

// Records, after the body's own step, what the body saw in each physics step.
class StepRecorder : public engine::Behaviour {
public:
    struct Step {
        int64_t frame;
        engine::Vector2 move;
        bool onGround;
        float vy;
    };
    using Behaviour::Behaviour;

    std::vector<Step> steps;
    // Must be set before the first physics step, because FixedUpdate follows it without a check.
    Player* body = nullptr;

protected:
    void FixedUpdate() override {
        const auto* controller = body->animController.Get();
        steps.push_back({engine::Time::FrameCount(), body->inputs.moveInput, controller->AnimOnGround,
                         controller->rbody->Velocity().y});
    }
};

TEST(Locomotion, TheHeroRunsOnRootMotionAndTurnsTowardsTheStick) {
    HeroWorld hero;
    hero.Stick(0, 1);
    hero.Seconds(1);
    const engine::Vector3 run = hero.controller->rbody->Velocity();
    EXPECT_NEAR(run.z, 4, 0.05);  // the run state's pace at Forward 1
    EXPECT_NEAR(AnimatorOf(hero).GetFloat("Forward"), 1, 0.01);
    EXPECT_TRUE(AnimatorOf(hero).GetBool("IsMoving"));
    EXPECT_TRUE(AnimatorOf(hero).GetBool("OnGround"));
    EXPECT_EQ(AnimatorOf(hero).GetCurrentAnimatorStateInfo(0).name, "Grounded");

    // The longer run leaves time for the turn to finish before heading and speed are measured.
    hero.Stick(1, 0);  // right: the body turns to the east and runs there
    hero.Seconds(1.5f);
    EXPECT_NEAR(hero.body->GetTransform().EulerAngles().y, 90, 1);
    EXPECT_NEAR(hero.controller->rbody->Velocity().x, 4, 0.1);

    hero.Stick(0, 0);
    hero.Seconds(0.5f);
    EXPECT_NEAR(engine::Magnitude(hero.controller->rbody->Velocity()), 0, 0.01);
    EXPECT_FALSE(AnimatorOf(hero).GetBool("IsMoving"));
}

TEST(Locomotion, StepsAreClimbedAndLedgesFallenFrom) {
    HeroWorld hero({-25, 0, 8});
    hero.Stick(0, 1);
    float highest = 0;
    // Samples the height over two seconds (40 times 0.05), since the hero is back at ground level
    // by the end and the final position alone would not show the climb.
    for (int i = 0; i < 40; ++i) {
        hero.Seconds(0.05f);
        highest = std::max(highest, hero.Position().y);
    }
    EXPECT_NEAR(highest, 0.45f, 0.02f);  // up on the third step, then off the back of the steps
    EXPECT_NEAR(hero.Position().y, 0, 0.01f);
    EXPECT_TRUE(hero.controller->AnimOnGround);
}

TEST(Locomotion, AWallStopsTheRun) {
    HeroWorld hero({0, 0, -5});
    hero.Stick(0, -1);
    hero.Seconds(3);
    // The wall's face stands at z = -10; the capsule's radius keeps the body off it.
    EXPECT_NEAR(hero.Position().z, -9.65f, 0.05f);
    EXPECT_NEAR(hero.Position().y, 0, 0.01f);
}

TEST(Locomotion, SprintScalesTheStickAndForcesItForward) {
    HeroWorld hero;
    hero.Stick(0, 1);
    hero.Press("Sprint");
    hero.Seconds(1);
    // A full stick of 1 becomes 0.8 under sprint, so without a multiplier the sprint is slower
    // than the run: 4 * 0.8 = 3.2.
    EXPECT_NEAR(hero.controller->GetForwardAmount(), 0.8f, 1e-4);
    EXPECT_TRUE(hero.body->IsSprinting());
    EXPECT_TRUE(AnimatorOf(hero).GetBool("Sprint"));
    EXPECT_NEAR(hero.controller->rbody->Velocity().z, 4 * 0.8f, 0.05);
    // The speed gain comes from the multiplier the sprint button sets.
    hero.controller->SetMoveSpeedMultiplierValue(3);
    hero.Seconds(0.5f);
    // The multiplier applies on top of the reduced stick: 3.2 * 3 = 9.6.
    EXPECT_NEAR(hero.controller->rbody->Velocity().z, 4 * 0.8f * 3, 0.1);
}

TEST(Locomotion, CrouchingShrinksTheCapsuleAndSlowsThePace) {
    HeroWorld hero;
    hero.Press("Crouch");
    hero.Stick(0, 1);
    hero.Seconds(1);
    EXPECT_EQ(hero.controller->CurAnimState(), AnimState::Crouch);
    EXPECT_TRUE(AnimatorOf(hero).GetBool("Crouch"));
    // The height shrinks from 1.8 to 1.08 and the centre drops to 0.54, half of that, which keeps
    // the capsule's bottom at the feet.
    EXPECT_NEAR(hero.controller->capsule->Height(), 1.8f * 0.6f, 0.01);
    EXPECT_NEAR(hero.controller->capsule->Center().y, 1.8f * 0.6f / 2, 0.01);
    // Half the running pace of 4 for the same full stick.
    EXPECT_NEAR(hero.controller->rbody->Velocity().z, 2, 0.05);
    hero.Release("Crouch");
    hero.Seconds(1);
    EXPECT_EQ(hero.controller->CurAnimState(), AnimState::Move);
    EXPECT_NEAR(hero.controller->capsule->Height(), 1.8f, 0.01);
}

TEST(Locomotion, AJumpRisesWithoutLandingInItsFirstHalfAndLandsOnce) {
    HeroWorld hero;
    int landings = 0;
    engine::Vector3 reported{0};
    const engine::Subscription landing = hero.controller->OnFallImpactCallback.Join([&](engine::Vector3 v) {
        ++landings;
        reported = v;
    });
    auto& recorder = engine::GameObject::Create("Recorder").AddComponent<StepRecorder>();
    // Set before any step runs, as the recorder needs the body from its first FixedUpdate on.
    recorder.body = hero.body;
    hero.Seconds(0.5f);
    // Read after the hero has settled. The check after the jump expects exactly one StaminaPerJump
    // to be missing, so it also demands that no stamina returns in that tenth of a second.
    const float staminaBefore = hero.body->stats.stamina.Current;
    hero.Press("Jump");
    hero.Seconds(0.1f);
    hero.Release("Jump");
    EXPECT_EQ(hero.controller->CurAnimState(), AnimState::Jump);
    EXPECT_FLOAT_EQ(hero.body->stats.stamina.Current, staminaBefore - hero.body->StaminaPerJump);
    hero.Seconds(2);
    for (const StepRecorder::Step& step : recorder.steps) {
        // While the body still rises at half the jump power or more, the ground is close below.
        // Reporting ground there would end the jump just after it began.
        if (step.vy >= hero.controller->jumpPower * 0.5f) {
            EXPECT_FALSE(step.onGround) << "frame " << step.frame;
        }
    }
    // One jump gives one callback, and the velocity it reports points downward, as before the
    // impact.
    EXPECT_EQ(landings, 1);
    EXPECT_LT(reported.y, -4.5f);  // sampled at most 5 steps before touching down
    EXPECT_GT(reported.y, -6.5f);
    EXPECT_TRUE(hero.controller->AnimOnGround);
    EXPECT_EQ(hero.controller->CurAnimState(), AnimState::Move);
}

TEST(Locomotion, ALandingInSuperFlightRaisesNoLandingCallback) {
    // The pass without flight is the control: it proves that lifting and setting down does raise
    // the callback, so the zero in the flying pass means something.
    for (bool flying : {false, true}) {
        HeroWorld hero;
        int landings = 0;
        const engine::Subscription landing =
            hero.controller->OnFallImpactCallback.Join([&](engine::Vector3) { ++landings; });
        hero.Seconds(0.2f);
        hero.controller->IsSuperFlying = flying;
        // Lifted off the ground and set down again.
        hero.controller->rbody->SetPosition({0, 2, 0});
        // Gives the ground sensor time to notice the change; without this gap the body would never
        // count as airborne and there would be no landing to report.
        hero.Seconds(0.1f);
        EXPECT_FALSE(hero.controller->AnimOnGround) << flying;
        hero.controller->rbody->SetPosition({0, 0, 0});
        hero.controller->rbody->SetVelocity({0, 0, 0});
        hero.Seconds(0.1f);
        EXPECT_TRUE(hero.controller->AnimOnGround) << flying;
        // Flight ends only after the touchdown, and the extra wait shows that leaving flight on
        // the ground does not raise a late callback.
        hero.controller->IsSuperFlying = false;
        hero.Seconds(0.1f);
        EXPECT_EQ(landings, flying ? 0 : 1) << flying;
    }
}

// A named change to the world or hero and whether a jump should still work after it. The setup is
// a plain function pointer, so its lambdas cannot capture and reach the hero through the parameter
// alone.
struct JumpCase {
    const char* name;
    void (*setUp)(HeroWorld&);
    bool jumps;
};

TEST(Locomotion, AJumpIsRefusedInCrouchUnderACeilingRightAfterFlightAndOutsideGrounded) {
    const JumpCase cases[] = {
        {"standing", [](HeroWorld&) {}, true},
        {"crouching", [](HeroWorld& h) { h.Press("Crouch"); }, false},
        // The headroom ray runs 0.7 up from 0.2 below the capsule's top corner.
        {"ceiling at 2.2",
         [](HeroWorld&) {
             // The box is centred at 2.25 and 0.1 thick, which puts its underside at 2.2. The ray
             // ends at 1.8 - 0.2 + 0.7 = 2.3, so this ceiling is hit.
             HeroWorld::Box("Ceiling", {0, 2.25f, 0}, {4, 0.1f, 4}, 10);
         },
         false},
        {"ceiling at 2.4",
         [](HeroWorld&) {
             // Here the underside is at 2.4, just above the ray's end at 2.3, so the jump is
             // allowed.
             HeroWorld::Box("Ceiling", {0, 2.45f, 0}, {4, 0.1f, 4}, 10);
         },
         true},
        {"just off the ground", [](HeroWorld& h) { h.controller->lastAirTime = engine::Time::ScaledTime() + 0.1f; },
         false},
        {"in another state", [](HeroWorld& h) { AnimatorOf(h).Play("Fail"); }, false},
    };
    for (const JumpCase& c : cases) {
        HeroWorld hero;
        hero.Seconds(0.5f);
        // Applied after the hero has settled on the ground, so each refusal comes from the setup
        // and not from the start of the world.
        c.setUp(hero);
        // Lets a crouch or state change take hold before the jump. It is shorter than the 0.1 by
        // which one case moves lastAirTime ahead, so that time still lies in the future when the
        // button goes down.
        hero.Seconds(0.05f);
        hero.Press("Jump");
        hero.Seconds(0.1f);
        EXPECT_EQ(hero.controller->CurAnimState() == AnimState::Jump, c.jumps) << c.name;
        // Checks the height as well as the state, so a jump state without lift-off, or a lift-off
        // without the state, fails too.
        EXPECT_EQ(hero.Position().y > 0.2f, c.jumps) << c.name;
    }
}

TEST(Locomotion, LowHeadroomCrouchesOnlyUnderACeilingBelowStandingHeight) {
    struct Case {
        const char* name;
        float ceiling;  // underside above the feet; 0 for open sky
        bool crouches;
    };
    for (const Case c :
         {Case{"open sky", 0, false}, Case{"ceiling at 1.5", 1.5f, true}, Case{"ceiling at 2.5", 2.5f, false}}) {
        HeroWorld hero;
        // The box is 0.1 thick, so raising its centre by 0.05 puts the underside at the height
        // given in the case.
        if (c.ceiling > 0) HeroWorld::Box("Ceiling", {0, c.ceiling + 0.05f, 0}, {4, 0.1f, 4}, 10);
        hero.Seconds(0.2f);
        // Called by name, the way a clip's event calls it; the body's own colliders are no ceiling.
        EXPECT_TRUE(hero.controller->CallMethod("PreventStandingInLowHeadroom")) << c.name;
        // Standing height is 1.8: a ceiling at 1.5 forces the crouch, one at 2.5 does not.
        EXPECT_EQ(hero.controller->CurAnimState() == AnimState::Crouch, c.crouches) << c.name;
    }
}

TEST(Locomotion, GroundAheadKeepsTheBodyFromBeingPulledDown) {
    for (bool stepAhead : {false, true}) {
        // Hovering 0.1 m above the ground, with the first step 0.4 m ahead or open ground.
        HeroWorld hero(stepAhead ? engine::Vector3{-25, 0.1f, 10} : engine::Vector3{0, 0.1f, 10});
        hero.Seconds(0.5f);
        if (stepAhead) {
            // With the step ahead the body must hold its starting height of 0.1 within 0.005.
            EXPECT_NEAR(hero.Position().y, 0.1f, 0.005f);
        } else {
            // Over open ground the same half second must bring it down by at least 0.03, which
            // shows that the pull exists when nothing is ahead.
            EXPECT_LT(hero.Position().y, 0.07f);
        }
    }
}

TEST(Locomotion, FallingIsLimitedAndLandingHurtsOnlyAboveTenMetresASecond) {
    HeroWorld hero({0, 500, 0});
    // Starts far beyond the limit, so the check shows an existing speed being cut back and not
    // just acceleration being stopped.
    hero.controller->rbody->SetVelocity({0, -200, 0});
    hero.Seconds(0.1f);
    EXPECT_NEAR(hero.controller->rbody->Velocity().y, -hero.controller->MaxFallSpeed, 0.5);

    HeroWorld drop({0, 10, 0});  // lands at about 14 m/s
    const float health = drop.body->Health.Current;
    // A fall of 10 takes about 1.43 s and ends at sqrt(2 * 9.81 * 10), about 14, so 1.6 s covers
    // the landing.
    drop.Seconds(1.6f);
    EXPECT_LT(drop.body->Health.Current, health);
    EXPECT_EQ(drop.body->LastDamageType, DamageType::Collision);
    EXPECT_FALSE(drop.body->GetGameObject().ActiveSelf());  // knocked down

    HeroWorld hop({0, 4, 0});  // about 8.9 m/s
    hop.Seconds(1.6f);
    // Compared with the other hero's health before its fall, which works because both start with
    // the same amount.
    EXPECT_FLOAT_EQ(hop.body->Health.Current, health);
    EXPECT_TRUE(hop.body->GetGameObject().ActiveSelf());
}

// ---- The controller driven by records of its own ----

struct Driven : HeroWorld {
    AttackState attack;

    Driven() {
        body->SetRemote(true);  // the body no longer hands in its own records
    }
    // Returns a fresh record looking 100 ahead along z, with the remaining fields at their
    // defaults, so a test sets just what it is about.
    AnimationController::Input Record() {
        AnimationController::Input in;
        in.lookPos = Position() + engine::Vector3(0, 0, 100);
        // The record points at the member instead of copying it, so later changes to attack also
        // reach records built earlier.
        in.AttackState = &attack;
        return in;
    }
};

// One transition: the state forced on the controller, the inputs of a single step, and the state
// expected after it. The five flags are given by position in the table, so their order here must
// match the rows.
struct StateCase {
    const char* name;
    AnimState from;
    bool die, reset, crouch, aim, superFlying;
    AnimState to;
};

TEST(AnimationStates, SelectionByInputAndState) {
    const StateCase cases[] = {
        {"die while moving", AnimState::Move, true, false, false, false, false, AnimState::Death},
        {"die while aiming", AnimState::MoveAim, true, false, false, true, false, AnimState::Death},
        {"die in flight", AnimState::Fly, true, false, false, false, true, AnimState::Death},
        {"die in a jump", AnimState::Jump, true, false, false, false, false, AnimState::Move},  // the landing ends it
        {"die while vaulting", AnimState::Obstacle, true, false, false, false, false, AnimState::Obstacle},
        {"die at a wall", AnimState::WallClimb, true, false, false, false, false, AnimState::WallClimb},
        {"dead stays dead", AnimState::Death, false, false, false, false, false, AnimState::Death},
        {"reset leaves death", AnimState::Death, false, true, false, false, false, AnimState::Move},
        {"crouch on the ground", AnimState::Move, false, false, true, false, false, AnimState::Crouch},
        {"crouch ignored in flight", AnimState::Fly, false, false, true, false, true, AnimState::Fly},
        {"aim on the ground", AnimState::Crouch, false, false, false, true, false, AnimState::MoveAim},
        {"aim in flight", AnimState::Fly, false, false, false, true, true, AnimState::FlyAim},
        {"aim released", AnimState::MoveAim, false, false, false, false, false, AnimState::Move},
        {"a jump as flight starts", AnimState::Jump, false, false, false, false, true, AnimState::Fly},
        {"vehicle state is kept", AnimState::GetInOutVehicle, false, false, false, false, false,
         AnimState::GetInOutVehicle},
    };
    for (const StateCase& c : cases) {
        // A new hero for each row keeps triggers and states of one case out of the next.
        Driven hero;
        // Written straight into the controller, which skips the play needed to reach states such
        // as Obstacle or WallClimb.
        hero.controller->animState = c.from;
        hero.controller->IsSuperFlying = c.superFlying;
        hero.attack.Aim = c.aim;
        AnimationController::Input in = hero.Record();
        in.die = c.die;
        in.reset = c.reset;
        in.crouch = c.crouch;
        // Called once, with no world step around it, so the result is that of one selection and
        // not of several in a row.
        hero.controller->Move(in);
        EXPECT_EQ(hero.controller->CurAnimState(), c.to) << c.name;
    }
}

TEST(AnimatorParameters, WrittenInOrderFromTheStep) {
    Driven hero;
    engine::Animator& animator = AnimatorOf(hero);
    AnimationController& controller = *hero.controller;
    // A marker value that survives to the end of the test only if no step writes this parameter.
    animator.SetFloat("GroundedSpeedMultiplier", 7);

    // Die written after Reset: with both in one step the hero dies.
    AnimationController::Input in = hero.Record();
    in.die = true;
    in.reset = true;
    controller.Move(in);
    EXPECT_TRUE(animator.GetTrigger("Die"));
    EXPECT_FALSE(animator.GetTrigger("Reset"));
    // With die gone, reset still stands in the same record, so this step must raise Reset and
    // clear Die.
    in.die = false;
    controller.Move(in);
    EXPECT_TRUE(animator.GetTrigger("Reset"));
    EXPECT_FALSE(animator.GetTrigger("Die"));
    hero.Seconds(0.2f);

    // Running, then turning while aiming: Turn and Crouch keep their last values.
    in = hero.Record();
    in.camMove = {1, 0, 0};
    in.inputMove = {1, 0, 0};
    controller.Move(in);
    // Kept so that the aiming step can be compared with it.
    const float turn = animator.GetFloat("Turn");
    EXPECT_GT(turn, 0);
    EXPECT_TRUE(animator.GetBool("IsMoving"));
    hero.attack.Aim = true;
    in.crouch = true;
    // Points the opposite way on purpose: if Turn were still written while aiming, its value would
    // change and the comparison would fail.
    in.camMove = {-1, 0, 0};
    controller.Move(in);
    EXPECT_TRUE(animator.GetBool("Strafe"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Turn"), turn);
    // Crouch was asked for in this step, but aiming takes the hero down the strafing path, where
    // the parameter is left alone.
    EXPECT_FALSE(animator.GetBool("Crouch"));
    hero.attack.Aim = false;

    // In the air the vertical speed goes to "Jump".
    controller.rbody->SetPosition(hero.Position() + engine::Vector3(0, 3, 0));
    hero.Seconds(0.05f);  // the sensor looks again
    // Set after the wait and directly before Move, so no physics step changes it before the
    // controller reads it.
    controller.rbody->SetVelocity({0, -3, 0});
    in = hero.Record();
    controller.Move(in);
    EXPECT_FALSE(animator.GetBool("OnGround"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Jump"), controller.velocity.y);
    EXPECT_FLOAT_EQ(animator.GetFloat("GroundedSpeedMultiplier"), 7);  // resolved, never written
    EXPECT_FALSE(animator.GetTrigger("ClimbHigh"));
}

TEST(AnimationController, TheLookAtPassAimsWithTheWeaponsOffset) {
    Driven hero;
    combat::WeaponController& weapons = *hero.body->WeaponController();
    TestGun& gun = engine::GameObject::Create("Gun").AddComponent<TestGun>();
    gun.AimOffset = {0.1f, 0.2f};
    // The gun goes into the slot before the slot is chosen, so that choosing it makes this gun the
    // current weapon.
    weapons.WeaponSet.Slots[3].WeaponInstance = &gun;
    weapons.ChooseSlot(3);
    engine::Animator& animator = AnimatorOf(hero);
    const engine::Vector3 target = hero.Position() + engine::Vector3(0, 0, 10);
    for (bool aim : {false, true}) {
        hero.attack.Aim = aim;
        AnimationController::Input in = hero.Record();
        in.lookPos = target;
        hero.controller->Move(in);
        hero.world.Step();  // the animation pass, with its look-at
        const engine::LookAtState& look = animator.LookAt();
        // The offset grows with distance: at about 10 the target moves 0.1 * 10 = 1 to the right
        // and 0.2 * 10 = 2 up. Without aiming it is not shifted.
        const float d = engine::Distance(hero.Position(), target);
        const engine::Vector3 expected =
            aim ? target + hero.body->GetTransform().Right() * (0.1f * d) + engine::Vector3(0, 0.2f * d, 0) : target;
        EXPECT_NEAR(engine::Distance(look.position, expected), 0, 0.05f) << aim;
        EXPECT_FLOAT_EQ(look.bodyWeight, 0.2f);
        EXPECT_FLOAT_EQ(look.headWeight, 1);  // 2.5, held to 1 by the animator
    }
}

TEST(AnimationController, TheRemoteSwitchTakesAbilitiesAwayOnlyAtOne) {
    for (int value : {0, 1, 2}) {
        HeroWorld hero;
        engine::Settings::SetInt("disable_web_shooter", value);
        // A second controller is created after the setting is stored. The callback turns the three
        // abilities on, and as no world step follows, the switch has to act during creation.
        auto& controller = engine::GameObject::Create("Hero").AddComponentWith<AnimationController>(
            [](AnimationController& a) { a.useRope = a.EnableClimbWalls = a.EnableClimbOverObstacles = true; });
        // The setting is compared with exactly 1, so 2 leaves the abilities on just like 0.
        const bool kept = value != 1;
        EXPECT_EQ(controller.useRope, kept) << value;
        EXPECT_EQ(controller.EnableClimbWalls, kept) << value;
        EXPECT_EQ(controller.EnableClimbOverObstacles, kept) << value;
    }
}

TEST(AnimationController, PhysicsStepsComeBeforeTheAnimationPassInEveryFrame) {
    HeroWorld hero({0, 0, 0}, 0, 1.0 / 30.0);  // frames of one and two physics steps
    using Entry = std::pair<int64_t, char>;
    std::vector<Entry> journal;
    // A behaviour on the body's own object hears the animator's root-motion pass.
    class Listener : public engine::Behaviour {
    public:
        Listener(engine::GameObject& owner, std::vector<Entry>* journal) : Behaviour(owner), journal_(journal) {
            SetMethod("OnAnimatorMove", [this] { Note('A'); });
        }

    protected:
        void FixedUpdate() override { Note('F'); }
        void Update() override { Note('U'); }

    private:
        void Note(char c) { journal_->push_back({engine::Time::FrameCount(), c}); }
        std::vector<Entry>* journal_;
    };
    // Placed on the body's own object, because the root-motion message is heard there.
    hero.body->GetGameObject().AddComponent<Listener>(&journal);
    hero.Seconds(0.5f);
    // Within each frame: its physics steps (none to two), its updates, then the animation pass.
    std::map<int64_t, std::string> frames;
    // Appends the letters in the order they were noted, giving one string per frame, such as FFUA
    // for two physics steps, an update and the animation pass.
    for (const Entry& e : journal) frames[e.first] += e.second;
    int doubleSteps = 0;
    for (const auto& [frame, order] : frames) {
        EXPECT_TRUE(order == "UA" || order == "FUA" || order == "FFUA") << "frame " << frame << ": " << order;
        doubleSteps += order == "FFUA";
    }
    // Makes sure that frames with two physics steps really occurred; otherwise the order would be
    // proven for the simpler frames alone.
    EXPECT_GT(doubleSteps, 0);
}

}  // namespace
}  // namespace game::player::testing
