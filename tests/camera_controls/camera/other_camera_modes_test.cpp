/*
 * Tests the vehicle, fly, dead and look-at cameras by running a CameraRig and reading the pose of
 * its camera. Chase and Mourning set up the vehicle and the dead camera; they add the preset text
 * to the resources before they create the preset, which reads it on creation. Mover carries the
 * target along in the physics step at the velocity a test sets. Angles are compared in degrees:
 * yaw 0 is north and 90 east, and a positive pitch looks up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera_controls/camera/camera_angles.h"
#include "camera_controls/camera/car_config.h"
#include "camera_controls/camera/dead_camera_mode.h"
#include "camera_controls/camera/dead_config.h"
#include "camera_controls/camera/fly_camera_mode.h"
#include "camera_controls/camera/fly_config.h"
#include "camera_controls/camera/look_at_camera_mode.h"
#include "camera_controls/camera/look_at_config.h"
#include "camera_controls/camera/vehicle_camera_mode.h"
#include "engine/core/behaviour.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "tests/camera_controls/camera/camera_rig.h"
#include "tests/camera_controls/camera/pose_mode.h"

namespace game::camera_controls {
namespace {

using testing::CameraRig;
using testing::PoseMode;
namespace ca = camera_angles;

float YawDeg(engine::Vector3 v) {
    return ca::Yaw(v) * engine::Rad2Deg;
}
float PitchDeg(engine::Vector3 v) {
    return ca::Pitch(v) * engine::Rad2Deg;
}

// Drives the target at a set velocity in each physics step.
class Mover : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    engine::Vector3 velocity{0, 0, 0};

protected:
    // The target is moved through its transform, by velocity times step: 8 m/s over a 0.02 s step
    // is 0.16 m.
    void FixedUpdate() override {
        engine::Transform& t = GetTransform();
        t.SetPosition(t.Position() + velocity * engine::Time::DeltaTime());
    }
};

// A car stand-in facing north with the vehicle camera on it.
struct Chase {
    CameraRig rig;
    VehicleCameraMode* mode = nullptr;
    Mover* mover = nullptr;
    explicit Chase(double frameStep = 1.0 / 60.0, const char* presetText = nullptr) : rig(frameStep) {
        if (presetText != nullptr) rig.world.resources.AddText("Config/CarConfig", presetText);
        mode = &rig.Add<VehicleCameraMode, CarConfig>("Vehicle");
        rig.Start(mode);
        mover = &rig.target->AddComponent<Mover>();
    }
    engine::Transform& Camera() const { return rig.camera->GetTransform(); }
};

TEST(VehicleCamera, TheCameraShowsThePoseOfTheLastPhysicsStep) {
    Chase c(1.0 / 120.0);
    // At 8 m/s the distance grows from 2 to 2 x 1.24 = 2.48 m, and the car's next 0.16 m make it
    // 2.64 m.
    c.mover->velocity = {0, 0, 8};
    c.rig.Seconds(1.5f);
    int64_t step = c.rig.world.time.fixedStepCount;
    engine::Vector3 pose = c.Camera().Position();
    int repeats = 0;
    // Sixty frames of 1/120 s are 0.5 s, with about 25 physics steps of 0.02 s, so some 35 frames
    // bring no step and must show the former pose.
    for (int i = 0; i < 60; ++i) {
        c.rig.world.Step();
        const bool stepped = c.rig.world.time.fixedStepCount != step;
        if (!stepped) {
            EXPECT_EQ(c.Camera().Position(), pose);
            ++repeats;
        }
        step = c.rig.world.time.fixedStepCount;
        pose = c.Camera().Position();
    }
    EXPECT_GT(repeats, 20);
    // Behind the car, pulled back with speed: 2 m plus 2 x 0.03 x 8, and the step the car made
    // after the camera's.
    EXPECT_NEAR(c.rig.target->GetTransform().Position().z - c.Camera().Position().z, 2 * (1 + 0.03f * 8) + 8 * 0.02f,
                0.01f);
}

TEST(VehicleCamera, StandingStillOnlyThePitchDriftsBackToItsDefault) {
    // The preset counts this angle downwards: 20 gives a camera pitch of -20.
    Chase c(1.0 / 60.0, R"({"Default": {"DefaultYRotation": ["Range", 20, -80, 80]}})");
    c.rig.Seconds(1.2f);
    EXPECT_NEAR(PitchDeg(c.Camera().Forward()), -20, 1e-2f);
    c.rig.Pad(0.05f, 0.05f);
    c.rig.world.Step(3);
    c.rig.Pad(0, 0);
    const float yaw = YawDeg(c.Camera().Forward());
    EXPECT_GT(yaw, 30);
    EXPECT_FLOAT_EQ(c.mode->autoRotSpeed, 5);  // touching the pad starts the turn slow again
    c.rig.Seconds(0.8f);
    const float waiting = PitchDeg(c.Camera().Forward());  // postponed by "AutoResetTimeout"
    c.rig.Seconds(6);
    EXPECT_NEAR(YawDeg(c.Camera().Forward()), yaw, 1e-2f);
    EXPECT_NEAR(PitchDeg(c.Camera().Forward()), -20, 0.05f);
    // Shows that the pitch was still off its default after 0.8 s; without this, the check above
    // would also pass if the pad had never moved it.
    EXPECT_NE(waiting, PitchDeg(c.Camera().Forward()));
}

TEST(VehicleCamera, FastTravelSwingsTheCameraBehindTheDirectionOfTravel) {
    struct Phase {
        float kmh;
        bool turning;
    };
    Chase c;
    c.rig.Seconds(1.2f);
    // The order matters, since the turn has two speed limits: it sets in somewhere above 15 km/h
    // and goes on until somewhere below that. At 15 km/h it therefore runs after 21 and rests
    // after 1.5.
    for (const Phase p : {Phase{21, true}, Phase{15, true}, Phase{1.5f, false}, Phase{15, false}}) {
        c.mover->velocity = {p.kmh / 3.6f, 0, 0};  // east, the car still facing north
        // After t seconds the camera has turned 5t + 0.55t x t degrees, so the 90 degrees take
        // about 9 s and 12 s leave a margin.
        c.rig.Seconds(12);                         // the turn starts at 5 degrees a second and gains 1.1 a second
        EXPECT_EQ(c.mode->autoCameraVelocityTurn, p.turning) << p.kmh;
        if (p.turning) {
            EXPECT_NEAR(YawDeg(c.Camera().Forward()), 90, 1) << p.kmh;
        }
    }
}

TEST(FlyCamera, StaysFiveMetresFromItsAimPointWhateverTheDistance) {
    CameraRig rig;
    // The preset asks for 9 m, so a camera that followed it would fail the check for 5.
    rig.world.resources.AddText("Config/FlyConfig", R"({"Default": {"Distance": ["Range", 9, 0, 10]}})");
    auto& mode = rig.Add<FlyCameraMode, FlyConfig>("Fly");
    rig.Start(&mode);
    CameraRig::Box("Wall", {0, 1, -3}, {10, 4, 0.2f});
    Mover& mover = rig.target->AddComponent<Mover>();
    mover.velocity = {0, 2, 10};
    rig.Seconds(2);
    EXPECT_NEAR(engine::Distance(rig.camera->GetTransform().Position(), mode.cameraTarget), 5, 1e-3f);
    // A climb of 2 on 10 is about 11 degrees.
    EXPECT_GT(PitchDeg(rig.camera->GetTransform().Forward()), 5);  // lined up with the climb
}

// The dead camera takes over from another mode's pose.
struct Mourning {
    CameraRig rig;
    PoseMode* third = nullptr;
    DeadCameraMode* dead = nullptr;
    explicit Mourning(const char* presetText) {
        rig.world.resources.AddText("Config/DeadConfig", presetText);
        third = &rig.Child("ThirdPerson").AddComponent<PoseMode>();
        third->position = {0, 2, -4};
        dead = &rig.Add<DeadCameraMode, DeadConfig>("Dead");
        // PoseMode holds the camera at (0, 2, -4), and one step puts it there; the dead camera
        // starts from the pose it finds.
        rig.Start(third);
        rig.world.Step();
    }
};

TEST(DeadCamera, CirclesLookingDownAndKeepsItsDistanceWithoutCollision) {
    Mourning m(R"({"Default": {"Collision": ["Bool", false]}})");
    m.rig.manager->SetMode(Modes2::Type::Dead, false);
    // Taken on activation, before any further step, from the old camera position: the root of 2 x
    // 2 + 4 x 4 is 4.47 m to the target. Without collision it stays so.
    const float distance = m.dead->targetDistance;
    EXPECT_NEAR(distance, std::sqrt(20.0f), 1e-4f);
    m.rig.Seconds(1.5f);  // after the blend
    engine::Transform& camera = m.rig.camera->GetTransform();
    EXPECT_NEAR(engine::Distance(camera.Position(), m.dead->cameraTarget), distance, 1e-3f);
    EXPECT_NEAR(PitchDeg(camera.Forward()), -50, 1e-2f);
    const float yaw = YawDeg(camera.Forward());
    m.rig.Seconds(1);
    // It circles at 0.5 rad a second, about 28.6 degrees. DeltaAngle is needed because the yaw may
    // pass from 180 to -180 on the way.
    EXPECT_NEAR(engine::DeltaAngle(yaw, YawDeg(camera.Forward())), 0.5f * engine::Rad2Deg, 0.5f);
}

TEST(DeadCamera, WithCollisionItComesToItsPresetDistance) {
    Mourning m(R"({"Default": {"Distance": ["Range", 3, 0, 10]}})");
    m.rig.manager->SetMode(Modes2::Type::Dead, false);
    m.rig.Seconds(3);
    EXPECT_NEAR(m.dead->targetDistance, 3, 1e-3f);
}

TEST(LookAtCamera, TurnsInPlaceAndTellsTheEndOfEachTurnOnce) {
    CameraRig rig;
    auto& mode = rig.Add<LookAtCameraMode, LookAtConfig>("LookAt");
    rig.target->GetTransform().SetPosition({10, -1, 10});
    rig.camera->GetTransform().SetPosition({0, 0, -5});
    rig.Start(&mode);
    rig.manager->SetCameraTarget(nullptr);  // no tracking: only the turns asked for
    int finished = 0;
    engine::Subscription done = mode.RegisterFinishCallback([&] { ++finished; });
    rig.world.Step();
    // With no time to take, the turn ends in the next step, which calls back once; the five steps
    // after it must not call again.
    mode.LookAt({0, 0, 20}, -1);  // a negative time counts as none
    rig.world.Step();
    EXPECT_EQ(finished, 1);
    rig.world.Step(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rig.camera->GetTransform().Position(), engine::Vector3(0, 0, -5));

    rig.manager->SetCameraTarget(rig.target);  // in play it keeps tracking its target
    rig.Seconds(3);
    EXPECT_EQ(rig.camera->GetTransform().Position(), engine::Vector3(0, 0, -5));
    const engine::Vector3 toTarget = engine::Normalize(engine::Vector3(10, 0, 10) - engine::Vector3(0, 0, -5));
    // A dot product above 0.99 allows about 8 degrees off the target.
    EXPECT_GT(engine::Dot(rig.camera->GetTransform().Forward(), toTarget), 0.99f);
    EXPECT_EQ(finished, 1);  // each step restarts a short look: the turn never ends
}

}  // namespace
}  // namespace game::camera_controls
