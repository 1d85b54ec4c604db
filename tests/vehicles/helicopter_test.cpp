#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "tests/vehicles/aircraft_world.h"
#include "vehicles/models/drivable_helicopter.h"
#include "vehicles/models/helicopter_control_panel.h"
#include "vehicles/models/helicopter_controller.h"

namespace game::vehicles {
namespace {

// The hero in the helicopter standing on the test ground.
struct HelicopterWorld : testing::AircraftWorld {
    DrivableHelicopter* copter = nullptr;
    HelicopterController* brain = nullptr;

    explicit HelicopterWorld(bool enter = true, engine::Vector3 at = {0, 0, 20}) {
        copter = Place<DrivableHelicopter>(content::kHelicopterTemplate, at);
        Seconds(0.5f);  // settled on its skids
        if (enter) Enter();
    }
    void Enter() {
        interactions->InstantEnterVehicle(*copter, false);
        brain = dynamic_cast<HelicopterController*>(copter->controller.Get());
    }
    engine::Rigidbody& Body() const { return *copter->MainRigidbody(); }
    float Height() const { return copter->GetTransform().Position().y; }
    // Past the 5 s of getting in with the rotor already at flying speed, then climbing for a
    // second and hovering.
    void TakeOff() {
        Seconds(5.1f);
        copter->bladesRotateSpeed = brain->AvaibleToFlyBladesRotateSpeed;
        Lift(1);
        Seconds(1);
        Lift(0);
        FixedSteps(5);
    }
};

// Getting in, the controls are dead for 5 s; the rotor then needs 10 s to reach flying speed,
// and only then does the held lift take it up, with gravity off.
TEST(HelicopterController, ItWaitsOutTheEntryAndTheSpinUpBeforeItFlies) {
    struct Case {
        float after;  // seconds since getting in
        bool initialised, ableToFly, gravity;
    };
    HelicopterWorld w;
    ASSERT_NE(w.brain, nullptr);
    w.Lift(1);
    float elapsed = 0;
    for (const Case c : {Case{4.9f, false, false, true}, Case{5.2f, true, false, true}, Case{14.9f, true, false, true},
                         Case{15.3f, true, true, false}}) {
        SCOPED_TRACE(c.after);
        w.Seconds(c.after - elapsed);
        elapsed = c.after;
        EXPECT_EQ(w.brain->IsInitialized, c.initialised);
        EXPECT_EQ(w.brain->avaibleToFly, c.ableToFly);
        EXPECT_EQ(w.Body().UseGravity(), c.gravity);
        EXPECT_LT(w.Height(), 0.3f);
    }
    EXPECT_NEAR(w.copter->CurrentBladesRotateSpeed(), 10.3f, 0.05f);
    w.Seconds(1);
    EXPECT_GT(w.Height(), 1);
    EXPECT_FALSE(w.copter->IsGrounded());
}

// One physics step of the lift from a given lift and input.
TEST(HelicopterController, TheLiftBuildsDecaysAndBrakes) {
    struct Case {
        const char* name;
        float lift, input, after;
    };
    const Case cases[] = {
        {"builds from rest", 0, 1, 0.2f},         {"capped", 20, 1, 20},
        {"decays with the step", 10, 0, 9.8f},    {"brakes six times faster", 10, -1, 8.8f},
        {"brakes a descent", -10, 1, -8.8f},      {"near zero takes either way", 0.04f, -1, -0.16f},
        {"builds a descent", -19.9f, -1, -20.0f},
    };
    HelicopterWorld w;
    w.TakeOff();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.brain->verticalForce = c.lift;
        w.Lift(c.input);
        w.FixedStep();
        EXPECT_NEAR(w.brain->verticalForce, c.after, 1e-4f);
    }
}

TEST(HelicopterController, AtTheCeilingTheLiftIsForcedDown) {
    HelicopterWorld w;
    w.TakeOff();
    w.Body().SetPosition({0, 250, 20});
    w.Lift(1);
    w.FixedStep();
    EXPECT_FLOAT_EQ(w.brain->verticalForce, -20);
    // Below it again, the held lift brakes the descent.
    w.Body().SetPosition({0, 240, 20});
    w.FixedStep();
    EXPECT_FLOAT_EQ(w.brain->verticalForce, -17.6f);
}

// Full forward stick tilts the nose down 30° in 30 steps and pushes up to 25; let go, both
// relax back toward 0.
TEST(HelicopterController, TheStickTiltsAndPushesAndReleasedTheyRelax) {
    HelicopterWorld w;
    w.TakeOff();
    ASSERT_FALSE(w.brain->isGrounded);
    w.Stick(0, 1);
    w.FixedSteps(30);
    EXPECT_NEAR(w.brain->xTiltAngle, 30, 1e-3f);
    EXPECT_NEAR(w.brain->zForce, 15, 1e-3f);
    EXPECT_NEAR(engine::DeltaAngle(0, w.copter->GetTransform().LocalEulerAngles().x), 30, 0.1f);
    w.FixedSteps(25);
    EXPECT_FLOAT_EQ(w.brain->zForce, 25);
    EXPECT_GT(w.copter->GetTransform().Position().z, 21);
    w.Stick(0, 0);
    w.FixedSteps(50);
    EXPECT_LT(w.brain->xTiltAngle, 30 * 0.5f);
    EXPECT_LT(w.brain->zForce, 25 * 0.5f);
    EXPECT_FLOAT_EQ(w.brain->xForce, 0);
}

// Out on the ground: gravity on and the rotor cut to 10, winding down in 10 s, its loop
// stopping; the brain goes back after the cabin's get-out time.
TEST(HelicopterController, GotOutOnTheGroundTheRotorWindsDown) {
    HelicopterWorld w;
    w.Seconds(5.1f);
    w.copter->bladesRotateSpeed = 15;
    w.FixedStep();
    ASSERT_TRUE(w.brain->isGrounded);
    ASSERT_TRUE(w.copter->bladesAudioSource->IsPlaying());
    HelicopterController* brain = w.brain;
    w.interactions->InstantExitVehicle(false);
    EXPECT_TRUE(w.Body().UseGravity());
    EXPECT_FLOAT_EQ(w.copter->CurrentBladesRotateSpeed(), 10);
    EXPECT_TRUE(testing::CarWorld::Pooled(brain));
    w.Seconds(content::kHelicopterGetOutTime + 0.1f);
    EXPECT_FALSE(testing::CarWorld::Pooled(brain));
    w.Seconds(10 - content::kHelicopterGetOutTime);
    EXPECT_FLOAT_EQ(w.copter->CurrentBladesRotateSpeed(), 0);
    EXPECT_FALSE(w.copter->bladesAudioSource->IsPlaying());
    EXPECT_FLOAT_EQ(w.Body().Drag(), 0);
}

// Left in the air it floats on for 2.7 s with gravity off and no lift, then drops and rolls over.
TEST(HelicopterController, LeftInTheAirItHoversThenFalls) {
    HelicopterWorld w;
    w.TakeOff();
    const float height = w.Height();
    ASSERT_GT(height, 1);
    w.interactions->InstantExitVehicle(false);
    w.Seconds(2.6f);
    EXPECT_FALSE(w.Body().UseGravity());
    EXPECT_GT(w.Height(), height);
    w.Seconds(0.2f);
    EXPECT_TRUE(w.Body().UseGravity());
    EXPECT_GT(engine::Magnitude(w.Body().AngularVelocity()), 0.01f);
    w.Seconds(4);
    EXPECT_LT(w.Height(), 1);
}

// A model without a cabin record still lets its brain go: at once on the ground, after the
// jump-out time in the air.
TEST(HelicopterController, WithoutACabinRecordTheBrainStillGoesBack) {
    struct Case {
        const char* name;
        bool airborne;
        float back;  // seconds until the brain is back in its pool
    };
    for (const Case c : {Case{"on the ground", false, 0}, Case{"in the air", true, 2.7f}}) {
        SCOPED_TRACE(c.name);
        HelicopterWorld w(false);
        w.copter->VehicleSpecificPrefab = {};
        w.Enter();
        ASSERT_NE(w.brain, nullptr);
        if (c.airborne) {
            w.TakeOff();
        } else {
            w.Seconds(5.1f);
        }
        HelicopterController* brain = w.brain;
        w.interactions->InstantExitVehicle(false);
        if (c.back > 0) {
            w.Seconds(c.back - 0.1f);
            EXPECT_TRUE(testing::CarWorld::Pooled(brain));
            w.Seconds(0.2f);
        } else {
            w.world.Step();
        }
        EXPECT_FALSE(testing::CarWorld::Pooled(brain));
        EXPECT_TRUE(w.Body().UseGravity());
        // The body is ready to be flown again.
        w.Enter();
        EXPECT_NE(w.copter->controller.Get(), nullptr);
    }
}

// Parked it stands fixed; flown once it is a free body, also when left again.
TEST(DrivableHelicopter, ParkedItStandsFixedUntilItIsFlown) {
    HelicopterWorld w(false);
    EXPECT_TRUE(w.Body().IsKinematic());
    w.Enter();
    EXPECT_FALSE(w.Body().IsKinematic());
    w.Seconds(5.1f);
    w.interactions->InstantExitVehicle(false);
    w.Seconds(1);
    EXPECT_FALSE(w.Body().IsKinematic());
}

// Flying, the body's half-second water check is stopped: deep water goes unnoticed by the body
// until it is next enabled.
TEST(DrivableHelicopter, DrivingStopsTheWaterCheckUntilTheNextEnable) {
    HelicopterWorld w(false, {75, -7.5f, 20});  // on the sea bed
    w.Seconds(1);
    ASSERT_TRUE(w.copter->DeepInWater);
    w.copter->DeepInWater = false;
    w.Enter();
    w.Seconds(1);
    EXPECT_FALSE(w.copter->DeepInWater);
    w.copter->SetEnabled(false);
    w.copter->SetEnabled(true);
    w.Seconds(0.1f);
    EXPECT_TRUE(w.copter->DeepInWater);
}

// Opened, the panel shows its get-out button only after the 5 s of getting in; closed before
// then, the button stays hidden.
TEST(HelicopterControlPanel, TheGetOutButtonWaitsOutTheGetIn) {
    struct Case {
        const char* name;
        float closeAfter;  // seconds after opening; past the end when it stays open
        bool shownAt6;
    };
    for (const Case c : {Case{"left open", 10, true}, Case{"closed at 3 s", 3, false}}) {
        SCOPED_TRACE(c.name);
        testing::AircraftWorld w;
        HelicopterControlPanel& panel = HelicopterControlPanel::Instance();
        engine::GameObject& button = engine::GameObject::Create("GetOut");
        panel.GetOutButton.Reset(&button);
        panel.OnOpen();
        EXPECT_FALSE(button.ActiveSelf());
        w.Seconds(std::min(c.closeAfter, 4.9f));
        EXPECT_FALSE(button.ActiveSelf());
        if (c.closeAfter < 6) panel.OnClose();
        w.Seconds(6 - std::min(c.closeAfter, 4.9f));
        EXPECT_EQ(button.ActiveSelf(), c.shownAt6);
    }
}

TEST(HelicopterControlPanel, AskedForWithoutOneItRaises) {
    testing::CarWorld w;
    try {
        HelicopterControlPanel::Instance();
        ADD_FAILURE() << "no error raised";
    } catch (const engine::InstanceMissing& e) {
        EXPECT_STREQ(e.what(), "HelicopterControlPanel is not initialized");
    }
}

}  // namespace
}  // namespace game::vehicles
