/*
 * Queues closures on a component and advances a simulated World to check when, in what order and
 * on which thread they run. Actions made by Note append a name to the list in QueueWorld, which
 * the tests compare after Step or RunFor. Enqueue only stores an action, so nothing reaches the
 * list until the world is stepped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ads/mediation/ads_process_cb.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/date_time.h"

namespace game::ads {
namespace {

// A World with the queue's object; ran records the actions in the order they ran.
struct QueueWorld {
    // Has to stay ahead of queue: members are initialised in declaration order, and the
    // initialiser of queue creates a game object, which needs a live World.
    engine::World world;
    AdsProcessCB* queue = &engine::GameObject::Create("AdsProcessCB").AddComponent<AdsProcessCB>();
    std::vector<std::string> ran;

    // The closure holds this, so the QueueWorld must outlive its queued actions and stay at the
    // same address.
    std::function<void()> Note(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
};

TEST(AdsProcessCB, DueActionsRunInQueuedOrderAfterTheirDelays) {
    QueueWorld w;
    w.queue->Enqueue(w.Note("two seconds"), 2);
    w.queue->Enqueue(w.Note("at once"));
    w.queue->Enqueue(w.Note("truncated to no delay"), 0.0009f);
    w.world.Step();
    EXPECT_EQ(w.ran, (std::vector<std::string>{"at once", "truncated to no delay"}));
    // One step plus 1.9 s falls short of the 2 s delay; 0.15 s more carries the total past 2.05 s.
    w.world.RunFor(1.9);
    EXPECT_EQ(w.ran.size(), 2u);
    w.world.RunFor(0.15);
    EXPECT_EQ(w.ran.back(), "two seconds");
    EXPECT_EQ(w.queue->Pending(), 0u);
}

// The device's clock may be set while an action waits (by the player, or by the network's time):
// a delay still lasts its seconds of play.
TEST(AdsProcessCB, ASetWallClockNeitherFiresNorHoldsADelay) {
    struct Case {
        const char* name;
        double jumpHours;
    };
    const Case cases[] = {{"set a day ahead", 24}, {"set a day back", -24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueueWorld w;
        w.queue->Enqueue(w.Note("two seconds"), 2);
        w.world.Step();
        w.world.clock.SetUtcNow(
            w.world.clock.UtcNow().AddTicks(static_cast<int64_t>(c.jumpHours * engine::TimeSpan::TicksPerHour)));
        w.world.RunFor(1.9);
        EXPECT_TRUE(w.ran.empty());
        w.world.RunFor(0.15);
        EXPECT_EQ(w.ran.size(), 1u);
    }
}

TEST(AdsProcessCB, AnActionQueuedByARunningActionRunsInTheSameStep) {
    QueueWorld w;
    // The undelayed inner action joins the end of the queue, so it runs after "second" but before
    // the step is over. The one with a delay of 1 s stays behind.
    w.queue->Enqueue([&w] {
        w.ran.push_back("first");
        w.queue->Enqueue(w.Note("queued by the first"));
        w.queue->Enqueue(w.Note("queued later, one second on"), 1);
    });
    w.queue->Enqueue(w.Note("second"));
    w.world.Step();
    EXPECT_EQ(w.ran, (std::vector<std::string>{"first", "second", "queued by the first"}));
}

TEST(AdsProcessCB, AFailingActionEndsTheWalkAndTheRestRunAtTheNextStep) {
    QueueWorld w;
    engine::LogCapture log;
    w.queue->Enqueue([] { throw std::runtime_error("network gone"); });
    w.queue->Enqueue(w.Note("behind it"));
    // The exception is logged and does not leave Step, but it ends this step's walk.
    w.world.Step();
    EXPECT_TRUE(w.ran.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "network gone"));
    w.world.Step();
    EXPECT_EQ(w.ran, (std::vector<std::string>{"behind it"}));
    w.world.Step();
    EXPECT_EQ(w.ran.size(), 1u);  // the failed one is gone for good
}

TEST(AdsProcessCB, ActionsFromAnotherThreadRunOnTheMainThreadAtTheNextStep) {
    QueueWorld w;
    std::thread::id ranOn;
    std::thread network([&] { w.queue->Enqueue([&ranOn] { ranOn = std::this_thread::get_id(); }); });
    // Joining first ensures that the action is queued before the step and that ranOn is read
    // without a race. A default-constructed id stands for no thread, so equality shows that
    // nothing has run yet.
    network.join();
    EXPECT_EQ(ranOn, std::thread::id());
    w.world.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(AdsProcessCB, AskingForTheQueueWithoutOneIsAnError) {
    engine::World world;
    EXPECT_FALSE(AdsProcessCB::Exists());
    try {
        AdsProcessCB::Instance();
        FAIL() << "no error";
    } catch (const engine::InstanceMissing& e) {
        EXPECT_NE(std::string(e.what()).find("AdsProcessCB could not be found"), std::string::npos);
    }
}

TEST(AdsProcessCB, ASecondQueueObjectNeverRunsAnActionTwice) {
    QueueWorld w;
    engine::GameObject::Create("AnotherQueue").AddComponent<AdsProcessCB>();
    int runs = 0;
    w.queue->Enqueue([&runs] { ++runs; });
    // Three steps give both components several turns, so a repeated run would be counted.
    w.world.Step(3);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace game::ads
