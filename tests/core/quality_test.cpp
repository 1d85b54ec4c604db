/*
 * Covers graphics quality from two sides: levels set by code or widgets, and levels chosen by
 * testing the device. QualityManager stores the level and clip distance in the profile and, when a
 * waiting panel exists, changes camera and fog only after some game time. PerformanceDetecting
 * runs groups of tests in turn, averages their scores and turns the mean into a level. Settled and
 * Detection build these two scenes; the last tests run the processor, frame and creation tests on
 * their own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera_controls/camera/camera_manager.h"
#include "city/traffic/traffic_manager.h"
#include "core/persistence/base_profile.h"
#include "core/quality/cpu_test.h"
#include "core/quality/fps_test.h"
#include "core/quality/instantiate_test.h"
#include "core/quality/performance_detecting.h"
#include "core/quality/quality_button.h"
#include "core/quality/quality_manager.h"
#include "core/quality/quality_slider.h"
#include "core/quality/waiting_panel_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/settings/settings.h"
#include "engine/ui/slider.h"

namespace game::core {
namespace {

// Reads the profile directly, so a check sees what was stored and not what QualityManager derives
// from it.
int StoredInt(const char* key) {
    return BaseProfile::GetValue<int32_t>(key);
}

// A city with a camera manager, a waiting panel, traffic and the quality manager.
struct Settled {
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::GameObject* panel = nullptr;
    city::TrafficManager* traffic = nullptr;

    Settled() {
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::Camera& far = engine::GameObject::Create("Far City").AddComponent<engine::Camera>();
        auto& cameras = engine::GameObject::Create("GameCamera").AddComponent<camera_controls::CameraManager>();
        cameras.MainCamera = camera;
        cameras.FarCityCamera = &far;
        engine::GameObject& waiting = engine::GameObject::Create("Waiting");
        panel = &engine::GameObject::Create("Panel");
        // Hidden at first, so finding it active later proves that a quality change opened it. It
        // is a separate object from the controller, which stays active meanwhile.
        panel->SetActive(false);
        waiting.AddComponent<WaitingPanelController>().PanelWaiting = panel;
        traffic = &engine::GameObject::Create("Traffic").AddComponent<city::TrafficManager>();
        // Added last, so that the camera, the panel and the traffic are there for the change the
        // manager makes on starting.
        engine::GameObject::Create("Quality").AddComponent<QualityManager>();
        world.Step();
        // The 3.5 s outlast a whole change, which the first test below finds finished 3.2 s after
        // its request. A shorter wait would let the start-up change run into the one under test.
        world.RunFor(3.5);  // the start-up change settles
    }
};

TEST(QualityManagerTest, AMidChangeStoresItsClipAndTheCameraUsesTheLevelsOwn) {
    Settled s;
    EXPECT_EQ(s.camera->farClipPlane, 112.0f);  // level 9 at start-up
    QualityManager::ChangeQuality(QualityLvls::Mid, true);
    // The level, a clip of 250 and the shader limit are set at once, while the panel is up. Within
    // 2.1 s the level's own clip of 96 replaces the stored 250, so code reading the profile in
    // between sees the larger number.
    EXPECT_EQ(StoredInt("QualityLevel"), 7);
    EXPECT_EQ(StoredInt("FarClipPlane"), 250);
    EXPECT_EQ(QualityManager::QualityLvl(), 1);
    EXPECT_EQ(QualityManager::ShaderLod(), 700);
    EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 700);
    EXPECT_TRUE(s.panel->ActiveSelf());
    s.world.RunFor(2.1);
    EXPECT_EQ(StoredInt("FarClipPlane"), 96);
    EXPECT_EQ(s.camera->farClipPlane, 96.0f);
    const engine::RenderSettingsState& render = engine::RenderSettings::Current();
    EXPECT_TRUE(render.fog);
    EXPECT_EQ(render.fogMode, engine::FogMode::Linear);
    // Fog starts at 0.8 of the clip distance: 96 x 0.8 = 76.8.
    EXPECT_FLOAT_EQ(render.fogStartDistance, 76.8f);
    EXPECT_FLOAT_EQ(render.fogEndDistance, 800.0f);
    // 3.2 s after the request the panel is closed again, with the camera already changed.
    s.world.RunFor(1.1);
    EXPECT_FALSE(s.panel->ActiveSelf());
}

TEST(QualityManagerTest, WithoutAWaitingPanelTheCameraTakesTheNewLevelAtOnce) {
    struct Case {
        QualityLvls lvl;
        float farClip;
        bool fog;
        float fogStart;
    };
    const Case cases[] = {{QualityLvls::Low, 88, false, 0}, {QualityLvls::Mid, 96, true, 76.8f}};
    for (const Case& c : cases) {
        Settled s;
        // Without a panel there is nothing to wait for: camera and fog change inside the
        // ChangeQuality call, and the checks below run without any game time passing.
        engine::DestroyImmediate(&WaitingPanelController::Instance()->GetGameObject());
        ASSERT_EQ(s.camera->farClipPlane, 112.0f);  // stored level 9
        QualityManager::ChangeQuality(c.lvl, true);
        EXPECT_EQ(s.camera->farClipPlane, c.farClip) << static_cast<int>(c.lvl);
        EXPECT_EQ(engine::RenderSettings::Current().fog, c.fog) << static_cast<int>(c.lvl);
        if (c.fog) {
            EXPECT_FLOAT_EQ(engine::RenderSettings::Current().fogStartDistance, c.fogStart);
        }
    }
}

TEST(QualityManagerTest, LevelsOutsideTheTableBecomeTheLowestWithoutFog) {
    Settled s;
    engine::LogCapture log;
    // Level 5 lies below the lowest, 6, and is replaced by it. The logged event still carries the
    // number that was asked for.
    QualityManager::ChangeQuality(5, true);
    EXPECT_EQ(StoredInt("QualityLevel"), 6);
    EXPECT_EQ(StoredInt("FarClipPlane"), 180);
    // This value counts from 0 where the stored level counts from 6: a stored 6 reads as 0, and
    // the 7 of the Mid test as 1.
    EXPECT_EQ(QualityManager::QualityLvl(), 0);
    EXPECT_TRUE(log.Contains("quality_5"));
    // The lowest level carries three of each in the traffic.
    EXPECT_EQ(s.traffic->MaxCountPedestrians, 3);
    EXPECT_EQ(s.traffic->MaxCountVehicles, 3);
    s.world.RunFor(2.1);
    EXPECT_FALSE(engine::RenderSettings::Current().fog);
    EXPECT_EQ(s.camera->farClipPlane, 88.0f);
}

TEST(QualityManagerTest, TrafficCountsAreLimitedWhenStored) {
    Settled s;
    struct Case {
        int set;
        int storedVehicles;
        int storedPedestrians;
    };
    // Both counts are stored as at least 3, vehicles as at most 10 and pedestrians as at most 8.
    // So 2 becomes 3, 9 stays 9 vehicles but becomes 8 pedestrians, and 25 becomes 10 and 8.
    const Case cases[] = {{2, 3, 3}, {3, 3, 3}, {4, 4, 4}, {9, 9, 8}, {25, 10, 8}};
    for (const Case& c : cases) {
        QualityManager::SetCountVehicles(c.set);
        QualityManager::SetCountPedestrians(c.set);
        EXPECT_EQ(QualityManager::CountVehicles(), c.storedVehicles) << c.set;
        EXPECT_EQ(QualityManager::CountPedestrians(), c.storedPedestrians) << c.set;
        // The traffic director gets the value as passed.
        EXPECT_EQ(s.traffic->MaxCountVehicles, c.set);
        EXPECT_EQ(s.traffic->MaxCountPedestrians, c.set);
    }
}

TEST(QualityManagerTest, InstanceIsRequired) {
    // This world has no manager, and Instance() raises instead of returning null.
    engine::World world;
    EXPECT_THROW(QualityManager::Instance(), engine::InstanceMissing);
}

TEST(QualityWidgetsTest, ButtonMarksTheCurrentLevelAndSliderShowsTheStoredClip) {
    Settled s;
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    QualityButton& high = engine::GameObject::Create("High").AddComponentWith<QualityButton>([&](QualityButton& b) {
        b.QualityLvl = QualityLvls::High;
        b.ApplyNow = false;
        b.OnStateObject = &marker;
    });
    // Level 9 is current after start-up, so the button for High switches off its marker, which was
    // active when created.
    EXPECT_FALSE(marker.ActiveSelf());
    engine::GameObject& sliderObject = engine::GameObject::Create("ViewDistance");
    engine::Slider& slider = engine::GameObject::Create("Slider").AddComponent<engine::Slider>();
    // The slider must be a child before QualitySlider is added, because the component sets the
    // slider's range and value as it wakes.
    slider.GetTransform().SetParent(&sliderObject.GetTransform(), false);
    QualitySlider& view = sliderObject.AddComponent<QualitySlider>();
    EXPECT_EQ(slider.MinValue(), 180.0f);
    EXPECT_EQ(slider.MaxValue(), 650.0f);
    EXPECT_EQ(slider.Value(), 180.0f);  // the stored 112 is clamped by the slider's range

    high.SetQualityLvl();
    EXPECT_TRUE(marker.ActiveSelf());
    // High stores a clip of 450, which lies between 180 and 650 and is shown as it is. The slider
    // follows the change although nothing here calls it.
    EXPECT_EQ(slider.Value(), 450.0f);
    // The clip is stored as a whole number with the fraction cut off: 333.7 becomes 333 and is not
    // rounded to 334.
    view.ChangeValue(333.7f);
    EXPECT_EQ(StoredInt("FarClipPlane"), 333);
}

// A test whose report the story gives.
class ScriptedTest : public PerformanceTest {
public:
    using PerformanceTest::PerformanceTest;
    void Init() override {
        ++inits;
        // A test listed in two groups is started twice, so the end mark from the first run has to
        // be cleared.
        IsEnd = false;
    }
    void EndTesting() override { Report(score); }
    // The score is set first, because EndTesting reports whatever it holds at that moment. The
    // report can start the next group before this returns, so the same test may already have been
    // through Init again.
    void Finish(float value) {
        score = value;
        EndTesting();
    }
    float score = 0;
    int inits = 0;
};

struct Detection {
    // Declared before the world, so it catches what is logged from the first step on and is
    // destroyed after the world.
    engine::LogCapture log;
    engine::World world;
    PerformanceDetecting* detecting = nullptr;
    std::vector<ScriptedTest*> tests;

    explicit Detection(int groups, int memoryMb = 2048) {
        // Stored before the step below, in which the detection reads it: 2048 lets the groups be
        // tested, 512 ends the run at once.
        engine::Settings::SetInt("standin_system_memory_mb", memoryMb);
        engine::GameObject& object = engine::GameObject::Create("Detecting");
        detecting = &object.AddComponent<PerformanceDetecting>();
        for (int g = 0; g < groups; ++g) {
            ScriptedTest& t = engine::GameObject::Create("Test" + std::to_string(g)).AddComponent<ScriptedTest>();
            tests.push_back(&t);
            detecting->TestGroups.push_back({"Group" + std::to_string(g), {&t}});
        }
        world.Step();
    }
    // Gives false when nothing was stored, which is what the slow results leave behind.
    bool Detected() const { return BaseProfile::ResolveValue<bool>("PerformanceDetected", false); }
};

TEST(PerformanceDetectingTest, ScoresPickLevelsAtExclusiveThresholds) {
    struct Case {
        float score;
        int level;
        const char* event;
        bool stored;
    };
    // A score must exceed a threshold to reach its level: 96 gives ultra but 95 only hi, and 70
    // only mid. Low and slow share level 6; they differ in the event, and 20 leaves
    // PerformanceDetected unset where 21 sets it.
    const Case cases[] = {
        {96, 9, "quality_ultra", true},  {95, 8, "quality_hi", true},  {70, 7, "quality_mid", true},
        {50.5f, 7, "quality_mid", true}, {21, 6, "quality_low", true}, {20, 6, "quality_slow", false},
    };
    for (const Case& c : cases) {
        Detection d(1);
        d.detecting->StartTestGrop();
        d.tests[0]->Finish(c.score);
        EXPECT_TRUE(d.detecting->testEnd) << c.score;
        EXPECT_EQ(StoredInt("QualityLevel"), c.level) << c.score;
        EXPECT_TRUE(d.log.Contains(c.event)) << c.score;
        EXPECT_EQ(d.Detected(), c.stored) << c.score;
    }
}

TEST(PerformanceDetectingTest, AWeakFirstGroupEndsTheRunEarly) {
    Detection d(2);
    d.detecting->StartTestGrop();
    // A mean of 30 is too weak to go on. The second group is never started, and the 30 alone
    // decides, which gives low.
    d.tests[0]->Finish(30);
    EXPECT_TRUE(d.detecting->testEnd);
    EXPECT_EQ(d.tests[1]->inits, 0);
    EXPECT_EQ(StoredInt("QualityLevel"), 6);
    EXPECT_TRUE(d.log.Contains("quality_low"));
    EXPECT_TRUE(d.Detected());
}

TEST(PerformanceDetectingTest, LittleMemoryConcludesAtOnceAsSlowWithoutStoring) {
    // The run ends in the step made by the constructor, so StartTestGrop is not called and no
    // score is reported.
    Detection d(1, 512);
    EXPECT_TRUE(d.detecting->testEnd);
    EXPECT_EQ(StoredInt("QualityLevel"), 6);
    EXPECT_TRUE(d.log.Contains("quality_slow"));
    EXPECT_FALSE(d.Detected());
    // The run happens once per World.
    EXPECT_FALSE(PerformanceDetecting::isCheck());
}

TEST(PerformanceDetectingTest, RunsOncePerWorldAndAgainInTheNext) {
    // In the second pass a new world has to clear the once-only mark. A mark that outlived its
    // world would leave first.startTesting false there.
    for (int run = 0; run < 2; ++run) {
        engine::World world;
        engine::Settings::SetInt("standin_system_memory_mb", 2048);
        auto& first = engine::GameObject::Create("First").AddComponent<PerformanceDetecting>();
        world.Step();
        auto& second = engine::GameObject::Create("Second").AddComponent<PerformanceDetecting>();
        world.Step();
        EXPECT_TRUE(first.startTesting) << "run " << run;
        EXPECT_FALSE(second.startTesting) << "run " << run;
    }
}

TEST(PerformanceDetectingTest, ATestInTwoGroupsKeepsItsSecondScore) {
    Detection d(1);
    ScriptedTest& other = engine::GameObject::Create("Other").AddComponent<ScriptedTest>();
    // The first group's test is listed again, together with a new one, so it reports twice in a
    // single run.
    d.detecting->TestGroups.push_back({"Again", {d.tests[0], &other}});
    d.detecting->StartTestGrop();
    // Unlike the 30 in the weak-group test, 60 is enough to go on, and the second group starts
    // within this call.
    d.tests[0]->Finish(60);
    EXPECT_FALSE(d.detecting->testEnd);
    EXPECT_EQ(d.tests[0]->inits, 2);
    d.tests[0]->Finish(100);
    // Results are kept by test, so the 100 replaces the 60 and adds no entry. With the other
    // test's 92 the mean is 96, just above the 95 needed for level 9; with the old 60 it would be
    // 76.
    EXPECT_EQ(d.detecting->testResults.size(), 1u);
    EXPECT_EQ(d.detecting->testResults.at(d.tests[0]), 100.0f);
    other.Finish(92);
    EXPECT_TRUE(d.detecting->testEnd);
    EXPECT_EQ(StoredInt("QualityLevel"), 9);  // mean 96
}

TEST(PerformanceTestsTest, ProcessorTestRunsOnItsBuiltInTextAndEnds) {
    engine::World world;
    // Six lines of bases without their headers and line breaks, plus the nine patterns.
    EXPECT_EQ(CPUTest::RunWorkload(), 361u + 9u);
    EXPECT_EQ(CPUTest::variantsCopy()[1], "[cgt]gggtaaa|tttaccc[acg]");
    CPUTest& cpu = engine::GameObject::Create("Cpu").AddComponent<CPUTest>();
    cpu.DetectingTime = 0.5f;
    double clock = 0;
    cpu.Init();
    // A clock that moves on 5 ms at each reading makes the score independent of the machine's real
    // speed.
    cpu.clockMs = [&clock] { return clock += 5; };  // each pass takes 5 ms
    std::vector<float> scores;
    engine::Subscription join1 =
        cpu.EndTestingEvent.Join([&](float score, PerformanceTest*) { scores.push_back(score); });
    world.RunFor(1);
    // One report only, although the world runs on for half a second after DetectingTime.
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_FLOAT_EQ(scores[0], 90.0f);  // 100 - 2 x 5 ms
    EXPECT_TRUE(cpu.IsEnd);
}

TEST(PerformanceTestsTest, FrameTestScoresTheFrameRateAgainstItsTarget) {
    engine::World world;
    FpsTest& fps = engine::GameObject::Create("Fps").AddComponent<FpsTest>();
    fps.DetectingTime = 2;
    std::vector<float> scores;
    engine::Subscription join2 =
        fps.EndTestingEvent.Join([&](float score, PerformanceTest*) { scores.push_back(score); });
    fps.Init();
    world.RunFor(3);
    ASSERT_EQ(scores.size(), 1u);
    // About 60 frames a second against 58.
    EXPECT_NEAR(scores[0], 60.0f * 100 / 58, 2.0f);
}

TEST(PerformanceTestsTest, CreationTestKeepsItsLimitAndCountsFailures) {
    engine::World world;
    world.prefabs.Register("Box", []() -> engine::GameObject& { return engine::GameObject::Create("Box"); });
    engine::GameObject& point = engine::GameObject::Create("Point");
    InstantiateTest& test = engine::GameObject::Create("Create").AddComponent<InstantiateTest>();
    // Only Box is registered, so attempts to create Missing fail and cost points.
    test.InstantiateObjects = {{"Box"}, {"Missing"}};
    test.InstantiatePoints = {&point.GetTransform()};
    test.InstantiateObjectsCount = 40;
    test.MaxObjectOnScene = 5;
    test.DetectingTime = 0.4f;  // 100 a second: five a physics step
    // The score counts down from this value in steps of 10, which the last two checks rely on:
    // below 1000, and by a multiple of 10.
    test.Result = 1000;
    std::vector<float> scores;
    engine::Subscription join3 =
        test.EndTestingEvent.Join([&](float score, PerformanceTest*) { scores.push_back(score); });
    test.Init();
    EXPECT_FLOAT_EQ(test.Counter, 2.0f);
    world.RunFor(2);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(test.count, 40);
    // Forty creations are asked for, but no more than MaxObjectOnScene may be left under the
    // point, and the list of live objects keeps the same limit.
    EXPECT_LE(point.GetTransform().ChildCount(), 5);
    const int made = static_cast<int>(test.ObjectsInScene.size());
    EXPECT_LE(made, 5);
    EXPECT_LT(scores[0], 1000.0f);
    EXPECT_EQ(static_cast<int>(1000 - scores[0]) % 10, 0);
}

}  // namespace
}  // namespace game::core
