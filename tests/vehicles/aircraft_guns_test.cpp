#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/weapons/range_weapon_projectile.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "tests/vehicles/aircraft_world.h"
#include "vehicles/guns/helicopter_gun_controller.h"
#include "vehicles/guns/plane_gun_controller.h"
#include "vehicles/models/drivable_helicopter.h"
#include "vehicles/models/drivable_plane.h"
#include "vehicles/models/helicopter_controller.h"
#include "vehicles/models/plane_controller.h"

namespace game::vehicles {
namespace {

// The hero in a helicopter with a third rocket point under its nose.
struct GunsWorld : testing::AircraftWorld {
    DrivableHelicopter* copter = nullptr;
    HelicopterController* brain = nullptr;
    HelicopterGunController* guns = nullptr;

    GunsWorld() {
        copter = Place<DrivableHelicopter>(content::kHelicopterTemplate);
        engine::GameObject& nose = engine::GameObject::Create("RocketPointNose");
        nose.GetTransform().SetParent(&copter->GetTransform(), false);
        nose.GetTransform().SetLocalPosition({0, 0.3f, 4});
        copter->RocketsPoints.emplace_back(&nose);
        Seconds(0.5f);
        interactions->InstantEnterVehicle(*copter, false);
        brain = dynamic_cast<HelicopterController*>(copter->controller.Get());
        guns = copter->gunControllerLocal.Get();
        Seconds(5.1f);
    }
    void TakeOff() {
        copter->bladesRotateSpeed = brain->AvaibleToFlyBladesRotateSpeed;
        Lift(1);
        Seconds(1);
        Lift(0);
    }
};

// Both buttons fire only in the air, and then both in the same step; on the ground the reload
// indicator is not refreshed either.
TEST(HelicopterGunController, BothGunsFireTogetherOnlyInTheAir) {
    for (const bool airborne : {false, true}) {
        SCOPED_TRACE(airborne ? "in the air" : "on the ground");
        GunsWorld w;
        ASSERT_NE(w.guns, nullptr);
        ASSERT_NE(w.guns->minigunInstance.Get(), nullptr);
        ASSERT_NE(w.guns->launcherInstance.Get(), nullptr);
        if (airborne) w.TakeOff();
        ASSERT_EQ(w.brain->isGrounded, !airborne);
        w.copterReload->SetFillAmount(0.5f);
        w.Press("Fire");
        w.Press("Fire2");
        w.FixedStep();
        EXPECT_EQ(w.guns->minigunShots, airborne ? 1 : 0);
        EXPECT_EQ(w.guns->rocketsLaunched, airborne ? 1 : 0);
        EXPECT_EQ(w.copterReload->FillAmount() == 0.5f, !airborne);
        w.Release("Fire");
        w.Release("Fire2");
    }
}

// Held, the rockets leave from the points in turn, and the index moves only on a launch.
TEST(HelicopterGunController, RocketsLeaveFromThePointsInTurn) {
    GunsWorld w;
    w.TakeOff();
    combat::RangeWeaponProjectile* launcher = w.guns->launcherInstance.Get();
    std::vector<std::string> from;
    int seen = 0;
    w.Press("Fire2");
    for (int frame = 0; frame < 200 && w.guns->rocketsLaunched < 4; ++frame) {
        w.world.Step();
        if (w.guns->rocketsLaunched == seen) continue;
        seen = w.guns->rocketsLaunched;
        // The muzzle still stands on the point the rocket left from.
        from.push_back(launcher->Muzzle->GetGameObject().Name());
    }
    w.Release("Fire2");
    EXPECT_EQ(from,
              (std::vector<std::string>{"RocketPointLeft", "RocketPointRight", "RocketPointNose", "RocketPointLeft"}));
    EXPECT_EQ(w.guns->currentLauncherPointIndex, 1);
    w.Seconds(1);
    EXPECT_EQ(w.guns->currentLauncherPointIndex, 1);
}

// The shot direction in the body's frame keeps its side and vertical parts (a unit direction
// never reaches the bounds) and never points into the rear half.
TEST(AircraftGunController, AShotNeverLeavesTowardTheRear) {
    struct Case {
        float yaw;
        engine::Vector3 direction, bounded;
    };
    const Case cases[] = {
        {0, {0, 0, -1}, {0, 0, 1}},   {0, {0.6f, 0, -0.8f}, {0.6f, 0, 0.8f}},
        {0, {1, 0, 0}, {1, 0, 0}},    {0, {0, -0.6f, 0.8f}, {0, -0.6f, 0.8f}},
        {90, {-1, 0, 0}, {1, 0, 0}},  {90, {0, 0.6f, -0.8f}, {0, 0.6f, -0.8f}},
        {180, {0, 0, 1}, {0, 0, -1}},
    };
    testing::AircraftWorld w;
    engine::GameObject& frame = engine::GameObject::Create("Frame");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        frame.GetTransform().SetRotation(engine::Euler(0, c.yaw, 0));
        for (const float limit : {AircraftGunController::MinigunXMaxAngle, AircraftGunController::LauncherXMaxAngle}) {
            const engine::Vector3 got = AircraftGunController::BoundedDirection(
                frame.GetTransform(), c.direction, limit, AircraftGunController::LauncherYMaxAngle);
            EXPECT_NEAR(got.x, c.bounded.x, 1e-5f);
            EXPECT_NEAR(got.y, c.bounded.y, 1e-5f);
            EXPECT_NEAR(got.z, c.bounded.z, 1e-5f);
        }
    }
}

// The plane's machine gun moves through its gun points shot by shot, only in the air.
TEST(PlaneGunController, TheMachineGunTakesThePointsInTurn) {
    testing::AircraftWorld w;
    auto* plane = w.Place<DrivablePlane>(content::kPlaneTemplate);
    w.Seconds(0.5f);
    w.interactions->InstantEnterVehicle(*plane, false);
    PlaneGunController* guns = plane->gunControllerLocal.Get();
    ASSERT_NE(guns, nullptr);
    w.Press("Fire");
    w.FixedSteps(5);
    EXPECT_EQ(guns->minigunShots, 0);  // still on the ground
    w.Release("Fire");
    w.Lift(1);
    w.Seconds(1);
    w.Lift(0);
    w.Press("Fire");
    std::vector<std::string> from;
    int seen = 0;
    for (int frame = 0; frame < 200 && guns->minigunShots < 3; ++frame) {
        w.world.Step();
        if (guns->minigunShots == seen) continue;
        seen = guns->minigunShots;
        from.push_back(guns->minigunInstance->Muzzle->GetGameObject().Name());
    }
    w.Release("Fire");
    EXPECT_EQ(from, (std::vector<std::string>{"MinigunPointLeft", "MinigunPointRight", "MinigunPointLeft"}));
}

}  // namespace
}  // namespace game::vehicles
