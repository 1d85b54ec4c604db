/*
 * Checks the coroutines and delayed calls that a Behaviour owns. StartRoutine runs a routine up to
 * its first wait at once; afterwards the World resumes it while stepping, when the awaited time,
 * frame, condition or child is due. Routines report through logs and counters that they hold by
 * reference, so these have to outlive them. Time moves only through Step and RunFor, which makes
 * the expected counts exact.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Adds nothing to Behaviour, so the tests see the base's own handling of routines and delayed
// calls.
struct Host : Behaviour {
    using Behaviour::Behaviour;
};

// The coroutine keeps only a reference to the log, not a copy, so the log must live until the
// routine has ended or been dropped.
Routine Wait(std::vector<std::string>& log, WaitKind kind, float seconds) {
    log.push_back("begin");
    if (kind == WaitKind::Seconds) co_await WaitForSeconds{seconds};
    if (kind == WaitKind::RealSeconds) co_await WaitForSecondsRealtime{seconds};
    log.push_back("end");
}

struct Case {
    const char* name;
    WaitKind kind;
    float timeScale;
    double runFor;
    bool ended;
};

// Cases show by their names in test listings, not as the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class RoutineWaits : public ::testing::TestWithParam<Case> {};

TEST_P(RoutineWaits, ResumeOnTheirClock) {
    const Case& c = GetParam();
    // Declared before the World, so it is destroyed after it and the routine's reference stays
    // valid to the end.
    std::vector<std::string> log;
    World world;
    Host& host = GameObject::Create().AddComponent<Host>();
    Time::SetTimeScale(c.timeScale);
    host.StartRoutine(Wait(log, c.kind, 1.0f));
    EXPECT_EQ(log, std::vector<std::string>{"begin"});  // runs to its first wait at once
    world.RunFor(c.runFor);
    // Two entries mean the routine got past its wait; one means it is still waiting.
    EXPECT_EQ(log.size() == 2, c.ended) << c.name;
}

// RunFor counts real time, the scale applies on top: at half speed 1.5 s are only 0.75 scaled
// seconds, short of the 1 s waited for. With time stopped only the real-time wait can end.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineWaits,
                         ::testing::Values(Case{"scaled, not yet", WaitKind::Seconds, 1, 0.9, false},
                                           Case{"scaled, due", WaitKind::Seconds, 1, 1.05, true},
                                           Case{"scaled at half speed", WaitKind::Seconds, 0.5f, 1.5, false},
                                           Case{"scaled, stopped time", WaitKind::Seconds, 0, 10, false},
                                           Case{"real, stopped time", WaitKind::RealSeconds, 0, 1.05, true},
                                           Case{"real, not yet", WaitKind::RealSeconds, 0, 0.9, false}));

// Never ends by itself, so a counter that stops growing shows that the routine was stopped from
// outside.
Routine Frames(int& frames) {
    for (;;) {
        co_await NextFrame{};
        ++frames;
    }
}

TEST(Routines, EndWhenTheOwnerIsDisabledOrDestroyed) {
    World world;
    int frames = 0;
    GameObject& g = GameObject::Create();
    Host& host = g.AddComponent<Host>();
    host.StartRoutine(Frames(frames));
    world.Step(3);
    EXPECT_EQ(frames, 3);
    host.SetEnabled(false);
    world.Step(3);
    EXPECT_EQ(frames, 3);
    // Enabling the host again does not bring the old routine back: two steps take the count from 3
    // to 5, while two running routines would have reached 7.
    host.SetEnabled(true);
    RoutineHandle h = host.StartRoutine(Frames(frames));
    world.Step(2);
    EXPECT_EQ(frames, 5);
    host.StopRoutine(h);
    world.Step();
    EXPECT_EQ(frames, 5);
    host.StartRoutine(Frames(frames));
    Destroy(&g);  // the object goes at the end of the next frame, its routine with it
    world.Step(3);
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(world.routines.Count(), 0u);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await WaitForSeconds{0.1f};
    log.push_back("child end");
}

// Passes through one kind of wait after another and logs after each, so the log shows how far it
// came. The exception at the end tests that a failing routine is logged and removed.
Routine Parent(std::vector<std::string>& log, bool& flag) {
    co_await Child(log);
    log.push_back("after child");
    // A condition holding a shared pointer, named first, outlives the awaiting expression.
    auto shared = std::make_shared<bool*>(&flag);
    auto ready = [shared] { return **shared; };
    co_await WaitWhile{[&] { return !flag; }};
    co_await WaitUntil{ready};
    log.push_back("after condition");
    co_await WaitForFixedUpdate{};
    // Records where the routine was resumed, which proves that it woke inside the fixed step and
    // not merely after it.
    log.push_back(Time::InFixedTimeStep() ? "in fixed step" : "not in fixed step");
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame");
    throw std::runtime_error("routine failed");
}

// Routine frames come from their World's pool: one made in a World and never started may be
// dropped while another World is current or after its own is gone, and one is made with no
// World at all.
TEST(Routines, FramesMayOutliveTheWorldTheyWereMadeIn) {
    int frames = 0;
    // Both handles are declared outside the Worlds, so the frames they hold can outlive the pools
    // they came from.
    Routine late;
    Routine crossed;
    {
        World first;
        late = Frames(frames);
        {
            World second;
            crossed = Frames(frames);
            Host& host = GameObject::Create().AddComponent<Host>();
            host.StartRoutine(Frames(frames));
            second.Step(3);
            first.MakeCurrent();
            // Assigning an empty Routine destroys the frame held so far, which is what gives its
            // memory back.
            crossed = Routine{};  // back to the second World's pool while the first is current
            crossed = Frames(frames);
            second.MakeCurrent();
        }
    }
    ASSERT_EQ(World::CurrentPtr(), nullptr);
    late = Routine{};
    crossed = Routine{};
    Routine orphan = Frames(frames);
    EXPECT_TRUE(orphan.Valid());
    EXPECT_GT(frames, 0);  // the started one ran on pooled frames
}

TEST(Routines, AwaitChildrenConditionsStepsAndLogFailures) {
    std::vector<std::string> log;
    bool flag = false;
    World world;
    LogCapture capture;
    Host& host = GameObject::Create().AddComponent<Host>();
    host.StartRoutine(Parent(log, flag));
    // Long enough for the child's 0.1 s, after which the parent is held up by the flag, still
    // false.
    world.RunFor(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "after child"}));
    flag = true;
    world.Step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "after child", "after condition",
                                             "in fixed step", "end of frame"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine failed"));
    EXPECT_EQ(world.routines.Count(), 0u);
}

TEST(DelayedCalls, FireOnScaledTimeByNameAndCancel) {
    World world;
    Host& host = GameObject::Create().AddComponent<Host>();
    int once = 0, repeated = 0, named = 0;
    // Registers the function under a name, so that Invoke can later be given the name and a delay
    // alone.
    host.SetMethod("Ping", [&] { ++named; });
    host.Invoke("Once", 0.5f, [&] { ++once; });
    host.InvokeRepeating("Tick", 0.1f, 0.2f, [&] { ++repeated; });
    host.Invoke("Ping", 0.3f);
    EXPECT_TRUE(host.IsInvoking("Tick"));
    world.RunFor(0.55);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(named, 1);
    EXPECT_EQ(repeated, 3);  // 0.1, 0.3, 0.5
    // A call made once is forgotten as soon as it has fired, while the repeating one stays pending
    // until it is cancelled.
    EXPECT_FALSE(host.IsInvoking("Once"));
    Time::SetTimeScale(0);
    world.RunFor(1);
    EXPECT_EQ(repeated, 3);
    Time::SetTimeScale(1);
    host.CancelInvoke("Tick");
    world.RunFor(1);
    EXPECT_EQ(repeated, 3);
    // Without a name the question covers all calls of this host, so nothing may be left pending.
    EXPECT_FALSE(host.IsInvoking());
}

}  // namespace
}  // namespace engine
