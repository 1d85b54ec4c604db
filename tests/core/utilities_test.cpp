/*
 * Checks the small helpers around the game loop, from timers, dates and pausing to number texts,
 * transform copying and work queued for the main thread. Tests that need objects, the profile or
 * the game's clock create an engine world first and move its time by hand. Helpers that get all
 * their input as arguments are called without one. Many of the chosen values lie on borders, such
 * as a timer's overshoot or a minute past midnight.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/audio/sound_manager.h"
#include "core/persistence/base_profile.h"
#include "core/utilities/distance_comparer.h"
#include "core/utilities/extension_methods.h"
#include "core/utilities/gameplay_utils.h"
#include "core/utilities/main_thread_executer.h"
#include "core/utilities/singleton.h"
#include "core/utilities/slow_update_proc.h"
#include "core/utilities/strings_utility.h"
#include "core/utilities/time_manager.h"
#include "core/utilities/utils.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace game::core {
namespace {

// The drives (1-based) on which a timer calls back over a number of drives.
std::vector<int> CallingDrives(float updateTime, float step, int drives) {
    std::vector<int> calls;
    int drive = 0;
    SlowUpdateProc proc([&] { calls.push_back(drive); }, updateTime);
    for (drive = 1; drive <= drives; ++drive) proc.ProceedOnFixedUpdate(step);
    return calls;
}

// The first drive calls at once. After that the steps add up, and a call takes away one interval
// and keeps the rest. With 0.5 and 0.375: drive 2 holds 0.375, drive 3 0.75 (call, 0.25 left),
// drive 4 0.625 (call, 0.125 left), drive 5 exactly 0.5 (call, nothing left). These steps are
// exact in binary, so rounding plays no part.
TEST(SlowUpdateProcTest, OneCallPerDriveWithTheOvershootCarried) {
    EXPECT_EQ(CallingDrives(0.75f, 0.25f, 10), (std::vector<int>{1, 4, 7, 10}));
    EXPECT_EQ(CallingDrives(0.5f, 0.375f, 11), (std::vector<int>{1, 3, 4, 5, 7, 8, 9, 11}));
    EXPECT_EQ(CallingDrives(0.5f, 0.0f, 5), (std::vector<int>{1}));
}

TEST(SlowUpdateProcTest, DeltaTimeInsideTheCallbackIncludesTheOvershoot) {
    std::vector<float> deltas;
    // The callback reads the timer through this pointer, which must be set before the first drive.
    SlowUpdateProc* self = nullptr;
    SlowUpdateProc proc([&] { deltas.push_back(self->DeltaTime()); }, 0.5f);
    self = &proc;
    for (int i = 0; i < 4; ++i) proc.ProceedOnFixedUpdate(0.375f);
    // The first call reports the plain interval, later ones the whole sum: 0.375 + 0.375 = 0.75,
    // then 0.25 + 0.375 = 0.625.
    EXPECT_EQ(deltas, (std::vector<float>{0.5f, 0.75f, 0.625f}));
}

class Driven : public engine::Behaviour {
public:
    explicit Driven(engine::GameObject& owner) : Behaviour(owner) {}
    int calls = 0;
    SlowUpdateProc proc{[this] { ++calls; }, 0.1f};

protected:
    void FixedUpdate() override { proc.ProceedOnFixedUpdate(); }
};

TEST(SlowUpdateProcTest, StopsWhileTimeIsStopped) {
    engine::World world;
    auto& driven = engine::GameObject::Create("Driven").AddComponent<Driven>();
    world.RunFor(1.0);
    const int running = driven.calls;
    // About ten calls fit into 1 s; nine are enough, as rounding may push the last one past the
    // end.
    EXPECT_GE(running, 9);
    engine::Time::SetTimeScale(0);
    world.RunFor(1.0);
    EXPECT_EQ(driven.calls, running);
}

// What is left is the cooldown less the time gone: 10 - 7.5 = 2.5 gives 2, 10 - 10.5 = -0.5 gives
// 0, and 10 - 11.5 = -1.5 gives -1, where rounding down would give -2. A result of 0 can thus also
// mean that the cooldown has just ended.
TEST(TimeManagerTest, CooldownsTruncateTowardZero) {
    engine::World world;
    const int64_t now = TimeManager::NowFileTime();
    // File times count in units of 100 ns.
    const int64_t second = 10'000'000;
    // started so that 2.5 s are left, 0.5 s past, 1.5 s past (cooldown 10 s)
    EXPECT_EQ(TimeManager::RemainingCooldawn(now - 75 * second / 10, 10), 2);
    EXPECT_EQ(TimeManager::RemainingCooldawn(now - 105 * second / 10, 10), 0);
    EXPECT_EQ(TimeManager::RemainingCooldawn(now - 115 * second / 10, 10), -1);
    EXPECT_TRUE(TimeManager::OnCoolDown(now - 5 * second, 10));
    EXPECT_FALSE(TimeManager::OnCoolDown(now - 10 * second, 10));
}

// Local time is three hours ahead of UTC. 00:01 on the 10th is 21:01 UTC on the 9th, so a
// comparison of UTC dates would take it for another day than the clock's 09:00 UTC on the 10th.
TEST(TimeManagerTest, AnotherDayUsesLocalDates) {
    engine::World world;
    world.clock.SetLocalOffsetMinutes(180);
    world.clock.SetUtcNow(engine::DateTime(2026, 3, 10, 9, 0, 0, 0, engine::DateTimeKind::Utc));  // 12:00 local
    auto local = [](int day, int h, int m) {
        return engine::DateTime(2026, 3, day, h, m, 0, 0, engine::DateTimeKind::Local, 180).ToFileTimeUtc();
    };
    EXPECT_TRUE(TimeManager::AnotherDay(local(9, 23, 59)));
    EXPECT_FALSE(TimeManager::AnotherDay(local(10, 0, 1)));
}

// The first request stores the time in the profile and later ones return it unchanged. After
// 7200.5 s the hours are cut to 2.
TEST(TimeManagerTest, FirstGameDateIsStoredOnceAndKept) {
    engine::World world;
    const engine::DateTime first = TimeManager::GetDateOfTheFirstGame();
    EXPECT_TRUE(BaseProfile::HasKey("RetentionDateOfTheFirstGame"));
    world.clock.Advance(7200.5);
    EXPECT_EQ(TimeManager::GetDateOfTheFirstGame(), first);
    EXPECT_EQ(TimeManager::GetHoursFromFirstGame(), 2);
}

// A second pause must not remember the scale the first one set, or resuming would not bring back
// 0.5. Resuming without a pause leaves the scale at 1 but still announces the sound, the first 1
// in the list; each pause announces a 0.
TEST(GameplayUtilsTest, PauseRemembersTheFirstTimeScaleAndMutesGameSound) {
    engine::World world;
    std::vector<float> heard;
    auto joined = SoundManager::instance().GameSoundChanged.Join([&](float v) { heard.push_back(v); });
    GameplayUtils::ResumeGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    engine::Time::SetTimeScale(0.5f);
    GameplayUtils::PauseGame();
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    GameplayUtils::ResumeGame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(heard, (std::vector<float>{1, 0, 0, 1}));
}

TEST(GameplayUtilsTest, ScreenshotNamesUseTheTwentyFourHourClock) {
    const engine::DateTime morning(2026, 7, 4, 3, 5, 9);
    const engine::DateTime afternoon(2026, 7, 4, 15, 5, 9);
    // Date and time follow the size, two digits for each part. A twelve-hour clock would give
    // 030509 for both times, and the two pictures would share a name.
    EXPECT_EQ(GameplayUtils::ScreenshotPath("/data", 1920, 1080, morning), "/data/screen-1920x1080-260704-030509.png");
    EXPECT_NE(GameplayUtils::ScreenshotPath("/data", 1920, 1080, morning),
              GameplayUtils::ScreenshotPath("/data", 1920, 1080, afternoon));
}

class FakeScreen : public GameplayUtils::ScreenCapture {
public:
    int ScreenWidth() const override { return 640; }
    int ScreenHeight() const override { return 360; }
    bool CaptureScreenshot(const std::string& path, int superSize) override {
        shots.push_back(path + " x" + std::to_string(superSize));
        return true;
    }
    std::vector<std::string> shots;
};

TEST(GameplayUtilsTest, ScreenshotIsMagnifiedAndWrittenToTheDataFolder) {
    const std::string folder = ::testing::TempDir() + "screenshot_data";
    // Declared before the world, so it is destroyed after it and the folder goes last.
    struct RemovedAfterTheWorld {
        std::string path;
        ~RemovedAfterTheWorld() { std::filesystem::remove_all(path); }
    } cleanup{folder};
    engine::WorldOptions options;
    options.dataDirectory = folder;
    engine::World world(options);
    world.clock.SetUtcNow(engine::DateTime(2026, 7, 4, 15, 5, 9, 0, engine::DateTimeKind::Utc));
    FakeScreen screen;
    GameplayUtils::InstallScreenCapture(&screen);
    engine::LogCapture log;
    GameplayUtils::PerformScreenshot();
    // The name gives the size of the finished picture: 640 * 3 = 1920 by 360 * 3 = 1080.
    GameplayUtils::PerformScreenshot(3);
    EXPECT_EQ(screen.shots, (std::vector<std::string>{folder + "/screen-640x360-260704-150509.png x1",
                                                      folder + "/screen-1920x1080-260704-150509.png x3"}));
    EXPECT_TRUE(log.Contains("Screenshot saved to location: " + folder + "/screen-640x360-260704-150509.png"));
    // The screen is a local of this test, so it is taken out before its life ends.
    GameplayUtils::InstallScreenCapture(nullptr);
}

TEST(StringsUtilityTest, ShortNumberTexts) {
    // Up to 9999 the number stays as it is. Longer ones get two decimals below 100 units and one
    // from there on, without trailing zeros: 12.34k, 123.5k, 10k. The unit is chosen before
    // rounding, which is why 999999 becomes 1000k and not 1M.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {-5, "-5"},         {9999, "9999"},        {10000, "10k"},
        {12340, "12.34k"},  {123456, "123.5k"}, {999999, "1000k"},     {1000000, "1M"},
        {1234567, "1.23M"}, {1235000, "1.24M"}, {123456789, "123.5M"}, {100000000, "100M"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(StringsUtility::FormatNumber(number), text) << number;
}

TEST(ExtensionMethodsTest, LayerMasksAndChildRemoval) {
    EXPECT_TRUE(ExtensionMethods::LayerInMask(1 << 5, 5));
    // The layer number wraps at 32: 37 - 32 = 5.
    EXPECT_TRUE(ExtensionMethods::LayerInMask(1 << 5, 37));
    EXPECT_FALSE(ExtensionMethods::LayerInMask(1 << 5, 4));

    engine::World world;
    auto& parent = engine::GameObject::Create("Parent");
    engine::Ref<engine::GameObject> child = &engine::GameObject::Create("Child");
    child->GetTransform().SetParent(&parent.GetTransform());
    ExtensionMethods::DestroyChildrens(parent.GetTransform());
    // The child leaves its parent at once; that the object is gone is checked after a step,
    // through a Ref that has turned empty.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    world.Step();
    EXPECT_FALSE(child);
}

// The subject has its children in another order. Pairing by index alone would give Head the place
// of Hips, so children whose names differ are matched by name. Tail has no partner and none is
// made for it.
TEST(UtilsTest, CopyTransformsPairsChildrenByIndexThenByName) {
    engine::World world;
    auto make = [](const char* name, engine::Transform* parent) -> engine::Transform& {
        auto& t = engine::GameObject::Create(name).GetTransform();
        if (parent != nullptr) t.SetParent(parent, false);
        return t;
    };
    engine::Transform& source = make("Rig", nullptr);
    make("Hips", &source).SetLocalPosition({0, 1, 0});
    make("Head", &source).SetLocalPosition({0, 2, 0});
    make("Tail", &source).SetLocalPosition({0, 3, 0});
    source.SetLocalScale({2, 2, 2});

    engine::Transform& subject = make("Copy", nullptr);
    engine::Transform& head = make("Head", &subject);
    engine::Transform& hips = make("Hips", &subject);
    Utils::CopyTransforms(source, subject);
    EXPECT_EQ(subject.LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(hips.LocalPosition(), engine::Vector3(0, 1, 0));
    EXPECT_EQ(head.LocalPosition(), engine::Vector3(0, 2, 0));
    EXPECT_EQ(subject.ChildCount(), 2);
}

class Lonely : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
};

TEST(SingletonTest, FindsOrCreatesTheLiveComponent) {
    engine::World world;
    Lonely& made = Singleton<Lonely>::Instance();
    EXPECT_EQ(made.GetGameObject().Name(), "(singleton)game::core::(anonymous namespace)::Lonely");
    EXPECT_EQ(&Singleton<Lonely>::Instance(), &made);
    // An inactive object is passed over, so the look-up finds the placed component instead of the
    // one it made.
    made.GetGameObject().SetActive(false);
    auto& placed = engine::GameObject::Create("Placed").AddComponent<Lonely>();
    EXPECT_EQ(&Singleton<Lonely>::Instance(), &placed);
}

TEST(DistanceComparerTest, SortsNearestFirst) {
    engine::World world;
    std::vector<engine::Transform*> items;
    for (float x : {5.0f, -1.0f, 3.0f}) {
        auto& t = engine::GameObject::Create("Item").GetTransform();
        t.SetPosition({x, 0, 0});
        items.push_back(&t);
    }
    DistanceComparer<engine::Transform> comparer;
    comparer.playerPosition = {0, 0, 0};
    // The comparer is copied into the sort, so the player's position has to be set first. The
    // distances are 5, 1 and 3.
    std::sort(items.begin(), items.end(), comparer);
    EXPECT_EQ(items[0]->Position().x, -1.0f);
    EXPECT_EQ(items[2]->Position().x, 5.0f);
    // An item may not come before itself, as std::sort requires of its ordering.
    EXPECT_EQ(comparer.Compare(*items[0], *items[0]), 0);
}

// The first executer stays the instance, and a second one has its own object destroyed. Five
// callbacks run in a step, so of seven the last two wait for the next.
TEST(MainThreadExecuterTest, RunsAFewCallbacksPerFrameInOrder) {
    engine::World world;
    auto& executer = engine::GameObject::Create("Executer").AddComponent<MainThreadExecuter>();
    auto& second = engine::GameObject::Create("Second").AddComponent<MainThreadExecuter>();
    EXPECT_EQ(MainThreadExecuter::Instance(), &executer);
    EXPECT_TRUE(second.GetGameObject().IsDestroying());
    std::vector<int> ran;
    // The number is captured by value because the callbacks run after the loop has ended.
    for (int i = 0; i < 7; ++i) executer.Run([&ran, i] { ran.push_back(i); });
    world.Step();
    EXPECT_EQ(ran.size(), 5u);
    world.Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace game::core
