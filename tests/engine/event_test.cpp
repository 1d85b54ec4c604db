#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(Event, HandlersJoinAndLeaveWhileRaised) {
    Event<int> e;
    std::vector<std::string> calls;
    uint64_t second = 0;
    Subscription late;
    e.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.Remove(second);  // leaves before its turn: not called
        if (!late.Active()) late = e.Join([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = e.Add([&](int) { calls.push_back("second"); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

TEST(Event, SubscriptionsLeaveWithTheirOwner) {
    World world;
    Event<> e;
    int byToken = 0, byOwner = 0;
    {
        Subscription s = e.Join([&] { ++byToken; });
        e.Invoke();
    }
    GameObject& owner = GameObject::Create();
    e.Join(owner, [&] { ++byOwner; });
    e.Invoke();
    DestroyImmediate(&owner);
    e.Invoke();
    EXPECT_EQ(byToken, 1);
    EXPECT_EQ(byOwner, 1);
    EXPECT_TRUE(e.Empty());
}

TEST(Event, ThrowingHandlerIsLoggedAndOthersRun) {
    LogCapture log;
    Event<> e;
    int after = 0;
    e.Add([] { throw std::runtime_error("bad handler"); });
    e.Add([&] { ++after; });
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

}  // namespace
}  // namespace engine
