/*
 * Steps small Worlds by hand and checks which Behaviour hooks run, in what order and how often: at
 * creation, on activation, through a frame, on destruction and after an exception. Most tests pass
 * a Journal pointer to their behaviours, which append entries such as a:Update, and compare the
 * list once Step or RunFor returns. GameObject::Create takes no World, so a World has to exist
 * before the objects are made. Clearing the Journal between steps narrows a comparison to the
 * frame that follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/prefabs.h"
#include "tests/support/recorder.h"

namespace engine {
namespace {

using testing_support::Recorder;
using Journal = std::vector<std::string>;

// Only the first of each hook, in order.
Journal Firsts(const Journal& j) {
    Journal out;
    for (const auto& e : j) {
        // The linear search keeps the order of first appearance: Start, Update, LateUpdate,
        // Update, LateUpdate becomes Start, Update, LateUpdate.
        if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
    }
    return out;
}

TEST(Lifecycle, AwakeAndEnableAtCreationStartBeforeFirstPhaseThenFrameOrder) {
    Journal j;  // outlives the world, which still reports into it while it goes
    World world;
    GameObject::Create("a").AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));
    world.Step(2);  // 1/60 s frames: the first physics step (0.02 s) comes in the second frame
    // FixedUpdate stands last because two frames make 0.033 s, so its one call falls in the second
    // frame, after the first has already journaled Update and LateUpdate. This says nothing about
    // the order inside a frame.
    EXPECT_EQ(Firsts(j), (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:FixedUpdate"}));
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:Start"), 1);
}

TEST(Lifecycle, ObjectCreatedInactiveAwakesOnFirstActivation) {
    Journal j;
    World world;
    GameObject& g = GameObject::Create("b");
    // The object goes inactive before it has a component; on an active one AddComponent would run
    // Awake at once.
    g.SetActive(false);
    Recorder& r = g.AddComponent<Recorder>(&j);
    world.Step(3);
    EXPECT_TRUE(j.empty());
    g.SetActive(true);
    EXPECT_EQ(j, (Journal{"b:Awake", "b:OnEnable"}));
    g.SetActive(false);
    g.SetActive(true);
    world.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "b:Awake"), 1);
    // The second activation repeats OnEnable but not Awake, which runs once in a behaviour's life.
    EXPECT_EQ(std::count(j.begin(), j.end(), "b:OnEnable"), 2);
    EXPECT_TRUE(r.Started());
}

TEST(Lifecycle, DisabledParentDisablesChildrenAndDisabledBehaviourSkipsPhases) {
    Journal j;
    World world;
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c");
    child.GetTransform().SetParent(&parent.GetTransform());
    Recorder& r = child.AddComponent<Recorder>(&j);
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // ActiveSelf is the child's own flag and stays set; ActiveInHierarchy also counts the
    // parent's.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(j.back(), "c:OnDisable");
    parent.SetActive(true);
    r.SetEnabled(false);
    j.clear();
    world.Step(3);
    EXPECT_TRUE(j.empty());
}

TEST(Lifecycle, DestroyHappensAtEndOfFrameAndRefsGoNull) {
    Journal j;
    World world;
    GameObject& g = GameObject::Create("d");
    GameObject& child = GameObject::Create("dc");
    child.GetTransform().SetParent(&g.GetTransform());
    Recorder& r = child.AddComponent<Recorder>(&j);
    Ref<GameObject> ref(g);
    Ref<Recorder> childRef(r);
    Destroy(&g);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // Destroy was given the parent, yet the child's component gets its OnDestroy and its Ref goes
    // null too.
    EXPECT_EQ(j.back(), "dc:OnDestroy");
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsScaledTime) {
    World world;
    Ref<GameObject> ref(GameObject::Create("e"));
    Destroy(ref.Get(), 0.5f);
    world.RunFor(0.4);
    EXPECT_TRUE(ref);
    // 0.4 s falls short of the 0.5 s delay and 0.6 s passes it; the 0.1 s margins are wider than a
    // frame of 1/60 s.
    world.RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    Journal j;
    World world;
    GameObject& g = GameObject::Create("f");
    Recorder& r = g.AddComponent<Recorder>(&j);
    DestroyImmediate(&r);
    EXPECT_EQ(g.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j.back(), "f:OnDestroy");
    world.Step();
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Lifecycle, BuildersSetFieldsBeforeAwake) {
    Journal j;
    World world;
    world.prefabs.Register("Crate", [&]() -> GameObject& {
        GameObject& g = GameObject::Create("Crate");
        // AddComponent returns before Awake has run here, unlike after a plain Create: Instantiate
        // holds Awake back until the builder is done, so seenInAwake reads 7.
        g.AddComponent<Recorder>(&j).fieldSetBeforeAwake = 7;
        return g;
    });
    GameObject* clone = world.prefabs.Instantiate("Crate", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Name(), "Crate(Clone)");
    EXPECT_EQ(clone->GetComponent<Recorder>()->seenInAwake, 7);
    EXPECT_EQ(clone->GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(world.prefabs.Instantiate("Missing"), nullptr);
}

class Thrower : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Update() override { throw std::runtime_error("boom in update"); }
};

TEST(Lifecycle, ExceptionInCallbackIsLoggedAndTheLoopGoesOn) {
    Journal j;
    World world;
    LogCapture log;
    GameObject::Create("t").AddComponent<Thrower>();
    GameObject::Create("after").AddComponent<Recorder>(&j);
    world.Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom in update"));
    // Two frames give two errors, so a behaviour that throws is called again in the next frame.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_NE(std::find(j.begin(), j.end(), "after:Update"), j.end());
}

TEST(Lifecycle, TimeScaleZeroStopsPhysicsSteps) {
    Journal j;
    World world;
    GameObject::Create("g").AddComponent<Recorder>(&j);
    Time::SetTimeScale(0);
    world.Step(30);
    EXPECT_EQ(std::count(j.begin(), j.end(), "g:FixedUpdate"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "g:Update"), 30);
    Time::SetTimeScale(1);
    world.RunFor(1.0);
    // 1 s at 0.02 s a step is 50. The 30 paused frames add none, so no time is saved up while the
    // scale is 0.
    EXPECT_EQ(std::count(j.begin(), j.end(), "g:FixedUpdate"), 50);
}

// Behaviours that override their hooks in every way a game class may: each must still be called.
class PublicUpdate : public Behaviour {
public:
    PublicUpdate(GameObject& owner, Journal* j) : Behaviour(owner), j_(j) {}
    void Update() override { j_->push_back(Name() + ":Update"); }

protected:
    Journal* j_;
};

// Declares no hook of its own, so a check for overrides has to find the one in its base class.
class InheritsUpdate : public PublicUpdate {
public:
    using PublicUpdate::PublicUpdate;
};

class ProtectedLateUpdate : public Behaviour {
public:
    ProtectedLateUpdate(GameObject& owner, Journal* j) : Behaviour(owner), j_(j) {}

protected:
    // Access is checked against the static type at the call, so a virtual call made through
    // Behaviour reaches an override whether it is protected or private.
    void LateUpdate() override { j_->push_back(Name() + ":LateUpdate"); }

private:
    Journal* j_;
};

class PrivateFixedUpdate final : public Behaviour {
public:
    PrivateFixedUpdate(GameObject& owner, Journal* j) : Behaviour(owner), j_(j) {}

private:
    void FixedUpdate() override { j_->push_back(Name() + ":FixedUpdate"); }
    Journal* j_;
};

class Silent : public Behaviour {
public:
    using Behaviour::Behaviour;
};

TEST(Lifecycle, EveryOverrideIsCalledWhateverItsAccessOrWhereItIsDeclared) {
    Journal j;
    World world;
    GameObject::Create("silent").AddComponent<Silent>();
    GameObject::Create("public").AddComponent<PublicUpdate>(&j);
    GameObject::Create("inherited").AddComponent<InheritsUpdate>(&j);
    GameObject::Create("protected").AddComponent<ProtectedLateUpdate>(&j);
    GameObject::Create("private").AddComponent<PrivateFixedUpdate>(&j);
    world.Step(3);  // 0.05 s: two physics steps
    EXPECT_EQ(std::count(j.begin(), j.end(), "public:Update"), 3);
    EXPECT_EQ(std::count(j.begin(), j.end(), "inherited:Update"), 3);
    EXPECT_EQ(std::count(j.begin(), j.end(), "protected:LateUpdate"), 3);
    EXPECT_EQ(std::count(j.begin(), j.end(), "private:FixedUpdate"), 2);
    // 3 + 3 + 3 + 2 = 11, so nothing else was journaled beside the calls counted above.
    EXPECT_EQ(j.size(), 11u);
}

// Runs a hook the test hands it in Update, and notes its Start and Update.
class Switcher : public Behaviour {
public:
    Switcher(GameObject& owner, Journal* j) : Behaviour(owner), j_(j) {}
    void Start() override { j_->push_back(Name() + ":Start"); }
    void Update() override {
        j_->push_back(Name() + ":Update");
        // The entry is written first, so a hook that throws still leaves its Update in the
        // journal. An empty std::function is skipped because calling it would throw.
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

private:
    Journal* j_;
};

TEST(Lifecycle, BehavioursSwitchedDuringAPassTakePartWhenTheirTurnIsStillToCome) {
    Journal j;
    World world;
    Switcher& a = GameObject::Create("a").AddComponent<Switcher>(&j);
    Switcher& b = GameObject::Create("b").AddComponent<Switcher>(&j);
    Switcher& c = GameObject::Create("c").AddComponent<Switcher>(&j);
    Switcher& d = GameObject::Create("d").AddComponent<Switcher>(&j);
    GameObject& late = GameObject::Create("e");
    // Inactive before the Switcher is added, so e has neither awoken nor started when c switches
    // it on.
    late.SetActive(false);
    late.AddComponent<Switcher>(&j);
    world.Step();
    b.SetEnabled(false);
    d.SetEnabled(false);
    // c switches on one behind it (b), one ahead of it (d) and one never started (e), and
    // switches off the one ahead after that (a goes off from inside its own Update).
    a.onUpdate = [&] { a.SetEnabled(false); };
    c.onUpdate = [&] {
        b.SetEnabled(true);
        d.SetEnabled(true);
        late.SetActive(true);
    };
    j.clear();
    world.Step();
    // b's turn has passed, d's is still to come, and e must have its Start before it can update,
    // which waits for the next frame.
    EXPECT_EQ(j, (Journal{"a:Update", "c:Update", "d:Update"}));
    a.onUpdate = nullptr;
    c.onUpdate = [&] { d.SetEnabled(false); };
    a.SetEnabled(true);
    j.clear();
    world.Step();
    // Pending Starts run ahead of the updates. a and b keep their old places although they were
    // switched back on later, and d is absent because c, which comes before it, switched it off.
    EXPECT_EQ(j, (Journal{"e:Start", "a:Update", "b:Update", "c:Update", "e:Update"}));
}

TEST(Lifecycle, ABehaviourThatThrowsAfterSwitchingOthersOnLeavesThemInTheirTurns) {
    Journal j;
    World world;
    LogCapture log;
    GameObject::Create("a").AddComponent<Switcher>(&j);
    Switcher& b = GameObject::Create("b").AddComponent<Switcher>(&j);
    Switcher& c = GameObject::Create("c").AddComponent<Switcher>(&j);
    Switcher& d = GameObject::Create("d").AddComponent<Switcher>(&j);
    world.Step();
    b.SetEnabled(false);
    d.SetEnabled(false);
    c.onUpdate = [&] {
        b.SetEnabled(true);
        d.SetEnabled(true);
        // Thrown after both switches are made, so the loop has to carry on with its set of enabled
        // behaviours already changed.
        throw std::runtime_error("switched and failed");
    };
    j.clear();
    world.Step();
    // b's turn has passed and c is not called again; d's turn is still to come.
    EXPECT_EQ(j, (Journal{"a:Update", "c:Update", "d:Update"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "switched and failed"));
    c.onUpdate = nullptr;
    j.clear();
    world.Step();
    EXPECT_EQ(j, (Journal{"a:Update", "b:Update", "c:Update", "d:Update"}));
}

TEST(Lifecycle, WorldDestructionDestroysEverythingAndLeavesNoCurrentWorld) {
    Journal j;
    {
        World world;
        GameObject::Create("w").AddComponent<Recorder>(&j);
        world.Step();
    }
    EXPECT_EQ(j.back(), "w:OnDestroy");
    EXPECT_EQ(World::CurrentPtr(), nullptr);
}

}  // namespace
}  // namespace engine
