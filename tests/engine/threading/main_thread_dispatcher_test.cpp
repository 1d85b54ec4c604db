/*
 * Checks when and where actions posted to a world's MainThreadDispatcher run: inside World::Step,
 * on the thread that calls it, ahead of component updates. Other threads only hand over closures,
 * which wait in a queue until the next step. The last tests cover an action that throws and a
 * queue that outlives its world.
 */
#include "engine/threading/main_thread_dispatcher.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

TEST(MainThreadDispatcher, RunsPostsFromManyThreadsOnTheMainThreadInEachThreadsOrder) {
    std::vector<std::pair<int, int>> ran;  // (thread, sequence)
    std::vector<std::thread::id> runners;
    World world;
    auto& dispatcher = world.Module<MainThreadDispatcher>();
    constexpr int kThreads = 4;
    constexpr int kPosts = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index t is captured by value because the loop changes it while the threads run. The
        // vectors need no lock, since only the posted actions write to them, and those run in
        // Step.
        threads.emplace_back([&dispatcher, &ran, &runners, t] {
            for (int i = 0; i < kPosts; ++i) {
                dispatcher.Post([&ran, &runners, t, i] {
                    ran.emplace_back(t, i);
                    runners.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    // After the joins all 4 * 200 = 800 posts are queued, so a single Step must run them all.
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the next frame";

    world.Step();
    ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kPosts));
    // Holds the sequence number due next from each thread. Threads may interleave freely; only the
    // order within one thread is checked.
    std::vector<int> next(kThreads, 0);
    for (auto [t, i] : ran) {
        EXPECT_EQ(i, next[t]) << "thread " << t << " out of order";
        next[t] = i + 1;
    }
    for (auto id : runners) EXPECT_EQ(id, std::this_thread::get_id());
}

// Records the frame in which Update runs, to compare with posted actions.
class FrameProbe : public Behaviour {
public:
    FrameProbe(GameObject& owner, std::vector<std::string>& log) : Behaviour(owner), log_(log) {}
    void Update() override { log_.push_back("update"); }

private:
    // Held by reference, so the vector has to outlive the component; the test declares it before
    // the World.
    std::vector<std::string>& log_;
};

TEST(MainThreadDispatcher, RunsAtTheStartOfTheFrameAndDefersPostsMadeWhileDraining) {
    std::vector<std::string> log;
    World world;
    GameObject::Create("probe").AddComponent<FrameProbe>(log);
    auto& dispatcher = world.Module<MainThreadDispatcher>();
    dispatcher.Post([&] {
        log.push_back("first");
        dispatcher.Post([&] { log.push_back("chained"); });
    });
    world.Step();
    // The chained action is queued during the drain and waits for the second step.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "update"}));
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "update", "chained", "update"}));
}

TEST(MainThreadDispatcher, AFailingActionIsLoggedAndTheRestStillRun) {
    LogCapture capture;
    int ran = 0;
    World world;
    auto& dispatcher = world.Module<MainThreadDispatcher>();
    dispatcher.Post([] { throw std::runtime_error("boom"); });
    // Posted after the throwing action, so it runs only if draining carries on past the exception.
    dispatcher.Post([&] { ++ran; });
    world.Step();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

TEST(MainThreadDispatcher, PostsAfterTheWorldIsGoneAreDropped) {
    // Shared ownership keeps the queue alive once the world is destroyed at the closing brace.
    std::shared_ptr<DispatchQueue> queue;
    {
        World world;
        queue = world.Module<MainThreadDispatcher>().Queue();
    }
    EXPECT_FALSE(queue->Post([] {}));
    EXPECT_EQ(queue->Pending(), 0u);
}

}  // namespace
}  // namespace engine
