/*
 * Drives Animator and ClipPlayer through whole world steps and checks states, blends, events, root
 * motion and callbacks from outside. The shared Rig loads a locomotion controller and puts an
 * animator on one object; tests that need unusual data parse their own JSON. Requests such as Play
 * or CrossFade are made between steps and carried out in the next, so the usual order is ask,
 * step, check. Callbacks are seen through a journal that state behaviours write and through
 * counters on a handler component. Later tests replace or destroy the machine from inside its own
 * callbacks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/method_table.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes "enter/update/exit State" into a journal shared by the test.
class JournalBehaviour : public StateMachineBehaviour {
public:
    // Static because the animation system creates these behaviours by name and the test has no
    // chance to hand them a journal. Null means that nothing is written.
    static inline Journal* journal = nullptr;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { Note("enter " + s.name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override {
        // Repeated updates of one state make a single entry, so the journal does not depend on the
        // number of steps. Leaving the state clears the name, and a second visit is noted again.
        if (lastUpdate != s.name) Note("update " + s.name);
        lastUpdate = s.name;
        lastNormalized = s.normalizedTime;
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        Note("exit " + s.name);
        lastUpdate.clear();
    }
    void OnStateMove(Animator&, const AnimatorStateInfo&, int) override { ++moves; }
    void OnStateIK(Animator&, const AnimatorStateInfo&, int) override { ++iks; }
    std::string lastUpdate;
    float lastNormalized = -1;
    int moves = 0, iks = 0;

private:
    static void Note(const std::string& s) {
        if (journal != nullptr) journal->push_back(s);
    }
};

class Feet : public Behaviour {
public:
    explicit Feet(GameObject& owner) : Behaviour(owner) {
        // Clip events call by these names, so they must match the function names in the clip data.
        BindMethods(*this, {{"Footstep", &Feet::Footstep}, {"Land", &Feet::Land}});
    }
    void Footstep() { ++steps; }
    void Land() {
        ++landings;
        // The event is read while its handler runs, and the animator has to be on the same object.
        landParameter = GetComponent<Animator>()->CurrentEvent()->intParameter;
    }
    int steps = 0;
    int landings = 0;
    int landParameter = 0;
};

// One animated object in a world of its own. The journal is declared before the world and so
// outlives it.
struct Rig {
    Journal journal;
    World world;
    GameObject* body = nullptr;
    Animator* animator = nullptr;

    Rig() : world(Options()) {
        JournalBehaviour::journal = &journal;
        // Registered before the controller is set, since the controller's data asks for the
        // behaviour by this name.
        world.Module<AnimationSystem>().RegisterBehaviour<JournalBehaviour>("Journal");
        body = &GameObject::Create("Body");
        animator = &body->AddComponent<Animator>();
        animator->SetController(AnimatorController::Load("animators/test_locomotion"));
    }
    // Runs before the members are destroyed, so behaviours that go down with the world no longer
    // write.
    ~Rig() { JournalBehaviour::journal = nullptr; }

    static WorldOptions Options() {
        WorldOptions o;
        o.contentDirectory = BRANNIC_CONTENT_DIR;
        return o;
    }
    // The current state of layer 0. During a blend this is the state being left; the one to come
    // is read with GetNextAnimatorStateInfo.
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
};

// Play is only a request: the old state stays current until the next step. IsName also takes the
// name with its layer in front.
TEST(Animator, StartsInDefaultStateAndPlaysTakeEffectAtNextStep) {
    Rig rig;
    ASSERT_TRUE(rig.animator->IsInitialized());
    EXPECT_EQ(rig.State(), "Grounded");
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsTag("Ground"));
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Grounded"));
    rig.animator->Play("Jump");
    EXPECT_EQ(rig.State(), "Grounded");
    rig.world.Step();
    EXPECT_EQ(rig.State(), "Jump");
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentClipLength(0), 0.6f);
}

// The step that takes the transition clears the trigger, so it cannot fire twice. Jump's clip
// lasts 0.6 s, so 0.6 s later the way back has begun; another 0.25 s covers its blend, and ten
// further steps show no second jump.
TEST(Animator, TriggerIsConsumedOnceByItsTransition) {
    Rig rig;
    rig.animator->SetTrigger("Jump");
    rig.world.Step();
    EXPECT_EQ(rig.State(), "Jump");
    EXPECT_FALSE(rig.animator->GetBool("Jump"));
    // The jump ends after its exit time, blends 0.2 s back and does not jump again.
    rig.world.RunFor(0.6);
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    EXPECT_EQ(rig.animator->GetNextAnimatorStateInfo(0).name, "Grounded");
    rig.world.RunFor(0.25);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_EQ(rig.State(), "Grounded");
    rig.world.Step(10);
    EXPECT_EQ(rig.State(), "Grounded");
    // A reset trigger never fires.
    rig.animator->SetTrigger("Jump");
    rig.animator->ResetTrigger("Jump");
    rig.world.Step();
    EXPECT_EQ(rig.State(), "Grounded");
}

// An exit time of 0.5 is met once in each loop, at 0.5, 1.5 and so on. Walk loops every 0.5 s and
// also advances during its blend in, so after about 0.4 s it stands near 0.8. The condition comes
// too late for 0.5 and waits for 1.5, at 0.75 s, which the last run passes with time left for the
// blend back.
TEST(Animator, ExitTimeOfALoopingStateWaitsForTheNextCrossing) {
    Rig rig;
    rig.animator->SetBool("Walk", true);
    rig.world.Step();  // fixed 0.1 s blend into Walk
    ASSERT_TRUE(rig.animator->IsInTransition(0));
    rig.world.RunFor(0.1);
    ASSERT_EQ(rig.State(), "Walk");
    rig.world.RunFor(0.3);  // Walk is now past normalised 0.5 of its first loop
    rig.animator->SetBool("Walk", false);
    rig.world.Step();
    EXPECT_EQ(rig.State(), "Walk");  // waits for 1.5
    float n = rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(n, 0.5f);
    EXPECT_LT(n, 1.5f);
    rig.world.RunFor(0.5);
    EXPECT_EQ(rig.State(), "Grounded");
}

TEST(Animator, StateBehavioursHearEnterUpdateExitInOrder) {
    Rig rig;
    rig.animator->SetBool("Walk", true);
    rig.world.Step(20);
    rig.animator->SetBool("Walk", false);
    // Play goes to the state directly; the bool alone would have to wait for Walk's exit time.
    rig.animator->Play("Grounded");
    rig.world.Step();
    EXPECT_EQ(rig.journal, (Journal{"enter Walk", "update Walk", "exit Walk"}));
    auto* b = rig.animator->GetBehaviour<JournalBehaviour>();
    ASSERT_NE(b, nullptr);
    // Twenty steps are 0.33 s, about 0.67 of Walk's 0.5 s loop.
    EXPECT_GT(b->lastNormalized, 0.5f);
    EXPECT_EQ(b->moves, b->iks);  // once a step each while Walk was current
    EXPECT_GT(b->moves, 10);      // from the end of the 0.1 s blend in
}

TEST(Animator, CrossFadeTakesItsDurationInFixedAndNormalisedTime) {
    struct Case {
        bool fixed;
        float duration;
        double blendSeconds;  // Grounded's clip is 1 s long
    };
    for (Case c : {Case{true, 0.5f, 0.5}, Case{false, 0.25f, 0.25}}) {
        Rig rig;
        if (c.fixed)
            rig.animator->CrossFadeInFixedTime("Jump", c.duration);
        else
            rig.animator->CrossFade("Jump", c.duration);
        rig.world.Step();
        EXPECT_TRUE(rig.animator->IsInTransition(0));
        // With the step above this stops one and a half steps short of the end: for 0.5 s, 1 +
        // 27.5 of 30 steps. The odd half keeps the end of the run away from a step border, and the
        // next two steps finish the blend.
        rig.world.RunFor(c.blendSeconds - 2.5 / 60);
        EXPECT_TRUE(rig.animator->IsInTransition(0)) << c.fixed;
        rig.world.Step(2);
        EXPECT_FALSE(rig.animator->IsInTransition(0)) << c.fixed;
        EXPECT_EQ(rig.State(), "Jump");
    }
}

TEST(Animator, DampedFloatApproachesItsTargetSmoothly) {
    Rig rig;
    float previous = 0;
    // Each call moves the value part of the way, so it rises every time without passing 1 and is
    // above 0.95 after half a second.
    for (int i = 0; i < 30; ++i) {
        rig.animator->SetFloat("Speed", 1.0f, 0.1f, 1.0f / 60);
        float v = rig.animator->GetFloat("Speed");
        EXPECT_GT(v, previous);
        EXPECT_LE(v, 1.0f);
        previous = v;
    }
    EXPECT_GT(previous, 0.95f);
    int id = Animator::StringToHash("Speed");
    // Without damping the value is set at once. The hash stands for the same parameter as the
    // name.
    rig.animator->SetFloat(id, 0.25f);
    EXPECT_FLOAT_EQ(rig.animator->GetFloat(id), 0.25f);
}

// A wrong name costs a warning and nothing else: the next step runs on from the same state.
TEST(Animator, UnknownParametersAndStatesAreLoggedAndSkipped) {
    Rig rig;
    LogCapture log;
    rig.animator->SetFloat("Nope", 1);
    rig.animator->Play("Nowhere");
    rig.world.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
    EXPECT_EQ(rig.State(), "Grounded");
}

TEST(Animator, AnyStateTransitionsLeaveFromEveryState) {
    Rig rig;
    rig.animator->Play("Jump");
    rig.world.Step();
    rig.animator->SetInteger("Melee", 1);
    rig.world.Step();
    EXPECT_EQ(rig.State(), "Hit");
    rig.world.Step(5);
    EXPECT_EQ(rig.State(), "Hit");  // not re-entered while the condition holds
}

// A looping clip fires its events again in each loop; the third footstep would come at 1.25 s,
// after the 1.1 s run. Jump is played through once and so lands once, and the handler reads the
// number that this event carries.
TEST(Animator, ClipEventsCallNamedHandlersOnEachLoop) {
    Rig rig;
    Feet& feet = rig.body->AddComponent<Feet>();
    rig.animator->SetBool("Walk", true);
    rig.animator->Play("Walk");
    rig.world.RunFor(1.1);  // events at 0.25, 0.75 of 0.5 s loops: 0.25, 0.75 s
    EXPECT_EQ(feet.steps, 2);
    rig.animator->Play("Jump");
    rig.world.RunFor(1.0);
    EXPECT_EQ(feet.landings, 1);
    EXPECT_EQ(feet.landParameter, 2);
}

TEST(Animator, RootMotionMovesTheBodyOrGoesToTheMoveHandler) {
    Rig rig;
    rig.animator->applyRootMotion = true;
    rig.animator->Play("Walk");
    rig.world.Step();
    // The deltas hold the motion of one step: Walk moves 2 units and turns 90 degrees a second,
    // and a step is 1/60 s.
    Vector3 d = rig.animator->DeltaPosition();
    EXPECT_NEAR(d.z, 2.0f / 60, 1e-5f);
    EXPECT_NEAR(Angle(rig.animator->DeltaRotation(), Identity()), 90.0f / 60, 1e-3f);
    EXPECT_NEAR(rig.body->GetTransform().Position().z, 2.0f / 60, 1e-5f);

    // A move handler takes the motion over: the body stays unless it applies it.
    Behaviour& handler = rig.body->AddComponent<Feet>();
    Vector3 handed{0, 0, 0};
    handler.SetMethod("OnAnimatorMove", [&] { handed += rig.animator->DeltaPosition(); });
    Vector3 before = rig.body->GetTransform().Position();
    rig.world.Step(3);
    EXPECT_EQ(rig.body->GetTransform().Position(), before);
    // Three steps of 2/60 add up to 0.1. The path bends by 1.5 degrees a step, which shortens the
    // sum only slightly.
    EXPECT_GT(Magnitude(handed), 0.09f);
}

// Pace multiplies the state's speed: at 0.5 a step moves 3 * 0.5 / 60, and six steps advance the 1
// s clip by 0.05. Zero holds it and -1 runs it backwards. The earlier paces have brought it to
// 0.15 by then, so it ends at 0.05 and does not reach the start.
TEST(Animator, ASpeedParameterScalesTheStatesPaceAndItsRootMotion) {
    World world;
    auto controller = AnimatorController::FromJson(Json::parse(R"({
        "name": "Paced",
        "parameters": [{"name": "Pace", "type": "Float", "default": 1}],
        "layers": [{"states": [{"name": "Run", "clip": {"name": "RunClip", "length": 1, "loop": true},
                                "speedParameter": "Pace", "rootVelocity": {"x": 0, "y": 0, "z": 3}}]}]})"));
    ASSERT_TRUE(controller.has_value());
    GameObject& body = GameObject::Create("Body");
    Animator& animator = body.AddComponent<Animator>();
    animator.SetController(std::make_shared<const AnimatorController>(*controller));
    for (float pace : {1.0f, 0.5f, 0.0f, -1.0f}) {
        animator.SetFloat("Pace", pace);
        const float time = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
        world.Step(6);
        EXPECT_NEAR(animator.DeltaPosition().z, 3 * pace / 60, 1e-5f) << pace;
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime - time, pace * 0.1f, 1e-4f) << pace;
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).speed, pace) << pace;
    }
}

// A weight of 2 is cut to 1. The count of passes also proves that the check inside the callback
// ran at all.
TEST(Animator, IkGoalsAndLookAtAreRecordedInTheIkPass) {
    Rig rig;
    Behaviour& b = rig.body->AddComponent<Feet>();
    int passes = 0;
    b.SetMethod("OnAnimatorIK", [&] {
        ++passes;
        EXPECT_EQ(rig.animator->IKLayer(), 0);
        rig.animator->SetLookAtWeight(1, 0.2f);
        rig.animator->SetLookAtPosition({1, 2, 3});
        rig.animator->SetIKPosition(AvatarIKGoal::RightHand, {0, 1, 0});
        rig.animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 2.0f);
        rig.animator->SetIKHintPosition(AvatarIKHint::RightElbow, {1, 1, 0});
        rig.animator->SetIKHintPositionWeight(AvatarIKHint::RightElbow, 0.5f);
    });
    rig.world.Step();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(rig.animator->LookAt().position, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(rig.animator->LookAt().bodyWeight, 0.2f);
    EXPECT_FLOAT_EQ(rig.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_FLOAT_EQ(rig.animator->IKHint(AvatarIKHint::RightElbow).weight, 0.5f);
}

TEST(Animator, OverrideControllerSwapsAClipAndKeepsTheMachine) {
    Rig rig;
    rig.animator->Play("Jump");
    rig.world.Step();
    AnimatorOverrideController overrides(rig.animator->Controller());
    // Overrides go by the name of the clip in the controller. The machine is unchanged, so Jump
    // stays current while its length goes from 0.6 s to 2 s.
    overrides.Set("JumpClip", AnimationClip{"BigJump", 2.0f, false, {}});
    rig.animator->SetOverrideController(overrides);
    EXPECT_EQ(rig.State(), "Jump");
    EXPECT_EQ(rig.animator->GetCurrentClipName(0), "BigJump");
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentClipLength(0), 2.0f);
    rig.world.RunFor(1.0);  // the old clip would have ended by now
    EXPECT_EQ(rig.State(), "Jump");
}

// Bones are found by object name, not only among direct children: Head lies below Hips. The prefix
// before the colon does not stand in the way, and a bone without an object gives null.
TEST(Animator, BonesAreNamedChildrenAndRebindRestartsWithDefaultParameters) {
    Rig rig;
    GameObject& hips = GameObject::Create("mixamorig:Hips");
    hips.GetTransform().SetParent(&rig.body->GetTransform());
    GameObject& head = GameObject::Create("Head");
    head.GetTransform().SetParent(&hips.GetTransform());
    EXPECT_EQ(rig.animator->GetBoneTransform(HumanBodyBones::Hips), &hips.GetTransform());
    EXPECT_EQ(rig.animator->GetBoneTransform(HumanBodyBones::Head), &head.GetTransform());
    EXPECT_EQ(rig.animator->GetBoneTransform(HumanBodyBones::LeftToes), nullptr);
    rig.animator->Play("Jump");
    rig.world.Step();
    rig.animator->Rebind();
    // Unlike Play, Rebind acts at once: the default state shows without a step.
    EXPECT_EQ(rig.State(), "Grounded");

    // Parameters left set (a trigger not yet consumed, a condition of an any-state transition)
    // go back to their defaults, or the restarted machine would leave its default state at once.
    rig.animator->SetInteger("Melee", 1);
    rig.world.Step();
    EXPECT_EQ(rig.State(), "Hit");
    rig.animator->SetTrigger("Jump");
    rig.animator->SetFloat("Speed", 0.7f);
    rig.animator->Rebind();
    EXPECT_EQ(rig.animator->GetInteger("Melee"), 0);
    EXPECT_FALSE(rig.animator->GetBool("Jump"));
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("Speed"), 0.0f);
    rig.world.Step(3);
    EXPECT_EQ(rig.State(), "Grounded");
}

// The same machine given again, or a rebind, restarts in the layers' own room: nothing of the
// step before may stay behind (a blend half done, a layer's weight, a state behaviour's counts,
// a bone found before).
TEST(Animator, ItsOwnMachineAgainOrARebindLeavesNothingOfThePlayBefore) {
    enum class Restart { SameMachine, Rebind };
    for (Restart restart : {Restart::SameMachine, Restart::Rebind}) {
        SCOPED_TRACE(restart == Restart::SameMachine ? "same machine" : "rebind");
        Rig rig;
        GameObject& hips = GameObject::Create("Hips");
        hips.GetTransform().SetParent(&rig.body->GetTransform());
        ASSERT_EQ(rig.animator->GetBoneTransform(HumanBodyBones::Hips), &hips.GetTransform());
        rig.animator->SetFloat("Speed", 0.5f);
        rig.animator->SetBool("Walk", true);
        // Longer than the 0.1 s blend, so Walk is current and its behaviour has counted moves that
        // the restart must drop.
        rig.world.Step(20);
        auto* before = rig.animator->GetBehaviour<JournalBehaviour>();
        ASSERT_NE(before, nullptr);
        ASSERT_GT(before->moves, 0);
        rig.animator->SetBool("Walk", false);
        rig.animator->CrossFadeInFixedTime("Jump", 1.0f);
        rig.world.Step(2);
        ASSERT_TRUE(rig.animator->IsInTransition(0));
        rig.animator->SetLayerWeight(0, 0.25f);
        rig.animator->Play("Hit");  // asked, not yet played
        // The rig's hips are replaced: a look-up a rebind kept would find the old ones.
        hips.SetName("OldHips");
        GameObject& newHips = GameObject::Create("Hips");
        newHips.GetTransform().SetParent(&rig.body->GetTransform());

        if (restart == Restart::SameMachine) {
            rig.animator->SetController(rig.animator->Controller());
        } else {
            rig.animator->Rebind();
        }
        EXPECT_EQ(rig.State(), "Grounded");
        EXPECT_FALSE(rig.animator->IsInTransition(0));
        EXPECT_FLOAT_EQ(rig.animator->TransitionProgress(0), 0.0f);
        EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(0), 1.0f);
        EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
        // The machine's parameters keep their values; a rebind puts them back to their defaults.
        EXPECT_FLOAT_EQ(rig.animator->GetFloat("Speed"), restart == Restart::SameMachine ? 0.5f : 0.0f);
        // Setting up the same machine again must not add its parameters a second time.
        EXPECT_EQ(rig.animator->ParameterCount(), 4);
        // The state behaviours are new ones.
        auto* after = rig.animator->GetBehaviour<JournalBehaviour>();
        ASSERT_NE(after, nullptr);
        // The behaviour seen before the restart has been replaced, so the old pointer is not read
        // any more.
        EXPECT_EQ(after->moves, 0);
        EXPECT_TRUE(after->lastUpdate.empty());
        if (restart == Restart::Rebind) {
            EXPECT_EQ(rig.animator->GetBoneTransform(HumanBodyBones::Hips), &newHips.GetTransform());
        }

        // The asked state is gone with the old step; the machine plays on from its default state.
        rig.journal.clear();
        // Hit was asked for before the restart and must not be played now.
        rig.world.Step();
        EXPECT_EQ(rig.State(), "Grounded");
        rig.animator->SetBool("Walk", true);
        rig.world.Step(20);
        EXPECT_EQ(rig.State(), "Walk");
        EXPECT_EQ(rig.journal, (Journal{"enter Walk", "update Walk"}));
    }
}

// A controller of one state whose clip has the given length (JSON number text).
Json OneClip(const std::string& length) {
    // The length goes in as text, so a number too large or too small for a float reaches the
    // parser as written.
    return Json::parse(R"({"name": "Clip", "layers": [{"states": [{"name": "A", "clip": {"name": "a", "length": )" +
                       length + "}}]}]}");
}

// A length must be finite and above zero as a float. 1e300 is past the largest float and 1e-50
// becomes 0, so both are replaced by 1 s with a warning. 1e-38 is below the smallest normal float
// but still not zero, and is kept.
TEST(Animator, AClipLengthThatIsNoUsableFloatIsRefused) {
    struct Case {
        const char* length;
        float expected;
        bool refused;
    };
    const Case cases[] = {
        {"0.6", 0.6f, false}, {"1e-38", 1e-38f, false}, {"0", 1, true},
        {"-1", 1, true},      {"1e300", 1, true},       {"1e-50", 1, true},  // past float, or too small for one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        World world;
        LogCapture capture;
        auto controller = world.Module<AnimationSystem>().AddController("clip", OneClip(c.length));
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->layers[0].states[0].clip.length, c.expected);
        EXPECT_EQ(capture.Contains(LogLevel::Warning, "using 1 s"), c.refused);
    }
    World world;
    ClipPlayer& player = GameObject::Create("Panel").AddComponent<ClipPlayer>();
    // The player applies the same rule to lengths given in code. NaN needs its own case, since it
    // is neither above nor below zero.
    for (float length :
         {0.0f, -2.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        player.AddClip("Bad", length);
        EXPECT_EQ(player.ClipLength("Bad"), 1.0f) << length;
    }
}

// Numbers out of range go to the nearest limit: 1e10 to INT_MAX, -1e10 to INT_MIN, 1e300 to the
// largest float. Converting such a value straight to int is undefined in C++, so the clamp has to
// come first. Wrong is listed ahead of Right, so a threshold that came out equal to Low would lead
// there.
TEST(Animator, NumbersPastIntOrFloatInTheDataAreClamped) {
    World world;
    auto controller = world.Module<AnimationSystem>().AddController("extreme", Json::parse(R"({
        "name": "Extreme",
        "parameters": [{"name": "Big", "type": "Int", "default": 1e10},
                       {"name": "Wide", "type": "Int", "default": 10000000000},
                       {"name": "Low", "type": "Int", "default": -1e10},
                       {"name": "Far", "type": "Float", "default": 1e300}],
        "layers": [{"states": [
            {"name": "Start", "speed": 1e300, "transitions": [
                {"to": "Wrong", "conditions": [{"parameter": "Low", "mode": "Equals", "threshold": 1e10}], "duration": 0},
                {"to": "Right", "conditions": [{"parameter": "Low", "mode": "NotEqual", "threshold": 1e10}], "duration": 0}]},
            {"name": "Wrong"},
            {"name": "Right", "speed": 1e30, "clip": {"name": "r", "length": 1e-38, "loop": true,
                              "events": [{"time": 0, "function": "Land", "int": 1e10}]}}]}]})"));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->layers[0].states[0].speed, std::numeric_limits<float>::max());

    GameObject& body = GameObject::Create("Body");
    Feet& feet = body.AddComponent<Feet>();
    Animator& animator = body.AddComponent<Animator>();
    animator.SetController(controller);
    EXPECT_EQ(animator.GetInteger("Big"), INT_MAX);
    EXPECT_EQ(animator.GetInteger("Wide"), INT_MAX);
    EXPECT_EQ(animator.GetInteger("Low"), INT_MIN);
    EXPECT_EQ(animator.GetFloat("Far"), std::numeric_limits<float>::max());

    world.Step(3);
    // The lowest int is not the threshold 1e10, however a cut to int would wrap it.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Right");
    // A speed of 1e30 over a clip of 1e-38 s crosses the event far too often to count: it fires a
    // bounded number of times, with its int clamped.
    EXPECT_GT(feet.landings, 0);
    // At most 101 calls in each of the three steps.
    EXPECT_LE(feet.landings, 3 * 101);
    EXPECT_EQ(feet.landParameter, INT_MAX);
}

// Runs what the test hands it when its state starts.
class OnEnterDo : public StateMachineBehaviour {
public:
    explicit OnEnterDo(std::function<void()> fn) : fn_(std::move(fn)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
        auto fn = fn_;  // it may destroy this behaviour with its animator
        fn();
    }

private:
    std::function<void()> fn_;
};

// The added behaviour runs after the data's own, so the journal has its entry before the
// controller is set again inside the callback. From then on nothing of the old machine may be
// called: no update follows, and Grounded is current. The restart also dropped the added
// behaviour, so the second Play enters Walk and stays there.
TEST(Animator, ACallbackThatReplacesTheMachineEndsTheStepsCallbacks) {
    Rig rig;
    rig.animator->AddStateBehaviour(
        0, "Walk", std::make_unique<OnEnterDo>([&] { rig.animator->SetController(rig.animator->Controller()); }));
    rig.animator->Play("Walk");
    rig.world.Step();
    // The data's behaviour heard Walk start before the swap, and nothing of the old machine after.
    EXPECT_EQ(rig.journal, (Journal{"enter Walk"}));
    EXPECT_EQ(rig.State(), "Grounded");
    rig.animator->Play("Walk");
    rig.world.Step();
    EXPECT_EQ(rig.journal, (Journal{"enter Walk", "enter Walk", "update Walk"}));
}

// A callback of the animated object that destroys it at once: a shipped build lets it go at
// once and the animator calls nothing more; a development build refuses with an error and lets
// it go at the end of the frame.
TEST(Animator, CallbacksThatDestroyTheAnimatedObjectEndTheStepCleanly) {
    enum class From { StateEnter, ClipEvent, MoveHandler };
    for (From from : {From::StateEnter, From::ClipEvent, From::MoveHandler}) {
        for (bool development : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(from)) + (development ? " development" : " shipped"));
            Rig rig;
            rig.world.SetDevelopmentBuild(development);
            // The Ref turns empty when the object is destroyed. The raw pointers in the rig do
            // not, so they are not used after the run.
            Ref<GameObject> body = rig.body;
            bool done = false;
            bool goneAtOnce = false;
            auto destroy = [&] {
                // Footsteps and moves can call more than once. In a development build the object
                // is still there after the refusal, and a second try would log another error where
                // one is expected.
                if (std::exchange(done, true)) return;
                DestroyImmediate(body.Get());
                goneAtOnce = !body;
            };
            Behaviour& handler = rig.body->AddComponent<Feet>();
            switch (from) {
                case From::StateEnter:
                    rig.animator->AddStateBehaviour(0, "Walk", std::make_unique<OnEnterDo>(destroy));
                    break;
                case From::ClipEvent:
                    handler.SetMethod("Footstep", destroy);
                    break;
                case From::MoveHandler:
                    handler.SetMethod("OnAnimatorMove", destroy);
                    break;
            }
            LogCapture log;
            // Keeps Walk from leaving for Grounded before the footstep is reached.
            rig.animator->SetBool("Walk", true);
            rig.animator->Play("Walk");
            rig.world.RunFor(0.35);  // the footstep falls at 0.25 s
            EXPECT_TRUE(done);
            EXPECT_EQ(goneAtOnce, !development);
            // Gone in both builds by now; they differ in whether it went during the call.
            EXPECT_FALSE(body);
            EXPECT_EQ(log.Count(LogLevel::Error), development ? 1 : 0);
        }
    }
}

// After 0.4 s of 0.5 s the clip is still playing, after 0.6 s it has ended. An unknown name makes
// Play return false.
TEST(ClipPlayer, PlaysAClipByNameUntilItsLength) {
    World world;
    ClipPlayer& player = GameObject::Create("Panel").AddComponent<ClipPlayer>();
    player.AddClip("Open", 0.5f);
    EXPECT_FLOAT_EQ(player.ClipLength("Open"), 0.5f);
    EXPECT_TRUE(player.Play("Open"));
    world.RunFor(0.4);
    EXPECT_TRUE(player.IsPlaying("Open"));
    world.RunFor(0.2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.Play("Missing"));
}

}  // namespace
}  // namespace engine
