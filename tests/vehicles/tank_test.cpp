#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "camera_controls/input/tank_control_panel.h"
#include "city/npc/base_status_npc.h"
#include "combat/weapons/range_weapon_projectile.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/prefabs/tank.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/guns/tank_gun_controller.h"
#include "vehicles/models/drivable_tank.h"
#include "vehicles/models/tank_controller.h"

namespace game::vehicles {
namespace {

using testing::CarWorld;

// The hero in a tank standing on the open ground, with the tank panel's reload indicator.
struct TankWorld : CarWorld {
    DrivableTank* tank = nullptr;
    TankController* brain = nullptr;
    TankGunController* gun = nullptr;
    engine::Image* reload = nullptr;

    explicit TankWorld(bool drive = true) {
        content::RegisterTankPrefabs(world);
        engine::GameObject& panel = engine::GameObject::Create("Tank");
        reload = &engine::GameObject::Create("Reload").AddComponent<engine::Image>();
        panel.AddComponentWith<camera_controls::TankControlPanel>(
            [&](camera_controls::TankControlPanel& p) { p.ReloadIndicator.Reset(reload); });
        tank = Place({0, 0, 20});
        Seconds(1);  // settled on its wheels, past the cannon's first cooldown
        if (!drive) return;
        interactions->InstantEnterVehicle(*tank, false);
        brain = dynamic_cast<TankController*>(tank->controller.Get());
        gun = tank->gunControll.Get();
    }
    DrivableTank* Place(engine::Vector3 at) {
        return core::PoolManager::Instance()->GetFromPool<DrivableTank>(engine::Prefab{content::kTankTemplate}, at,
                                                                        engine::Quaternion(1, 0, 0, 0));
    }
    // Frames until one physics step has run.
    void FixedStep() {
        const float before = engine::Time::FixedTime();
        while (engine::Time::FixedTime() == before) world.Step();
    }
    float Left() const { return tank->WheelCollidersLeft.front()->MotorTorque(); }
    float Right() const { return tank->WheelCollidersRight.front()->MotorTorque(); }
};

TEST(TankController, TheTracksSkidSteerOnTheStepAfterTheStick) {
    struct Case {
        const char* name;
        float x, y;
        float left, right;  // motor torque per wheel
    };
    const Case cases[] = {
        {"forward", 0, 1, 250, 250},     {"back", 0, -1, -250, -250},     {"turn right", 1, 0, 250, -250},
        {"turn left", -1, 0, -250, 250}, {"forward right", 1, 1, 250, 0}, {"forward left", -1, 1, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TankWorld w;
        ASSERT_NE(w.brain, nullptr);
        ASSERT_TRUE(w.tank->WheelCollidersLeft.front()->IsGrounded());
        w.Stick(c.x, c.y);
        // The torques of a step come from the inputs the step before read.
        w.FixedStep();
        EXPECT_FLOAT_EQ(w.Left(), 0);
        EXPECT_FLOAT_EQ(w.Right(), 0);
        w.FixedStep();
        EXPECT_FLOAT_EQ(w.Left(), c.left);
        EXPECT_FLOAT_EQ(w.Right(), c.right);
        for (const auto& wheel : w.brain->allWheelColliders) EXPECT_FLOAT_EQ(wheel->BrakeTorque(), 0);
    }
}

// On the ground the tank drives off under full throttle and turns on the spot under full stick.
TEST(TankController, ItDrivesForwardAndPivotsOnTheSpot) {
    struct Case {
        const char* name;
        float x, y;
        bool moves, turns;
    };
    for (const Case c : {Case{"throttle", 0, 1, true, false}, Case{"stick", 1, 0, false, true}}) {
        SCOPED_TRACE(c.name);
        TankWorld w;
        const engine::Vector3 start = w.tank->GetTransform().Position();
        w.Stick(c.x, c.y);
        w.Seconds(3);
        const engine::Vector3 moved = w.tank->GetTransform().Position() - start;
        const float yaw = engine::DeltaAngle(0, w.tank->GetTransform().EulerAngles().y);
        EXPECT_EQ(moved.z > 3, c.moves) << moved.z;
        EXPECT_EQ(yaw > 20, c.turns) << yaw;
        EXPECT_LT(std::abs(moved.x), 2);
    }
}

// Pulled back while rolling forward the tracks brake; from standing they reverse, but not
// once rolling back fast; rolling back without reverse input the stick is mirrored.
TEST(TankController, TheStickBackBrakesOrReversesAndRollingBackMirrorsTheSteering) {
    struct Case {
        const char* name;
        float velocity;  // along the hull, m/s
        float x, y;
        float left, right, brake;
    };
    const Case cases[] = {
        {"back while rolling forward", 8, 0, -1, 0, 0, 250},
        {"back from standing", 0, 0, -1, -250, -250, 0},
        {"back while rolling back fast", -12, 0, -1, 0, 0, 0},
        {"right while rolling back", -5, 1, 0, -250, 250, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TankWorld w;
        w.Stick(c.x, c.y);
        for (int i = 0; i < 3; ++i) {
            w.tank->MainRigidbody()->SetVelocity({0, 0, c.velocity});
            w.FixedStep();
        }
        EXPECT_FLOAT_EQ(w.Left(), c.left);
        EXPECT_FLOAT_EQ(w.Right(), c.right);
        EXPECT_FLOAT_EQ(w.tank->WheelCollidersLeft.front()->BrakeTorque(), c.brake);
    }
}

TEST(TankController, SpeedIsThreeTimesTheWholeVelocityAndAboveTheTopSpeedTheTracksIdle) {
    struct Case {
        engine::Vector3 velocity;
        float speed;
    };
    for (const Case c : {Case{{0, 0, 5}, 15}, Case{{0, 0, -5}, 15}, Case{{3, 0, 4}, 15}, Case{{0, 0, 25}, 75}}) {
        SCOPED_TRACE(c.speed);
        TankWorld w;
        w.Stick(0, 1);
        w.tank->MainRigidbody()->SetVelocity(c.velocity);
        w.FixedStep();
        EXPECT_FLOAT_EQ(w.brain->speed, c.speed);
        EXPECT_FLOAT_EQ(w.brain->MaxSpeed, 60);
        w.FixedStep();
        // 75 is past the top speed of 60: no track pulls.
        EXPECT_EQ(w.Left() == 0, c.speed > 60);
    }
}

TEST(TankController, StandingStillWithNoInputItHoldsItself) {
    TankWorld w;
    w.FixedStep();
    w.FixedStep();
    for (const auto& wheel : w.brain->allWheelColliders) EXPECT_FLOAT_EQ(wheel->BrakeTorque(), 250.0f / 5);
    EXPECT_TRUE(w.brain->EngineRunningAudioSource->IsPlaying());
    EXPECT_EQ(w.brain->wheelParticles.size(), 12u);
}

// Under full throttle the road wheels, gears and track texture turn with the middle wheel, the
// dust rises from every wheel on the ground and the engine loop climbs; standing, none of it.
TEST(TankController, DrivingTurnsTheRunningGearRaisesDustAndLoadsTheEngine) {
    struct Case {
        const char* name;
        float throttle;
        bool driving;
    };
    for (const Case c : {Case{"standing", 0, false}, Case{"full throttle", 1, true}}) {
        SCOPED_TRACE(c.name);
        TankWorld w;
        w.Stick(0, c.throttle);
        w.Seconds(5);
        const TankController& brain = *w.brain;
        const float spin = brain.rotationValueLeft[brain.rotationValueLeft.size() / 2];
        EXPECT_EQ(spin > 360, c.driving) << spin;
        const std::shared_ptr<engine::Material> track = w.tank->TrackObjectLeft->GetMaterial();
        EXPECT_NEAR(track->MainTextureOffset().x, spin / 1000, 1e-4f);
        EXPECT_NEAR(track->GetTextureOffset("_BumpMap").x, spin / 1000, 1e-4f);
        const engine::AudioSource& loop = *brain.EngineRunningAudioSource;
        EXPECT_EQ(loop.pitch > 0.9f, c.driving) << loop.pitch;
        EXPECT_NEAR(loop.volume, brain.currentVolume * (c.driving ? 0.85f : 0.35f), 0.02f);
        // Dust only past a speed value of 25, which takes the tank longer than these seconds.
        int dusty = 0;
        for (const auto& dust : brain.wheelParticles) dusty += dust->emission.enabled ? 1 : 0;
        EXPECT_EQ(dusty, 0) << brain.speed;
        w.tank->MainRigidbody()->SetVelocity({0, 0, c.driving ? 9.0f : 0.0f});
        w.FixedStep();
        for (const auto& dust : brain.wheelParticles) dusty += dust->emission.enabled ? 1 : 0;
        EXPECT_EQ(dusty, c.driving ? 12 : 0) << brain.speed;
    }
}

// Deep water stops the engine, its loop and the dust; out of it the tank drives again, silent
// and without dust until the next time it is driven.
TEST(TankController, DeepWaterSilencesItForGood) {
    TankWorld w;
    w.Stick(0, 1);
    engine::Rigidbody* hull = w.tank->MainRigidbody();
    hull->SetPosition({70, -7.5f, 20});
    hull->SetVelocity({0, 0, 0});
    w.Seconds(1.5f);
    ASSERT_TRUE(w.tank->DeepInWater);
    EXPECT_FALSE(w.brain->EngineEnabled());
    EXPECT_FALSE(w.brain->EngineRunningAudioSource->IsPlaying());
    EXPECT_TRUE(w.brain->wheelParticles.empty());
    for (const auto& wheel : w.brain->allWheelColliders) EXPECT_FLOAT_EQ(wheel->BrakeTorque(), 250);
    EXPECT_FALSE(w.gun->EngineOn());

    hull->SetPosition({0, 0.5f, 20});
    hull->SetVelocity({0, 0, 0});
    w.Seconds(1.5f);
    ASSERT_FALSE(w.tank->DeepInWater);
    EXPECT_TRUE(w.brain->EngineEnabled());
    EXPECT_FLOAT_EQ(w.Left(), 250);
    EXPECT_FALSE(w.brain->EngineRunningAudioSource->IsPlaying());
    EXPECT_TRUE(w.brain->wheelParticles.empty());
}

TEST(TankController, GettingOutBrakesHardAndReturnsTheGun) {
    TankWorld w;
    TankGunController* gun = w.gun;
    ASSERT_NE(gun, nullptr);
    combat::RangeWeaponProjectile* cannon = gun->tankWeapon.Get();
    w.interactions->GetOutFromVehicle(false);
    w.Seconds(0.5f);
    EXPECT_FALSE(w.tank->gunControll);
    EXPECT_FALSE(CarWorld::Pooled(gun));
    EXPECT_FALSE(CarWorld::Pooled(cannon));
    for (const auto& ref : w.tank->WheelCollidersLeft) EXPECT_FLOAT_EQ(ref->BrakeTorque(), 2500);
    // The barrel stands raised.
    EXPECT_NEAR(w.tank->MainGun->GetTransform().EulerAngles().x, 360 - gun->MaxElevationLimit, 0.5f);
}

TEST(TankGunController, TheTurretTurnsAndTheBarrelPitchesWithinItsLimits) {
    struct Case {
        const char* name;
        engine::Vector3 offset;  // from the barrel, in the turret's axes
        float steer;
        float pitch;  // local, down positive
    };
    const Case cases[] = {
        {"ahead", {0, 0, 50}, 0, 0},        {"right", {50, 0, 0}, 1, 0},        {"left", {-50, 0, 0}, -1, 0},
        {"far below", {0, -80, 10}, 0, 10}, {"far above", {0, 80, 10}, 0, -25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TankWorld w;
        ASSERT_NE(w.gun, nullptr);
        EXPECT_TRUE(w.gun->joint->UseLimits());
        EXPECT_FLOAT_EQ(w.gun->joint->Limits().min, -160);
        EXPECT_FLOAT_EQ(w.gun->joint->Limits().max, 160);
        const engine::Transform& tower = w.tank->Tower->GetTransform();
        const engine::Vector3 barrel = w.tank->MainGun->GetTransform().Position();
        const engine::Vector3 target = barrel + tower.TransformDirection(c.offset);
        for (int i = 0; i < 200; ++i) w.gun->MoveBarrel(target);
        EXPECT_NEAR(w.gun->inputSteer, c.steer, 0.02f);
        EXPECT_NEAR(engine::DeltaAngle(0, w.tank->MainGun->GetTransform().LocalEulerAngles().x), c.pitch, 0.5f);
    }
}

// Holding "Fire": one shell, the turret kicked back, then the reload on the panel before the next.
TEST(TankGunController, EachShellKicksTheTurretAndTheReloadShowsBeforeTheNext) {
    TankWorld w;
    combat::RangeWeaponProjectile* cannon = w.gun->tankWeapon.Get();
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->WeaponOwner(), w.body);
    engine::Rigidbody* turret = w.tank->Tower->GetComponent<engine::Rigidbody>();
    const engine::Vector3 back = -w.tank->Tower->GetTransform().Forward();
    w.gun->Shooting();
    const float fired = cannon->lastAttackTime;
    ASSERT_GT(fired, 0);
    EXPECT_NEAR(engine::Dot(turret->Velocity(), back), 500 / turret->Mass(), 0.05f);
    EXPECT_TRUE(cannon->IsRecharging);

    w.Press("Fire");
    w.Seconds(0.1f);
    EXPECT_GT(w.reload->FillAmount(), 0.9f);
    w.Seconds(1);
    EXPECT_FLOAT_EQ(cannon->lastAttackTime, fired);
    EXPECT_GT(w.reload->FillAmount(), 0.4f);
    w.Seconds(2);
    EXPECT_GT(cannon->lastAttackTime, fired);
    w.Release("Fire");
}

// A knock far harder than the recoil must not tear the turret off: flung sideways it takes the
// hull's speed at once, and pushed past its hinge it is put back at its rest distance, on the
// side it was pushed to.
TEST(TankGunController, AKnockedTurretStaysWithTheHull) {
    TankWorld w(false);
    engine::Rigidbody* hull = w.tank->GetComponent<engine::Rigidbody>();
    engine::GameObject& tower = *w.tank->Tower;
    engine::Rigidbody* turret = tower.GetComponent<engine::Rigidbody>();
    const engine::Vector3 root = w.tank->GetTransform().Position();
    const float rest = engine::Distance(tower.GetTransform().Position(), root);
    ASSERT_GT(rest, 0.5f);

    turret->SetVelocity(tower.GetTransform().Right() * 20.0f);
    w.world.Step();
    EXPECT_LT(engine::Distance(turret->Velocity(), hull->Velocity()), 3.0f);

    const engine::Vector3 away = engine::Normalize(tower.GetTransform().Position() - root);
    tower.GetTransform().SetPosition(root + away * (2 * rest));
    w.world.Step();
    const engine::Vector3 back = tower.GetTransform().Position() - w.tank->GetTransform().Position();
    EXPECT_NEAR(glm::length(back), rest, 0.1f);
    EXPECT_GT(engine::Dot(engine::Normalize(back), away), 0.99f);
}

// The recoil rocks the tank; it must not throw it: the shell lands far ahead and the hull stays put.
TEST(TankGunController, AShotLeavesTheTankWhereItStands) {
    TankWorld w;
    engine::Rigidbody* hull = w.tank->GetComponent<engine::Rigidbody>();
    const engine::Vector3 before = hull->Position();
    const float health = w.tank->GetVehicleStatus()->Health.Current;
    w.gun->Shooting();
    w.Seconds(1.5f);
    EXPECT_LT(engine::Distance(hull->Position(), before), 0.5f);
    EXPECT_LT(std::fabs(hull->Position().y - before.y), 0.2f);
    EXPECT_FLOAT_EQ(w.tank->GetVehicleStatus()->Health.Current, health);
}

// A gun on a tank that nobody drives with the tank's driving model stays idle.
TEST(TankGunController, WithoutATankDrivingModelTheGunDoesNothing) {
    TankWorld w(false);
    DrivableTank* parked = w.tank;
    auto* gun =
        core::PoolManager::Instance()->GetFromPool<TankGunController>(engine::Prefab{content::kTankGunTemplate});
    gun->GetTransform().SetParent(&parked->GetTransform(), false);
    gun->Init(*parked, *w.body);
    EXPECT_FALSE(gun->EngineOn());
    combat::RangeWeaponProjectile* cannon = gun->tankWeapon.Get();
    ASSERT_NE(cannon, nullptr);
    const float before = cannon->lastAttackTime;
    const float fill = w.reload->FillAmount();
    w.Press("Fire");
    w.Seconds(1);
    w.Release("Fire");
    EXPECT_FLOAT_EQ(cannon->lastAttackTime, before);
    EXPECT_FLOAT_EQ(gun->inputSteer, 0);
    EXPECT_FLOAT_EQ(w.reload->FillAmount(), fill);
}

TEST(DrivableTank, APedestrianItRunsIntoTakes100) {
    TankWorld w;
    engine::GameObject& npc = core::PoolManager::Instance()->GetFromPool(engine::Prefab{content::kPedestrianTemplate},
                                                                         {0, 0, 24}, engine::Quaternion(1, 0, 0, 0));
    auto* status = npc.GetComponentInChildren<city::BaseStatusNPC>();
    ASSERT_NE(status, nullptr);
    status->Health.Max = 300;
    status->Health.Current = 300;
    engine::Collision hit = CarWorld::Contact(npc, {0, 1, 23.5f}, {0, 0, 1}, {0, 0, 10});
    hit.collider = status->MainCollider.Get();
    w.tank->OnContact(hit);
    EXPECT_FLOAT_EQ(status->Health.Current, 200);
}

// A tank needs no door: the hero's reach touching any side of the hull, within 6 m of its
// origin, offers it, and the get-in button seats him at once. Parked facing east as at the
// quay, the hero stands west of its rear, by its front or beside it.
TEST(DrivableTank, TheHeroGetsInFromWhereverHisReachTouchesTheHull) {
    struct Case {
        const char* name;
        engine::Vector3 hero;  // from the tank's origin; the tank faces +x
        bool offered;
    };
    const Case cases[] = {
        {"west of the rear", {-4.3f, 0, -0.2f}, true},
        {"too far west", {-4.8f, 0, -0.2f}, false},
        {"east of the front", {4.3f, 0, 0}, true},
        {"beside it", {0, 0, 2.8f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarWorld w;
        content::RegisterTankPrefabs(w.world);
        const engine::Vector3 at = -c.hero;
        auto* tank = core::PoolManager::Instance()->GetFromPool<DrivableTank>(engine::Prefab{content::kTankTemplate},
                                                                              at, engine::Euler(0, 90, 0));
        w.Seconds(1);
        EXPECT_EQ(w.interactions->GetInVehicleButton->ActiveSelf(), c.offered);
        EXPECT_EQ(w.interactions->LastDrivableVehicle.Get() == tank, c.offered);
        if (!c.offered) continue;
        w.interactions->GetIntoVehicle();
        w.Seconds(0.5f);
        EXPECT_NE(dynamic_cast<TankController*>(tank->controller.Get()), nullptr);
        EXPECT_NE(tank->gunControll.Get(), nullptr);
    }
}

}  // namespace
}  // namespace game::vehicles
