/*
 * Tests the third-person camera and its big variant by moving the target or the input of a
 * CameraRig, stepping the world and reading the camera's pose or the mode's own fields. For about
 * the first second after activation the camera is held behind the target whatever the pad says, so
 * tests that turn it with the pad let more than that pass first. Pad input turns the camera by an
 * amount per frame, not per second, so a test that needs one known turn steps once and then sets
 * the pad back to zero.
 */
#include "camera_controls/camera/third_person_camera_mode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "camera_controls/camera/camera_angles.h"
#include "camera_controls/camera/third_person_camera_mode_big.h"
#include "camera_controls/camera/third_person_config.h"
#include "camera_controls/camera/third_person_config_big.h"
#include "engine/input/virtual_input.h"
#include "engine/math/mathf.h"
#include "player/world/target_manager.h"
#include "tests/camera_controls/camera/camera_rig.h"

namespace game::camera_controls {
namespace {

using testing::CameraRig;
namespace ca = camera_angles;

float YawDeg(engine::Vector3 v) {
    return ca::Yaw(v) * engine::Rad2Deg;
}
float PitchDeg(engine::Vector3 v) {
    return ca::Pitch(v) * engine::Rad2Deg;
}

// The hero stand-in at the origin facing north, followed by the third-person camera.
struct Follow {
    CameraRig rig;
    ThirdPersonCameraMode* mode = nullptr;
    explicit Follow(double frameStep = 1.0 / 60.0, const char* presetText = nullptr) : rig(frameStep) {
        // The text has to be among the resources before the preset is created below, because the
        // preset reads it then.
        if (presetText != nullptr) rig.world.resources.AddText("Config/ThirdPersonConfig", presetText);
        mode = &rig.Add<ThirdPersonCameraMode, ThirdPersonConfig>("ThirdPerson");
        rig.Start(mode);
    }
    engine::Transform& Camera() const { return rig.camera->GetTransform(); }
    engine::Transform& Target() const { return rig.target->GetTransform(); }
};

TEST(ThirdPersonCamera, FollowsFromBehindAtItsDistance) {
    Follow f;
    f.rig.Seconds(1.5f);
    EXPECT_NEAR(f.Camera().Position().z, -2, 1e-3f);
    EXPECT_NEAR(YawDeg(f.Camera().Forward()), 0, 1e-3f);
    // With the default preset the target point is the filtered target position every frame.
    for (int i = 0; i < 40; ++i) {
        // At 0.1 m a frame the filter lags behind the target, and the equality must hold all the
        // same.
        f.Target().SetPosition(f.Target().Position() + engine::Vector3(0, 0, 0.1f));
        f.rig.world.Step();
        EXPECT_EQ(f.mode->targetPos, f.mode->targetFilter.GetValue());
    }
    f.rig.Seconds(1);
    EXPECT_NEAR(f.Camera().Position().z, f.Target().Position().z - 2, 1e-3f);
}

TEST(ThirdPersonCamera, TheDeadZoneHoldsTheTargetPointUntilTheTargetLeavesItsEllipse) {
    Follow f(0.02, R"({"Default": {"DeadZone": ["Vector2", 1, 2]}})");
    f.rig.Seconds(1.2f);
    const auto settleAt = [&](engine::Vector3 p) {
        f.Target().SetPosition(p);
        f.rig.Seconds(0.5f);  // the filter of ten samples catches up
        return f.mode->targetPos;
    };
    EXPECT_EQ(settleAt({0.9f, 0, 0}), engine::Vector3(0));  // 1 m to the camera's right
    EXPECT_EQ(settleAt({0, 0, 1.8f}), engine::Vector3(0));  // 2 m along its forward
    EXPECT_EQ(settleAt({0, 0, 0}), engine::Vector3(0));
    // The target is 0.5 m past the half-width of 1 m, and the point moves by just that much, which
    // leaves the target on the edge.
    const engine::Vector3 dragged = settleAt({1.5f, 0, 0});  // out to the right: on the edge
    EXPECT_NEAR(dragged.x, 0.5f, 1e-3f);
    EXPECT_NEAR(engine::Distance(dragged, {1.5f, 0, 0}), 1, 1e-3f);
}

TEST(ThirdPersonCamera, ThePadTurnsTheCameraAndThePitchStopsExactlyAtItsLimits) {
    Follow f;
    f.rig.Seconds(1.1f);
    f.rig.Pad(0.01f, 0);
    f.rig.world.Step();
    EXPECT_NEAR(YawDeg(f.Camera().Forward()), 0.08f * engine::Rad2Deg, 1e-2f);  // 0.01 x 8 rad a frame
    // One frame of this input would carry the pitch far past the limit, and the next one from 80
    // far below -80; each stops on the limit itself.
    f.rig.Pad(0, 3);
    f.rig.world.Step();
    EXPECT_NEAR(PitchDeg(f.Camera().Forward()), 80, 1e-3f);
    f.rig.Pad(0, -30);
    f.rig.world.Step();
    EXPECT_NEAR(PitchDeg(f.Camera().Forward()), -80, 1e-3f);
}

TEST(ThirdPersonCamera, OnlyPadInputThatIsNotZeroCountsAsTurning) {
    Follow f;
    f.rig.Seconds(1.1f);
    f.rig.Pad(0, 0);
    f.rig.Seconds(0.5f);
    EXPECT_FALSE(f.mode->rotationInput);
    // The timeout counts up the time since the last pad input, so half a second of a zero pad
    // leaves it above 0.4, and input sets it back to 0.
    EXPECT_GT(f.mode->rotationInputTimeout, 0.4f);
    EXPECT_FALSE(f.mode->hasRotated);
    // A square below the smallest normal float still counts: nothing flushes it to zero.
    f.rig.Pad(1e-20f, 0);
    // 1e-20 squared is 1e-40, while the smallest normal float is about 1.2e-38. Were such numbers
    // flushed to zero, this input would not count.
    f.rig.world.Step();
    EXPECT_TRUE(f.mode->rotationInput);
    EXPECT_FLOAT_EQ(f.mode->rotationInputTimeout, 0);
    EXPECT_TRUE(f.mode->hasRotated);
}

TEST(ThirdPersonCamera, ATeleportCountsAsFiveMetresForTheFollowSwing) {
    Follow f(0.02);
    f.rig.Seconds(1);
    f.Target().SetPosition({100, 0, 0});
    f.rig.world.Step();
    // The jump of 100 m in one frame is cut to 5 m: 5 / 0.02 = 250 m/s in place of 5000.
    EXPECT_FLOAT_EQ(f.mode->targetVelocity, 5 / 0.02f);
}

TEST(ThirdPersonCamera, ActivationAndResetSnapBehindTheTargetWhateverThePad) {
    Follow f;
    f.Target().SetRotation(engine::Euler(0, 90, 0));
    f.rig.Pad(0.005f, 0.005f);  // 2.3 degrees a frame
    // Still inside the hold: with the pad free, 54 frames of 2.3 degrees would have turned the
    // camera by over 120.
    f.rig.Seconds(0.9f);
    EXPECT_NEAR(YawDeg(f.Camera().Forward()), 90, 1e-3f);
    EXPECT_NEAR(PitchDeg(f.Camera().Forward()), 0, 1e-3f);
    f.rig.Seconds(0.2f);
    EXPECT_GT(YawDeg(f.Camera().Forward()), 95);  // free now
    f.rig.Pad(0, 0);
    // A reset holds the camera as activation does, but for a shorter time: it still stands at 90
    // after 0.05 s and has turned freely by 0.25 s.
    engine::VirtualInput::Current().SetButtonDown("Reset");
    f.rig.world.Step();
    engine::VirtualInput::Current().SetButtonUp("Reset");
    f.rig.Pad(0.005f, 0);
    f.rig.Seconds(0.05f);
    EXPECT_NEAR(YawDeg(f.Camera().Forward()), 90, 1e-3f);
    f.rig.Seconds(0.2f);
    EXPECT_GT(YawDeg(f.Camera().Forward()), 95);
}

TEST(ThirdPersonCamera, TheAutoResetRunsOnlyWhileClimbingWithTheStickMoved) {
    Follow f;
    f.mode->AutoReset = true;
    f.mode->AutoResetTimeout = 0.1f;
    f.rig.Seconds(1.1f);
    f.rig.Pad(0.1f, 0);
    f.rig.world.Step();
    f.rig.Pad(0, 0);
    f.rig.Stick(0.5f, 0.5f);  // moved, but nobody climbs
    const float turned = YawDeg(f.Camera().Forward());
    f.rig.Seconds(2);
    // The mode has cleared the flag itself, as nobody climbs, so the 0.8 rad the pad gave stay.
    EXPECT_FALSE(f.mode->AutoReset);
    EXPECT_NEAR(YawDeg(f.Camera().Forward()), turned, 1e-3f);
}

TEST(ThirdPersonCamera, TheAutoAimPullLastsItsDurationPerPress) {
    Follow f;
    engine::GameObject& enemy = engine::GameObject::Create("Enemy");
    enemy.GetTransform().SetPosition({20, 0, 0});
    auto& targets = engine::GameObject::Create("Targets").AddComponent<player::TargetManager>();
    f.rig.Seconds(1.1f);
    // Without a crosshair the manager's Start turns auto-aim off; the test hands the target itself.
    targets.UseAutoAim = true;
    targets.AutoAimTarget = &enemy.GetTransform();
    const float before = YawDeg(f.Camera().Forward());
    engine::VirtualInput::Current().SetButtonDown("Aim");
    f.rig.Seconds(0.1f);
    const float pulling = YawDeg(f.Camera().Forward());
    EXPECT_GT(pulling, before + 5);
    f.rig.Seconds(0.15f);
    EXPECT_TRUE(f.mode->currentAutoAimPerformed);
    const float performed = YawDeg(f.Camera().Forward());
    f.rig.Seconds(0.5f);
    EXPECT_NEAR(YawDeg(f.Camera().Forward()), performed, 1e-3f);  // held, but left to the player
    engine::VirtualInput::Current().SetButtonUp("Aim");
    // The mode needs one step with the button up to see the release; that clears the flag and
    // readies the next pull.
    f.rig.world.Step();
    EXPECT_FALSE(f.mode->currentAutoAimPerformed);
    engine::VirtualInput::Current().SetButtonDown("Aim");
    f.rig.Seconds(0.1f);
    // The enemy is due east, at yaw 90. That the yaw can still grow shows that the first pull
    // ended on its duration, short of the enemy.
    EXPECT_GT(YawDeg(f.Camera().Forward()), performed + 1);  // pulls once more
}

TEST(ThirdPersonCamera, SetRotationTurnsTheCameraAtOnceEvenRightAfterActivation) {
    Follow f;
    f.rig.world.Step();
    // Both angles are in radians, yaw first. No step comes before the checks, so the call itself
    // moves the camera; it also ends the hold behind the target, as the next step shows.
    f.mode->SetRotation(engine::Pi / 2, 0.2f);
    EXPECT_NEAR(YawDeg(f.Camera().Forward()), 90, 1e-3f);
    EXPECT_NEAR(ca::Pitch(f.Camera().Forward()), 0.2f, 1e-4f);
    f.rig.world.Step();  // no snap back behind the target
    EXPECT_NEAR(YawDeg(f.Camera().Forward()), 90, 1e-3f);
}

TEST(ThirdPersonCamera, TheCargoPlaneOffsetIsSavedOnceAndRestored) {
    Follow f;
    f.mode->targetOffset = {1, 2, 3};
    f.mode->SetTargetOffset();
    EXPECT_EQ(f.mode->targetOffset, engine::Vector3(-50, 20, -100));
    // The reset also zeroes oldTargetOffset. SetTargetOffset should be called once for each reset,
    // since a second call saves the cargo plane offset over the real one.
    f.mode->ResetTargetOffset();
    EXPECT_EQ(f.mode->targetOffset, engine::Vector3(1, 2, 3));
    EXPECT_EQ(f.mode->oldTargetOffset, engine::Vector3(0));
    f.mode->SetTargetOffset();
    f.mode->SetTargetOffset();  // the first save is lost
    f.mode->ResetTargetOffset();
    EXPECT_EQ(f.mode->targetOffset, engine::Vector3(-50, 20, -100));
}

TEST(ThirdPersonCamera, AWallBehindTheTargetBringsTheCameraIn) {
    Follow f(0.02);
    // The box is 0.2 m thick around z = -1.6, so its near face lies at -1.5; the camera's usual 2
    // m would put it behind the wall.
    CameraRig::Box("Wall", {0, 1, -1.6f}, {10, 4, 0.2f});
    f.rig.Seconds(6);
    // The wall is 1.5 m behind the aim point: 1.5 less the 0.5 m tolerance.
    EXPECT_NEAR(f.Camera().Position().z, -1.0f, 0.02f);
    EXPECT_NEAR(f.mode->collisionDistance, 1.0f, 1e-4f);
}

TEST(ThirdPersonCamera, TheBigBodiesCameraReadsItsOwnPresetAndResetsBehindTheBody) {
    CameraRig rig;
    rig.world.resources.AddText("Config/ThirdPersonConfigBIG", R"({"Default": {"Distance": ["Range", 6, 0, 10]}})");
    auto& mode = rig.Add<ThirdPersonCameraModeBIG, ThirdPersonConfigBIG>("ThirdPersonBig");
    mode.AutoResetTimeout = 0.1f;
    mode.targetOffset = {0, 50, 0};  // the big camera uses the preset's offset alone
    rig.Start(&mode);
    EXPECT_EQ(mode.Type(), Modes2::Type::ThirdPersonBig);
    rig.Seconds(1.5f);
    EXPECT_NEAR(rig.camera->GetTransform().Position().z, -6, 1e-2f);
    EXPECT_NEAR(rig.camera->GetTransform().Position().y, 0, 1e-3f);
    rig.Pad(0.2f, 0);
    rig.world.Step();
    rig.Pad(0, 0);
    EXPECT_TRUE(mode.hasRotated);
    // Unlike the plain camera, this one turns back with no stick moved and nobody climbing, once
    // its timeout of 0.1 s is over.
    rig.Seconds(3);
    EXPECT_NEAR(YawDeg(rig.camera->GetTransform().Forward()), 0, 6);  // turned back behind
    EXPECT_FALSE(mode.hasRotated);
}

}  // namespace
}  // namespace game::camera_controls
