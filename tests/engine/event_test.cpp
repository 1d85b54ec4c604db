#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(Event, HandlersJoinAndLeaveWhileRaised) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription second;
    Subscription late;
    Subscription first = e.Join([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Leave();  // leaves before its turn: not called
        if (!late.Active()) late = e.Join([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = e.Join([&](int) { calls.push_back("second"); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

// Listens for as long as it lives, as every listening component does.
class Listener : public Behaviour {
public:
    using Behaviour::Behaviour;
    Subscription join;
};

TEST(Event, SubscriptionsLeaveWithTheirHolder) {
    World world;
    Event<> e;
    int byToken = 0, byMember = 0;
    {
        Subscription s = e.Join([&] { ++byToken; });
        e.Invoke();
    }
    GameObject& owner = GameObject::Create();
    owner.AddComponent<Listener>().join = e.Join([&] { ++byMember; });
    e.Invoke();
    DestroyImmediate(&owner);
    e.Invoke();
    EXPECT_EQ(byToken, 1);
    EXPECT_EQ(byMember, 1);
    EXPECT_TRUE(e.Empty());
}

TEST(Event, ThrowingHandlerIsLoggedAndOthersRun) {
    LogCapture log;
    Event<> e;
    int after = 0;
    Subscription bad = e.Join([] { throw std::runtime_error("bad handler"); });
    Subscription good = e.Join([&] { ++after; });
    e.Invoke();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad handler"));
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Join([] {});
    }
    EXPECT_FALSE(s.Active());
    s.Leave();
}

// An event makes its handler list at its first join: before that, and after a clear, it is
// simply empty, and the first handler joins and hears it like any other.
TEST(Event, AnEventNobodyJoinedIsEmptyUntilItsFirstHandler) {
    Event<int> e;
    EXPECT_TRUE(e.Empty());
    e.Invoke(1);
    e.Clear();
    EXPECT_EQ(e.Count(), 0);
    int heard = 0;
    Subscription s = e.Join([&](int v) { heard += v; });
    EXPECT_TRUE(s.Active());
    e.Invoke(2);
    EXPECT_EQ(heard, 2);
    e.Clear();
    EXPECT_TRUE(e.Empty());
    e.Invoke(3);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace engine
