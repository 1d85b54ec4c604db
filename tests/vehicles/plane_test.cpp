#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "tests/vehicles/aircraft_world.h"
#include "vehicles/models/drivable_plane.h"
#include "vehicles/models/plane_controller.h"

namespace game::vehicles {
namespace {

// The hero in the plane standing on the test ground.
struct PlaneWorld : testing::AircraftWorld {
    DrivablePlane* plane = nullptr;
    PlaneController* brain = nullptr;

    PlaneWorld() {
        plane = Place<DrivablePlane>(content::kPlaneTemplate);
        Seconds(0.5f);
        interactions->InstantEnterVehicle(*plane, false);
        brain = dynamic_cast<PlaneController*>(plane->controller.Get());
    }
    engine::Rigidbody& Body() const { return *plane->MainRigidbody(); }
    float Height() const { return plane->GetTransform().Position().y; }
    void Climb(float seconds) {
        Lift(1);
        Seconds(seconds);
        Lift(0);
    }
};

// No entry delay and no spin-up: the lift takes it up at once, gravity off.
TEST(PlaneController, ItFliesTheMomentThePlayerGetsIn) {
    PlaneWorld w;
    ASSERT_NE(w.brain, nullptr);
    EXPECT_TRUE(w.brain->IsInitialized);
    EXPECT_TRUE(w.brain->avaibleToFly);
    w.Climb(1);
    EXPECT_FALSE(w.Body().UseGravity());
    EXPECT_GT(w.Height(), 1);
    EXPECT_FALSE(w.plane->IsGrounded());
}

// One physics step of the lift: a released control stops any descent at once and lets a climb
// fade until it falls below 0.2.
TEST(PlaneController, ReleasedTheLiftStopsADescentAtOnce) {
    struct Case {
        const char* name;
        float lift, input, after;
    };
    const Case cases[] = {
        {"descent stops", -10, 0, 0}, {"small climb stops", 0.19f, 0, 0},
        {"climb fades", 10, 0, 9.8f}, {"opposed brakes", 10, -1, 8.8f},
        {"builds", 0, 1, 0.2f},
    };
    PlaneWorld w;
    w.Climb(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.brain->verticalForce = c.lift;
        w.Lift(c.input);
        w.FixedStep();
        EXPECT_NEAR(w.brain->verticalForce, c.after, 1e-4f);
    }
}

// With no lift commanded the hover brake slows the plane to a standstill in the air.
TEST(PlaneController, WithNoLiftItBrakesToAHover) {
    PlaneWorld w;
    w.Climb(1);
    w.Lift(-1);
    w.FixedSteps(80);
    ASSERT_LT(w.brain->verticalForce, 0);
    w.Lift(0);
    w.FixedStep();
    EXPECT_FLOAT_EQ(w.brain->verticalForce, 0);
    w.Seconds(6);
    EXPECT_FLOAT_EQ(engine::Magnitude(w.Body().Velocity()), 0);
    const float height = w.Height();
    w.Seconds(1);
    EXPECT_FLOAT_EQ(w.Height(), height);
}

// A pushed stick takes the whole step: no lift with it.
TEST(PlaneController, AStickPushedWithTheLiftGivesNoClimb) {
    struct Case {
        const char* name;
        float x, y;
        bool climbs;
    };
    for (const Case c :
         {Case{"lift alone", 0, 0, true}, Case{"with forward", 0, 1, false}, Case{"with side", 1, 0, false}}) {
        SCOPED_TRACE(c.name);
        PlaneWorld w;
        w.Climb(0.5f);
        const float before = w.Body().Velocity().y;
        w.Stick(c.x, c.y);
        w.Lift(1);
        w.FixedSteps(5);
        EXPECT_EQ(w.Body().Velocity().y > before + 0.5f, c.climbs) << w.Body().Velocity().y;
    }
}

// Side stick rolls it to 30°, forward stick pushes it; it never pitches.
TEST(PlaneController, ItRollsWithoutPitching) {
    struct Case {
        const char* name;
        float x, y;
        float roll;
    };
    for (const Case c : {Case{"side", 1, 0, -30}, Case{"forward", 0, 1, 0}, Case{"both", -1, 1, 30}}) {
        SCOPED_TRACE(c.name);
        PlaneWorld w;
        w.Climb(1);
        w.Stick(c.x, c.y);
        w.FixedSteps(40);
        const engine::Vector3 angles = w.plane->GetTransform().LocalEulerAngles();
        EXPECT_NEAR(engine::DeltaAngle(0, angles.z), c.roll, 0.1f);
        EXPECT_NEAR(engine::DeltaAngle(0, angles.x), 0, 0.05f);
        EXPECT_NEAR(w.brain->xTiltAngle, c.y * 30, 1e-3f);
    }
}

TEST(PlaneController, AtTheCeilingTheLiftIsForcedDown) {
    PlaneWorld w;
    w.Climb(0.5f);
    w.Body().SetPosition({0, 251, 20});
    w.Lift(1);
    w.FixedStep();
    EXPECT_FLOAT_EQ(w.brain->verticalForce, -20);
}

// Out of it, gravity takes the empty plane and the brain goes back at once.
TEST(PlaneController, GotOutItFallsAndTheBrainGoesBackAtOnce) {
    PlaneWorld w;
    w.Climb(1);
    PlaneController* brain = w.brain;
    w.interactions->InstantExitVehicle(false);
    EXPECT_TRUE(w.Body().UseGravity());
    EXPECT_FLOAT_EQ(w.Body().AngularDrag(), 0.05f);
    EXPECT_FALSE(testing::CarWorld::Pooled(brain));
    EXPECT_EQ(w.plane->gunControllerLocal.Get(), nullptr);
    w.Seconds(2);
    EXPECT_LT(w.Height(), 0.5f);
}

}  // namespace
}  // namespace game::vehicles
