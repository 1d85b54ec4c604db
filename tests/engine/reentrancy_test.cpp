/*
 * Drives a World through callbacks that change it while it is iterating: hooks, routines and
 * delayed calls that destroy, reparent, disable or add things in the middle of a sweep. A scripted
 * behaviour runs the lambda a test gives it and writes its hooks to a journal, and the routines
 * count how far they got through pointers to the test's locals. Most checks come after Step, since
 * deferred destroys, scene loads and routine resumes happen there. Object and handle counts then
 * show whether anything was left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"
#include "engine/scenes/scene_system.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// A behaviour whose hooks run whatever the test hands it, and which notes each hook it gets.
class Scripted : public Behaviour {
public:
    // A null journal is allowed and turns the notes off.
    Scripted(GameObject& owner, std::vector<std::string>* journal) : Behaviour(owner), journal_(journal) {}
    // For AddComponentWith: notes into the journal the test shares.
    explicit Scripted(GameObject& owner) : Scripted(owner, shared) {}

    // Read by the one-argument constructor, so a test has to point it at its own journal before
    // adding a component that way. The journal must outlive the World, whose teardown still calls
    // hooks that write to it.
    static inline std::vector<std::string>* shared = nullptr;

    std::function<void(Scripted&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void Update() override { Hook("Update", onUpdate); }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }

private:
    // The note is written before fn runs, because fn may destroy this behaviour and Name() and
    // journal_ could not be read afterwards. An entry such as "g:OnDestroy" therefore says that
    // the hook was reached, not that its lambda finished.
    void Hook(const char* name, const std::function<void(Scripted&)>& fn) {
        if (journal_ != nullptr) journal_->push_back(Name() + ":" + name);
        if (fn) fn(*this);
    }
    std::vector<std::string>* journal_;
};

using Journal = std::vector<std::string>;

int Count(const Journal& j, const std::string& entry) {
    return static_cast<int>(std::count(j.begin(), j.end(), entry));
}

// Has no end of its own, so it goes away only by being stopped or losing its owner. Since ticks
// rises before the wait, it counts the times the body was entered or resumed.
Routine Forever(int* ticks) {
    while (true) {
        ++*ticks;
        co_await NextFrame{};
    }
}

// The handle comes by pointer because it does not exist until StartRoutine has returned; the first
// wait gives the caller time to store it. Stopping does not cut the running code short, it keeps
// the next wait from resuming, so after stays 0.
Routine StopsItself(Scripted& self, RoutineHandle* handle, int* after) {
    co_await NextFrame{};
    self.StopRoutine(*handle);
    co_await NextFrame{};
    ++*after;
}

// Stops the routine that is awaiting it. childRan is 1 before the stop and would reach 2 if the
// child outlived its parent.
Routine Child(RoutineHandle* parent, Scripted& self, int* childRan) {
    ++*childRan;
    co_await NextFrame{};
    self.StopRoutine(*parent);
    co_await NextFrame{};
    ++*childRan;
}

// parentAfter moves only if the child runs to its end and hands control back.
Routine Parent(RoutineHandle* parent, Scripted& self, int* childRan, int* parentAfter) {
    co_await Child(parent, self, childRan);
    ++*parentAfter;
}

// Destroy is deferred to the end of the frame, so the body still reaches its second wait, from
// which it must not be resumed.
Routine DestroysOwner(Scripted& self, int* after) {
    co_await NextFrame{};
    Destroy(&self.GetGameObject());
    co_await NextFrame{};
    ++*after;
}

// Keeps a parent suspended on a child that does not finish, so cleaning up has to free both
// levels.
Routine AwaitsLongChild(int* ticks) {
    co_await Forever(ticks);
}

TEST(Reentrancy, RoutinesThatStopThemselvesTheirParentOrTheirOwner) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& g = GameObject::Create("g");
    Scripted& s = g.AddComponent<Scripted>(&j);
    RoutineHandle self, parent;
    int after = 0, childRan = 0, parentAfter = 0;
    self = s.StartRoutine(StopsItself(s, &self, &after));
    parent = s.StartRoutine(Parent(&parent, s, &childRan, &parentAfter));
    // Four frames go past both waits, which gives a routine that was wrongly kept the chance to
    // raise its counter.
    world.Step(4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(childRan, 1);
    EXPECT_EQ(parentAfter, 0);
    EXPECT_EQ(world.routines.Count(), 0u);

    int destroyedAfter = 0, ticks = 0;
    s.StartRoutine(DestroysOwner(s, &destroyedAfter));
    // Shares the owner with the routine that destroys it, so a nested routine has to end because
    // of something another one did.
    s.StartRoutine(AwaitsLongChild(&ticks));
    world.Step(4);
    EXPECT_EQ(destroyedAfter, 0);
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(world.routines.Count(), 0u);
}

// The owner is gone while this body is still on the stack, so the coroutine's own frame has to
// last until the body returns. self is dangling after the call; after points at a local of the
// test.
Routine DestroysOwnerNow(Scripted& self, int* after) {
    co_await NextFrame{};
    DestroyImmediate(&self.GetGameObject());
    ++*after;  // touches nothing of the owner
}

TEST(Reentrancy, RoutineThatDestroysItsOwnerAtOnceEndsCleanly) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& g = GameObject::Create("g");
    Scripted& s = g.AddComponent<Scripted>(&j);
    int after = 0, ticks = 0;
    // Started before and after the destroying routine, the two endless ones put neighbours on both
    // sides of it when the owner's routines are dropped in the middle of the sweep.
    s.StartRoutine(Forever(&ticks));
    s.StartRoutine(DestroysOwnerNow(s, &after));
    s.StartRoutine(Forever(&ticks));
    world.Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.routines.Count(), 0u);
    EXPECT_EQ(world.LiveHandleCount(), 0u);
}

TEST(Reentrancy, DelayedCallsThatCancelAndAddFromInsideACall) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& g = GameObject::Create("g");
    Scripted& s = g.AddComponent<Scripted>(&j);
    int a = 0, b = 0, c = 0;
    // Both a and b are due at once, with a added first, so the cancel has to reach a call that is
    // already due. Then a cancels itself while running, and the twenty additions make the list of
    // calls grow under the call in progress.
    s.InvokeRepeating("a", 0, 0.1f, [&] {
        ++a;
        s.CancelInvoke("a");
        s.CancelInvoke("b");
        for (int i = 0; i < 20; ++i) s.Invoke("c", 0, [&] { ++c; });
    });
    s.Invoke("b", 0, [&] { ++b; });
    world.Step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 20);
    EXPECT_FALSE(s.IsInvoking());

    GameObject& other = GameObject::Create("other");
    Scripted& o = other.AddComponent<Scripted>(&j);
    int late = 0;
    // Both calls are due in the same frame. The first one removes the owner of the second, so late
    // has to stay 0 although its time had come.
    s.Invoke("kill", 0, [&] { DestroyImmediate(&other); });
    o.Invoke("late", 0, [&] { ++late; });
    world.Step(2);
    EXPECT_EQ(late, 0);
}

TEST(Reentrancy, SingleLoadWithRoutinesDelayedCallsAndDestroysOfTheOldScene) {
    Journal j;
    Scripted::shared = &j;
    World world;
    int ticks = 0, calls = 0;
    Ref<GameObject> old;
    world.scenes.Register("old", [&](Scene&) {
        GameObject& g = GameObject::Create("old");
        old = &g;
        g.AddComponent<Scripted>(&j);
    });
    world.scenes.Register("new", [](Scene&) { GameObject::Create("new"); });
    world.scenes.LoadScene("old");
    // The load is carried out during Step, so the builder has filled old only after this line.
    world.Step();
    ASSERT_TRUE(old);
    Scripted* s = old->GetComponent<Scripted>();
    s->StartRoutine(Forever(&ticks));
    s->InvokeRepeating("tick", 0.1f, 0.1f, [&] { ++calls; });
    // Both timed destroys are still pending when the scene is replaced, so their targets go before
    // their times come up.
    Destroy(old.Get(), 0.5f);
    Destroy(s, 0.2f);
    world.scenes.LoadScene("new");
    world.Step();
    // Taken after the load, so work done by the old scene up to that point is allowed and anything
    // later shows as a difference.
    int ticksAtLoad = ticks, callsAtLoad = calls;
    // Made after the old objects went, so it may take over a slot they left. The 60 frames of 1/60
    // s last one second, past both the 0.2 s and the 0.5 s destroy, neither of which may hit this
    // object.
    GameObject& reuse = GameObject::Create("reuse");
    world.Step(60);
    EXPECT_FALSE(old);
    EXPECT_EQ(ticks, ticksAtLoad);
    EXPECT_EQ(calls, callsAtLoad);
    EXPECT_EQ(GameObject::Find("reuse"), &reuse);
    EXPECT_EQ(world.routines.Count(), 0u);
}

TEST(Reentrancy, PersistentObjectsSurviveSeveralLoadsAndTheirChildrenKeepTheirScene) {
    World world;
    world.scenes.Register("a", [](Scene&) { GameObject::Create("inA"); });
    world.scenes.Register("b", [](Scene&) { GameObject::Create("inB"); });
    GameObject& keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetParent(&keeper.GetTransform());
    for (const char* name : {"a", "b", "a", "b"}) {
        world.scenes.LoadScene(name);
        world.Step();
    }
    // These are keeper, its child and the single object of the last scene loaded; the earlier inA
    // and inB objects went with their scenes.
    EXPECT_EQ(world.ObjectCount(), 3u);
    // Once detached, the child no longer has a persistent parent to protect it. It has to survive
    // the next load because it belongs to the persistent scene itself.
    child.GetTransform().SetParent(nullptr);
    world.scenes.LoadScene("a");
    world.Step();
    EXPECT_EQ(GameObject::Find("child"), &child);
    EXPECT_EQ(child.GetScene(), &world.scenes.PersistentScene());
}

TEST(Reentrancy, RefsToComponentsOfChildrenAndReusedSlotsReadNull) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    Ref<Scripted> script = &child.AddComponent<Scripted>(&j);
    Ref<GameObject> childRef = &child;
    Destroy(&parent);
    world.Step();
    EXPECT_FALSE(script);
    EXPECT_FALSE(childRef);
    // New objects of the same kind are likely to land in the freed slots. The old refs must still
    // read null and not resolve to the newcomers.
    for (int i = 0; i < 8; ++i) GameObject::Create("new").AddComponent<Scripted>(&j);
    EXPECT_FALSE(script);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(script.Get(), nullptr);
}

TEST(Reentrancy, WorldGoesWithPendingDestroysRoutinesAndDelayedCalls) {
    Journal j;
    Scripted::shared = &j;
    // ticks and j stand outside the block because routines and hooks may still write to them while
    // the World is being destroyed.
    int ticks = 0;
    {
        World world;
        GameObject& g = GameObject::Create("g");
        Scripted& s = g.AddComponent<Scripted>(&j);
        s.StartRoutine(AwaitsLongChild(&ticks));
        s.Invoke("later", 5, [] {});
        // Runs during the World's teardown, as the destroy of g is 3 s away and just one frame is
        // stepped. Asking for its own destroy again must not bring a second OnDestroy, and an
        // object created at that stage must not upset the teardown.
        s.onDestroy = [](Scripted& self) {
            Destroy(&self);
            GameObject::Create("made while the world goes");
        };
        Destroy(&g, 3);
        GameObject& other = GameObject::Create("other");
        Destroy(&other);
        world.Step();
    }
    EXPECT_EQ(Count(j, "g:OnDestroy"), 1);
}

TEST(Reentrancy, ParentDeactivatedFromAChildsEnableLeavesEveryoneDisabled) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    GameObject& first = GameObject::Create("first");
    first.GetTransform().SetParent(&parent.GetTransform());
    GameObject& second = GameObject::Create("second");
    second.GetTransform().SetParent(&parent.GetTransform());
    // With parent inactive, OnEnable waits until parent is switched on below. It then switches
    // parent off again while the activation is still on its way to second.
    first.AddComponentWith<Scripted>([&](Scripted& s) { s.onEnable = [&](Scripted&) { parent.SetActive(false); }; });
    Scripted& b = second.AddComponent<Scripted>(&j);
    parent.SetActive(true);
    EXPECT_FALSE(second.ActiveInHierarchy());
    EXPECT_FALSE(b.IsActiveAndEnabled());
    world.Step();
    EXPECT_EQ(Count(j, "first:Update") + Count(j, "second:Update"), 0);
    // The number of enables is left open; what matters is that each one is paired with a disable.
    EXPECT_EQ(Count(j, "first:OnEnable"), Count(j, "first:OnDisable"));
}

TEST(Reentrancy, ReparentingAndDestroyingDuringUpdate) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& c = GameObject::Create("c");
    bool done = false;
    a.AddComponentWith<Scripted>([&](Scripted& s) {
        s.onUpdate = [&](Scripted&) {
            // The second frame must return here, since b and c no longer exist and the captured
            // references would dangle.
            if (std::exchange(done, true)) return;
            // Moving c under b just before b is destroyed takes c along, although c has an Update
            // of its own due in the same sweep.
            c.GetTransform().SetParent(&b.GetTransform());
            DestroyImmediate(&b);
        };
    });
    c.AddComponent<Scripted>(&j);
    world.Step(2);
    EXPECT_EQ(world.ObjectCount(), 1u);
    EXPECT_EQ(Count(j, "c:OnDestroy"), 1);
}

TEST(Reentrancy, FixedStepsFollowScaledTimeAndTheirCap) {
    World world;
    world.Step(60);
    EXPECT_EQ(world.time.fixedStepCount, 50);  // 1/60 s frames, 0.02 s steps
    Time::SetTimeScale(0);
    world.Step(30);
    EXPECT_EQ(world.time.fixedStepCount, 50);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    Time::SetTimeScale(100);
    int64_t before = world.time.fixedStepCount;
    // One frame at scale 100 covers 100/60 = 1.67 s of scaled time, about 83 steps of 0.02 s. The
    // cap cuts that to 17 at most.
    world.Step();
    EXPECT_LE(world.time.fixedStepCount - before, 17);
    EXPECT_GT(world.time.fixedStepCount - before, 0);
    Time::SetTimeScale(1);
    before = world.time.fixedStepCount;
    world.Step(60);
    EXPECT_EQ(world.time.fixedStepCount - before, 50);  // the dropped backlog is not made up later
}

TEST(Reentrancy, AwakeThatDeactivatesItsObjectGetsNoEnableNorUpdate) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& g = GameObject::Create("a");
    // The setup lambda runs before Awake, which is why onAwake is set through AddComponentWith: g
    // is already active, and a hook assigned after a plain AddComponent would come too late.
    g.AddComponentWith<Scripted>(
        [&](Scripted& s) { s.onAwake = [](Scripted& self) { self.GetGameObject().SetActive(false); }; });
    world.Step(2);
    // Comparing the whole journal also rules out a stray Start or OnDisable.
    EXPECT_EQ(j, (Journal{"a:Awake"}));
    g.SetActive(true);
    world.Step();
    EXPECT_EQ(Count(j, "a:OnEnable"), 1);
    EXPECT_EQ(Count(j, "a:Update"), 1);
}

TEST(Reentrancy, ChangesToLiveObjectsInsideABuildScopeReachTheirHooks) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& hidden = GameObject::Create("hidden");
    Scripted& hiddenScript = hidden.AddComponent<Scripted>(&j);
    GameObject& switched = GameObject::Create("switched");
    Scripted& switchedScript = switched.AddComponent<Scripted>(&j);
    world.Step();
    // The builder touches two objects that are already awake. Hooks of objects under construction
    // are held back until the scope closes, but the OnDisable of these two must not get lost in
    // that.
    world.prefabs.Register("thing", [&]() -> GameObject& {
        hidden.SetActive(false);
        switchedScript.SetEnabled(false);
        return GameObject::Create("thing");
    });
    world.prefabs.Instantiate("thing");
    EXPECT_EQ(Count(j, "hidden:OnDisable"), 1);
    EXPECT_EQ(Count(j, "switched:OnDisable"), 1);
    EXPECT_FALSE(hiddenScript.IsActiveAndEnabled());
    EXPECT_FALSE(switchedScript.IsActiveAndEnabled());
    world.Step();
    // The one Update comes from the Step before Instantiate; the Step after it must add none.
    EXPECT_EQ(Count(j, "hidden:Update"), 1);
    EXPECT_EQ(Count(j, "switched:Update"), 1);
}

TEST(Reentrancy, HooksOfAGoingObjectMayAddAndRemoveComponents) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& g = GameObject::Create("g");
    // Enough siblings that adding one moves the component list.
    for (int i = 0; i < 6; ++i) g.AddComponent<Scripted>(&j);
    Scripted& adder = g.AddComponent<Scripted>(&j);
    // Adds a component while the object's components are being disabled for its destruction. The
    // newcomer has to go as well, or the object and handle counts at the end would not be zero.
    adder.onDisable = [](Scripted& self) { self.GetGameObject().AddComponent<Scripted>(nullptr); };
    Scripted& remover = g.AddComponent<Scripted>(&j);
    Scripted* victim = g.GetComponents<Scripted>().front();
    // Destroys a sibling from inside the teardown of their common owner, so the sweep must cope
    // with an entry that vanishes or has already been dealt with.
    remover.onDestroy = [victim](Scripted&) { DestroyImmediate(victim); };
    world.Step();
    Destroy(&g);
    world.Step();
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(world.LiveHandleCount(), 0u);
}

TEST(Reentrancy, StartMayDestroyAnotherNewBehaviourAtOnce) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& keeper = GameObject::Create("keeper");
    GameObject& duplicate = GameObject::Create("duplicate");
    // Both behaviours have a Start due in the first Step. The first one destroys the object of the
    // second, whose Start must then be dropped although it was already waiting.
    keeper.AddComponentWith<Scripted>(
        [&](Scripted& s) { s.onStart = [&](Scripted&) { DestroyImmediate(&duplicate); }; });
    duplicate.AddComponent<Scripted>(&j);
    world.Step(2);
    EXPECT_EQ(Count(j, "duplicate:Start"), 0);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Reentrancy, UnloadSurvivesRootsDestroyingOtherRoots) {
    Journal j;
    Scripted::shared = &j;
    World world;
    world.scenes.Register("level", [&](Scene&) {
        GameObject& first = GameObject::Create("first");
        GameObject& second = GameObject::Create("second");
        second.AddComponent<Scripted>(&j);
        // Capturing second binds to the object, not to the builder's local name, so the hook can
        // still use it after the builder has returned. When the scene unloads, this root removes
        // another root that the unload has yet to reach.
        first.AddComponentWith<Scripted>(
            [&second](Scripted& s) { s.onDestroy = [&second](Scripted&) { DestroyImmediate(&second); }; });
    });
    world.scenes.Register("empty", [](Scene&) {});
    world.scenes.LoadScene("level");
    world.Step();
    world.scenes.LoadScene("empty");
    world.Step();
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(Count(j, "second:OnDestroy"), 1);
}

TEST(Reentrancy, ObjectsMadeWhileASceneUnloadsGoWithIt) {
    Journal j;
    Scripted::shared = &j;
    World world;
    world.scenes.Register("first", [&](Scene&) {
        // debris is created while its spawner is being destroyed by the unload. It must not
        // survive into the second scene, which the check over all remaining objects confirms.
        GameObject::Create("spawner").AddComponentWith<Scripted>(
            [&](Scripted& s) { s.onDestroy = [](Scripted&) { GameObject::Create("debris"); }; });
    });
    world.scenes.Register("second", [](Scene&) { GameObject::Create("plain"); });
    world.scenes.LoadScene("first");
    world.Step();
    world.scenes.LoadScene("second");
    world.Step();
    EXPECT_EQ(GameObject::Find("debris"), nullptr);
    world.ForEachObject([](GameObject& g) { EXPECT_EQ(g.GetScene()->Name(), "second") << g.Name(); });
}

// The exception leaves the body when the owner no longer exists, so reporting it cannot rely on
// the owner.
Routine DestroysOwnerThenThrows(Scripted& self) {
    co_await NextFrame{};
    DestroyImmediate(&self.GetGameObject());
    throw std::runtime_error("after the owner went");
}

TEST(Reentrancy, RoutineFailingAfterItsOwnerWentIsLogged) {
    Journal j;
    Scripted::shared = &j;
    LogCapture log;
    World world;
    Scripted& s = GameObject::Create("g").AddComponent<Scripted>(&j);
    s.StartRoutine(DestroysOwnerThenThrows(s));
    // The exception must end up in the log and not escape from Step.
    world.Step(2);
    EXPECT_TRUE(log.Contains("after the owner went"));
    EXPECT_EQ(world.routines.Count(), 0u);
}

TEST(Reentrancy, ChildThatDestroysItsParentFromItsOwnDestroy) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    // Destroying the parent from here comes back to the child whose OnDestroy is running, so the
    // teardown has to recognise an object that is already on its way out.
    child.AddComponentWith<Scripted>([&](Scripted& s) { s.onDestroy = [&](Scripted&) { DestroyImmediate(&parent); }; });
    Destroy(&child);
    world.Step();
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(world.LiveHandleCount(), 0u);
}

TEST(Reentrancy, ActivationReachesEverySiblingWhenHooksReparentOrRemoveOthers) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    GameObject& leaver = GameObject::Create("leaver");
    leaver.GetTransform().SetParent(&parent.GetTransform());
    // Awake is held back while parent is inactive, so leaver detaches itself in the middle of the
    // parent's activation. That shifts the later children forward by one, and a plain index walk
    // would skip stayer.
    leaver.AddComponentWith<Scripted>(
        [](Scripted& s) { s.onAwake = [](Scripted& self) { self.GetTransform().SetParent(nullptr); }; });
    GameObject& stayer = GameObject::Create("stayer");
    stayer.GetTransform().SetParent(&parent.GetTransform());
    stayer.AddComponent<Scripted>(&j);
    GameObject& own = GameObject::Create("own");
    own.GetTransform().SetParent(&parent.GetTransform());
    Scripted& removed = own.AddComponent<Scripted>(&j);
    // The same trap one level down: removing an earlier component during Awake shifts the list,
    // and last could be passed over.
    own.AddComponentWith<Scripted>(
        [&removed](Scripted& s) { s.onAwake = [&removed](Scripted&) { DestroyImmediate(&removed); }; });
    Scripted& last = own.AddComponent<Scripted>(&j);
    parent.SetActive(true);
    EXPECT_TRUE(stayer.ActiveInHierarchy());
    EXPECT_EQ(Count(j, "stayer:OnEnable"), 1);
    EXPECT_TRUE(last.IsActiveAndEnabled());
    // The component that did the removing and last are left.
    EXPECT_EQ(own.GetComponents<Scripted>().size(), 2u);
}

TEST(Reentrancy, ChildTakenOutOfADestroyedObjectStays) {
    Journal j;
    World world;
    GameObject& enemy = GameObject::Create("enemy");
    GameObject& weapon = GameObject::Create("weapon");
    weapon.GetTransform().SetParent(&enemy.GetTransform());
    Scripted& script = weapon.AddComponent<Scripted>(&j);
    GameObject& marked = GameObject::Create("marked");
    marked.GetTransform().SetParent(&enemy.GetTransform());
    world.Step();
    Destroy(&enemy);
    Destroy(&marked);
    // Destroying enemy takes the children it has when the frame ends, so weapon escapes by being
    // detached in time. marked was also destroyed in its own right, and detaching it does not undo
    // that.
    weapon.GetTransform().SetParent(nullptr);
    marked.GetTransform().SetParent(nullptr);
    EXPECT_FALSE(weapon.IsDestroying());
    EXPECT_EQ(weapon.GetComponent<Scripted>(), &script);
    world.Step();
    EXPECT_EQ(GameObject::Find("weapon"), &weapon);
    EXPECT_EQ(GameObject::Find("marked"), nullptr);
    // One Update for each of the two frames stepped so far.
    EXPECT_EQ(Count(j, "weapon:Update"), 2);
    Destroy(&weapon);
    world.Step();
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// The by-value parameter lives in the coroutine frame, so the token's use count tells whether that
// frame has been freed.
Routine HoldsToken(std::shared_ptr<int> token) {
    co_await NextFrame{};
}

// Disabling the owner stops this routine while it is running, and only then does it await a child.
// That child starts under a parent that will not be resumed, so it has to be freed together with
// it.
Routine DisablesOwnerThenAwaits(Scripted& self, std::shared_ptr<int> token) {
    co_await NextFrame{};
    self.SetEnabled(false);
    co_await HoldsToken(std::move(token));
}

TEST(Reentrancy, ChildRoutineOfAStoppedRoutineIsFreed) {
    Journal j;
    World world;
    Scripted& s = GameObject::Create("g").AddComponent<Scripted>(&j);
    auto token = std::make_shared<int>(0);
    s.StartRoutine(DisablesOwnerThenAwaits(s, token));
    world.Step(3);
    // Only the test's own pointer is left; a leaked parent or child frame would hold another.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(world.routines.Count(), 0u);
}

TEST(Reentrancy, DestroyAskedFromOnDestroyHappensAtTheSameEndOfFrame) {
    Journal j;
    Scripted::shared = &j;
    World world;
    GameObject& other = GameObject::Create("other");
    other.AddComponent<Scripted>(&j);
    Ref<GameObject> otherRef = &other;
    GameObject& first = GameObject::Create("first");
    // The request for other arrives while the end-of-frame destroys are already being carried out.
    // It has to join that same pass, because a single Step follows.
    first.AddComponentWith<Scripted>([&other](Scripted& s) { s.onDestroy = [&other](Scripted&) { Destroy(&other); }; });
    world.Step();
    Destroy(&first);
    world.Step();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(Count(j, "other:OnDestroy"), 1);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Reentrancy, PrefabsBuiltInsideASceneBuilderOrAnAwakeWakeWhenTheOutermostScopeCloses) {
    Journal j;
    Scripted::shared = &j;
    World world;
    world.prefabs.Register("minion", []() -> GameObject& {
        GameObject& g = GameObject::Create("minion");
        g.AddComponent<Scripted>();
        return g;
    });
    world.prefabs.Register("boss", []() -> GameObject& {
        GameObject& g = GameObject::Create("boss");
        g.AddComponentWith<Scripted>([](Scripted& s) {
            // Instantiates from inside an Awake, which opens a build scope while the hooks of the
            // outer one are being delivered. The minion becomes a child of the boss and with it
            // part of the arena scene.
            s.onAwake = [](Scripted& self) { Instantiate(Prefab{"minion"}, &self.GetTransform()); };
        });
        return g;
    });
    // Starts at -1 so that a builder that did not run cannot pass for one that saw an empty
    // journal.
    int seen = -1;
    world.scenes.Register("arena", [&](Scene&) {
        GameObject* boss = Instantiate(Prefab{"boss"});
        seen = static_cast<int>(j.size());  // nothing woke inside the builder
        boss->SetTag("Boss");
    });
    world.scenes.LoadScene("arena");
    world.Step(2);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(Count(j, "boss(Clone):Awake"), 1);
    EXPECT_EQ(Count(j, "minion(Clone):Start"), 1);
    ASSERT_NE(GameObject::Find("boss(Clone)/minion(Clone)"), nullptr);
    EXPECT_EQ(GameObject::Find("minion(Clone)")->GetScene()->Name(), "arena");
}

// Takes the function by value so that the coroutine frame owns a copy when it resumes a frame
// later.
Routine CallsNextFrame(std::function<void()> fn) {
    co_await NextFrame{};
    fn();
}

// A development build refuses DestroyImmediate of an object from inside its own callbacks (or
// those of an object below it) with an error: it goes at the end of the frame instead, hearing
// OnDestroy once.
TEST(Reentrancy, DevelopmentBuildsDeferADestroyImmediateFromInsideTheObjectsOwnCallbacks) {
    enum class From { Update, UpdateOfItself, Routine, DelayedCall, NamedMethod, OnDisable, ChildUpdate };
    for (From from : {From::Update, From::UpdateOfItself, From::Routine, From::DelayedCall, From::NamedMethod,
                      From::OnDisable, From::ChildUpdate}) {
        SCOPED_TRACE(static_cast<int>(from));
        Journal j;
        LogCapture log;
        WorldOptions options;
        options.developmentBuild = true;
        World world(options);
        GameObject& victim = GameObject::Create("victim");
        Scripted& own = victim.AddComponent<Scripted>(&j);
        GameObject& child = GameObject::Create("child");
        child.GetTransform().SetParent(&victim.GetTransform());
        Scripted& childScript = child.AddComponent<Scripted>(&j);
        // Gets Awake and Start out of the way, so the callback under test is the one that asks for
        // the destroy.
        world.Step();
        const Ref<GameObject> victimRef = &victim;
        const Ref<Scripted> ownRef = &own;
        bool done = false, stayedForTheCall = false;
        auto destroy = [&] {
            if (std::exchange(done, true)) return;
            // UpdateOfItself destroys just the component and the other cases the whole object; the
            // cast gives both branches a common pointer type.
            DestroyImmediate(from == From::UpdateOfItself ? static_cast<Object*>(&own) : &victim);
            // Read straight after the call: both refs must still resolve, with the behaviour
            // merely marked as going.
            stayedForTheCall = victimRef && ownRef && ownRef->IsDestroying();
        };
        auto onUpdate = [&](Scripted&) { destroy(); };
        switch (from) {
            case From::Update:
            case From::UpdateOfItself:
                own.onUpdate = onUpdate;
                break;
            case From::Routine:
                own.StartRoutine(CallsNextFrame(destroy));
                break;
            case From::DelayedCall:
                own.Invoke("destroy", 0, destroy);
                break;
            case From::NamedMethod:
                own.SetMethod("Destroy", destroy);
                // Runs the callback right here, as SetEnabled(false) does in the OnDisable case,
                // so the request precedes the Step whose end carries it out.
                own.CallMethod("Destroy");
                break;
            case From::OnDisable:
                own.onDisable = onUpdate;
                own.SetEnabled(false);
                break;
            case From::ChildUpdate:
                childScript.onUpdate = onUpdate;
                break;
        }
        world.Step();
        EXPECT_TRUE(done);
        EXPECT_TRUE(stayedForTheCall);
        EXPECT_FALSE(ownRef);
        // victim outlives the frame only where its component alone was destroyed.
        EXPECT_EQ(static_cast<bool>(victimRef), from == From::UpdateOfItself);
        EXPECT_EQ(Count(j, "victim:OnDestroy"), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "own callbacks"));
    }
}

TEST(Reentrancy, DevelopmentBuildsStillDestroyOtherObjectsAtOnce) {
    Journal j;
    LogCapture log;
    WorldOptions options;
    options.developmentBuild = true;
    World world(options);
    GameObject& other = GameObject::Create("other");
    GameObject& inner = GameObject::Create("inner");
    inner.GetTransform().SetParent(&other.GetTransform());
    GameObject& killer = GameObject::Create("killer");
    Ref<GameObject> innerRef = &inner, otherRef = &other;
    bool innerGoneAtOnce = false, otherGoneAtOnce = false;
    // Setting onStart after AddComponent is early enough, since Start waits for the next Step.
    killer.AddComponent<Scripted>(&j).onStart = [&](Scripted&) {
        DestroyImmediate(&inner);  // below another object: not running anything of its own
        // Refs are used because they can be asked about an object that is gone, which the plain
        // references cannot.
        innerGoneAtOnce = !innerRef;
        DestroyImmediate(&other);
        otherGoneAtOnce = !otherRef;
    };
    world.Step();
    EXPECT_TRUE(innerGoneAtOnce);
    EXPECT_TRUE(otherGoneAtOnce);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
