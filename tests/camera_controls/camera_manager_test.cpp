/*
 * Drives the camera manager frame by frame and checks which mode runs, where the camera ends up
 * and when a change takes effect. Each test builds its own rig with a current third-person mode
 * and a waiting look-at mode, changes something through the manager, steps the world, then reads
 * the camera's transform and the calls and counters that the modes record. Mode changes and skill
 * pauses act inside the call, while poses and blends need a step to show. Frame counts matter,
 * because the rig is already started when a test begins but has not yet stepped.
 */
#include "camera_controls/camera/camera_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "camera_controls/camera/skill_shake.h"
#include "camera_controls/input/input_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/ui/scripted_input.h"
#include "tests/camera_controls/camera/camera_rig.h"
#include "tests/camera_controls/camera/pose_mode.h"

namespace game::camera_controls {
namespace {

using testing::CameraRig;
using testing::PoseMode;

// A rig with a third-person and a look-at stand-in, the first current.
struct TwoModes {
    // The rig comes first because the constructor body makes both modes under it; the pointers
    // borrow those components and do not own them.
    CameraRig rig;
    PoseMode* third = nullptr;
    PoseMode* look = nullptr;
    explicit TwoModes(double frameStep = 1.0 / 60.0) : rig(frameStep) {
        third = &rig.Child("ThirdPerson").AddComponent<PoseMode>();
        look = &rig.Child("LookAt").AddComponent<PoseMode>();
        look->type = Modes2::Type::LookAt;
        third->position = {0, 2, -4};
        // Start comes after both modes exist and after the third-person pose is set, so the first
        // frame already has the pose (0, 2, -4) and the look-at mode can be registered as well.
        rig.Start(third);
    }
};

TEST(CameraManager, ItsFrameStepFillsTheInputSlotsBeforeTheModeRuns) {
    TwoModes t;
    engine::ScriptedInput& script = t.rig.world.Module<engine::ScriptedInput>();
    script.HoldButton("Sprint", 2);
    t.rig.world.Step();
    EXPECT_TRUE(t.rig.input->GetInput(InputType::Sprint, false));
    t.rig.world.Step(2);
    // The default passed here is true, so a false result must come from the slot itself. The same
    // trick in the other direction is used for the first read.
    EXPECT_FALSE(t.rig.input->GetInput(InputType::Sprint, true));  // refilled with the release
    // One step plus two steps gives three frames, all run by the current mode; the other mode gets
    // none.
    EXPECT_EQ(t.third->frames, 3);
    EXPECT_EQ(t.look->frames, 0);
}

TEST(CameraManager, TheFirstModeIsActivatedInOrderAndTakesThePoseAtOnce) {
    TwoModes t;
    // These calls are recorded before any step: the activation is finished when the rig's
    // constructor returns.
    EXPECT_EQ(t.third->calls, (std::vector<std::string>{"Init", "OnActivate", "Reset"}));
    EXPECT_TRUE(t.third->GetGameObject().ActiveSelf());
    EXPECT_FALSE(t.look->GetGameObject().ActiveSelf());  // registered and switched off
    EXPECT_EQ(t.third->Target.Get(), t.rig.target);
    t.rig.world.Step();
    EXPECT_FALSE(t.rig.manager->IsTransition());
    // Exact equality is intended: the first mode has nothing to blend from, so one frame puts the
    // camera on its pose.
    EXPECT_EQ(t.rig.camera->GetTransform().Position(), engine::Vector3(0, 2, -4));
}

TEST(CameraManager, AMissingModeRaisesAndTheSameModeChangesNothing) {
    TwoModes t;
    try {
        t.rig.manager->GetCameraModeByType(Modes2::Type::Dead);
        FAIL() << "no Dead mode, yet found";
    } catch (const std::exception& e) {
        // The whole text is compared, spelling included, so rewording the message in the manager
        // fails this test.
        EXPECT_STREQ(e.what(), "Camera Manager not contains moode for 'Dead' mode type.");
    }
    EXPECT_THROW(t.rig.manager->SetMode(Modes2::Type::Fly, true), std::exception);
    t.rig.manager->SetMode(Modes2::Type::ThirdPerson, true);
    // The call above passed true for fast, so a flag still false shows that the same-mode check
    // returns before the speed is stored.
    EXPECT_FALSE(t.rig.manager->FastTranslation);  // not even the speed pair
    // The three calls are Init, OnActivate and Reset from the first activation.
    EXPECT_EQ(t.third->calls.size(), 3u);
}

// However far apart the poses, a blend ends within its longest duration.
TEST(CameraManager, ABlendEndsWithinItsPairsLongestDuration) {
    struct Case {
        bool fast;
        float within;
    };
    for (const Case c : {Case{false, 1.05f}, Case{true, 0.55f}}) {
        // A fresh rig for each speed, so the second case does not start from the pose or the mode
        // that the first one left.
        TwoModes t;
        t.rig.world.Step(2);
        t.look->position = {300, 80, 500};
        t.look->rotation = engine::Euler(30, 170, 0);
        int finished = 0;
        // The counter is declared before the subscription, so it outlives the callback that refers
        // to it.
        engine::Subscription done = t.rig.manager->RegisterTransitionCallback([&] { ++finished; });
        t.rig.manager->SetMode(Modes2::Type::LookAt, c.fast);
        // Deactivation happens inside SetMode, before the next frame, although the blend has yet
        // to start moving the camera.
        EXPECT_EQ(t.third->calls.back(), "OnDeactivate");
        EXPECT_FALSE(t.third->GetGameObject().ActiveSelf());
        t.rig.world.Step();
        EXPECT_TRUE(t.rig.manager->IsTransition());
        const engine::Vector3 early = t.rig.camera->GetTransform().Position();
        // The poses lie about 592 units apart, from (0, 2, -4) to (300, 80, 500), so being more
        // than 10 away after one frame rules out a jump.
        EXPECT_GT(engine::Distance(early, {300, 80, 500}), 10) << c.fast;  // sliding, not jumping
        t.rig.Seconds(c.within);
        EXPECT_FALSE(t.rig.manager->IsTransition()) << c.fast;
        // Exactly one: the callback must neither be skipped nor repeated on later frames.
        EXPECT_EQ(finished, 1) << c.fast;
        EXPECT_LT(engine::Distance(t.rig.camera->GetTransform().Position(), {300, 80, 500}), 0.05f) << c.fast;
    }
}

TEST(CameraManager, AnAngleBlendTakesTheShortWayRound) {
    TwoModes t;
    t.third->rotation = engine::Euler(0, 350, 0);
    t.look->rotation = engine::Euler(0, 10, 0);
    // Equal positions leave the rotation as the one thing that blends.
    t.look->position = t.third->position;
    t.rig.world.Step(2);
    t.rig.manager->SetMode(Modes2::Type::LookAt, false);
    for (int i = 0; i < 60; ++i) {
        t.rig.world.Step();
        const float yaw = t.rig.camera->GetTransform().EulerAngles().y;
        // From 350 to 10 degrees the short way is 20 degrees through 0, so the yaw stays at 350 or
        // above, or at 10 or below, with 0.1 of tolerance. The long way would pass through 180 and
        // fail.
        EXPECT_TRUE(yaw >= 349.9f || yaw <= 10.1f) << yaw;
    }
}

TEST(CameraManager, WhilePausedTheModeDoesNotPlaceTheCameraButEffectsRun) {
    TwoModes t;
    t.rig.world.Step();
    SkillShake& shake = t.rig.effects->Create<SkillShake>();
    shake.Loop = true;
    shake.Play();
    // Taken after one normal frame and before time stops, so any later placement would raise the
    // count above it.
    const int placed = t.third->placements;
    engine::Time::SetTimeScale(0);
    t.rig.world.Step(3);
    EXPECT_EQ(t.third->placements, placed);
    // One frame before the pause and three during it.
    EXPECT_EQ(t.third->frames, 4);  // the frame step still runs
    EXPECT_TRUE(shake.Playing());
    EXPECT_FLOAT_EQ(shake.timeout, 0);  // no time passes, but its step ran on the pose
}

TEST(CameraManager, TheSkillPauseHoldsTheCameraAndPutsTheKeptModeBack) {
    TwoModes t;
    t.rig.world.Step();
    t.rig.manager->SetCamSkill(0.5f);
    EXPECT_EQ(t.rig.manager->GetCurrentCameraMode(), nullptr);
    const int frames = t.third->frames;
    t.rig.Seconds(0.25f);
    EXPECT_EQ(t.third->frames, frames);  // neither the input fill nor a mode runs
    // With the 0.25 s above this makes 0.55 s, just past the 0.5 s pause.
    t.rig.Seconds(0.3f);
    EXPECT_EQ(t.rig.manager->GetCurrentCameraMode(), t.third);
    EXPECT_EQ(t.third->calls.size(), 3u);  // no new Init, activation or blend

    // A mode made current during a pause is replaced by the kept one, without deactivation.
    t.rig.manager->SetCamSkill(0.2f);
    // SetMode still works while no mode is current, but the kept mode wins when the 0.2 s run out.
    t.rig.manager->SetMode(Modes2::Type::LookAt, false);
    EXPECT_EQ(t.rig.manager->GetCurrentCameraMode(), t.look);
    t.rig.Seconds(0.3f);
    EXPECT_EQ(t.rig.manager->GetCurrentCameraMode(), t.third);
    EXPECT_NE(t.look->calls.back(), "OnDeactivate");

    // A second pause while one runs keeps the third-person mode; the later end decides.
    t.rig.manager->SetMode(Modes2::Type::LookAt, false);
    // The first pause keeps the look-at mode and ends at 0.2 s, so look is current at 0.3 s. The
    // second starts while no mode is current, falls back to the third-person mode and ends at 0.4
    // s, so third is current at 0.5 s.
    t.rig.manager->SetCamSkill(0.2f);
    t.rig.manager->SetCamSkill(0.4f);
    t.rig.Seconds(0.3f);
    EXPECT_EQ(t.rig.manager->GetCurrentCameraMode(), t.look);
    t.rig.Seconds(0.2f);
    EXPECT_EQ(t.rig.manager->GetCurrentCameraMode(), t.third);

    t.rig.manager->SetCamSkill(0);  // restored in the same call
    EXPECT_EQ(t.rig.manager->GetCurrentCameraMode(), t.third);
}

TEST(CameraManager, TheFrustumTestCountsABoxThatStillTouchesTheView) {
    TwoModes t;
    // With the camera at the origin looking along z, the points below are also distances in front
    // of it. The step is needed to move the camera there.
    t.third->position = {0, 0, 0};
    t.rig.world.Step();
    engine::Camera& camera = *t.rig.camera;
    camera.farClipPlane = 100;
    // Just beyond the far plane, and a little farther.
    EXPECT_TRUE(t.rig.manager->IsInCameraFrustrum({0, 0, 100.04f}));
    // The box around the point reaches the far plane at 100 from 0.04 beyond it but not from 0.2,
    // so its half size lies between the two.
    EXPECT_FALSE(t.rig.manager->IsInCameraFrustrum({0, 0, 100.2f}));
    EXPECT_TRUE(t.rig.manager->IsInCameraFrustrum({0, 0, 50}));
    EXPECT_FALSE(t.rig.manager->IsInCameraFrustrum({0, 0, -5}));
}

TEST(CameraManager, MaximumVisibilityHoldsTheMainCamerasFarClip) {
    TwoModes t;
    engine::Camera& far = t.rig.Child("FarCity").AddComponent<engine::Camera>();
    t.rig.manager->FarCityCamera = &far;
    t.rig.manager->SetCamerasClipDistance(300);
    EXPECT_FLOAT_EQ(t.rig.camera->farClipPlane, 300);
    // The far camera starts 10 units before the main one ends, 300 - 10 = 290, so the two ranges
    // overlap.
    EXPECT_FLOAT_EQ(far.nearClipPlane, 290);
    t.rig.manager->SetMaxVisible(true);
    EXPECT_FLOAT_EQ(t.rig.camera->farClipPlane, 850);
    EXPECT_EQ(far.cullingMask, 0);
    t.rig.manager->SetCamerasClipDistance(200);
    // The held 850 survives a new distance, which must not shorten the view while maximum
    // visibility is on.
    EXPECT_FLOAT_EQ(t.rig.camera->farClipPlane, 850);
    t.rig.manager->SetMaxVisible(false);
    // The distance is given again after the release; the check below rests on this call, not on
    // the 200 passed during the hold.
    t.rig.manager->SetCamerasClipDistance(200);
    EXPECT_FLOAT_EQ(t.rig.camera->farClipPlane, 200);
}

TEST(CameraManager, ShakesPlayTheOneSkillShakeWithTenTimesTheStrength) {
    TwoModes t;
    t.rig.manager->ShakeCamera(2, 0.3f, 0.1f, 0.2f, 15);
    SkillShake* shake = t.rig.manager->cameraEffect.Get();
    ASSERT_NE(shake, nullptr);
    // The strength argument 0.3 becomes a size of 3, and 0.1 in the second call becomes 1.
    EXPECT_FLOAT_EQ(shake->Size, 3);
    EXPECT_FLOAT_EQ(shake->Length, 2);
    EXPECT_TRUE(shake->Playing());
    t.rig.Seconds(0.5f);
    t.rig.manager->ShakeCamera(1, 0.1f, 0.1f, 0.1f, 5);
    EXPECT_EQ(t.rig.manager->cameraEffect.Get(), shake);  // the same instance, restarted
    EXPECT_FLOAT_EQ(shake->Size, 1);
    // Half a second had passed on the first shake, so zero shows that the second call started the
    // clock again.
    EXPECT_FLOAT_EQ(shake->timeout, 0);
    t.rig.manager->StopShakeCamera();
    EXPECT_FALSE(shake->Playing());
}

}  // namespace
}  // namespace game::camera_controls
