#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/models/car_specific.h"

namespace game::vehicles {
namespace {

using testing::CarWorld;

// A car the hero sits in, facing north on the open ground.
struct DrivingWorld : CarWorld {
    DrivableCar* car = nullptr;
    CarController* brain = nullptr;

    DrivingWorld() {
        car = Car({0, 0, -5});
        Seconds(0.5f);
        brain = Enter(*car);
    }
    // One gearbox decision at the speed, with the shift pause over.
    void ShiftAt(float kmh) {
        brain->speed = kmh;
        brain->shiftGearTimer = 0;
        brain->ShiftGears(1);
    }
};

TEST(CarController, SixGearsOfFourteenKilometresAnHourShiftAtTheirEdges) {
    DrivingWorld w;
    ASSERT_NE(w.brain, nullptr);
    EXPECT_FLOAT_EQ(w.brain->speedToNextGear, 14);
    EXPECT_NEAR(w.brain->shiftGearTimeOut, 1.19f, 0.01f);
    EXPECT_FLOAT_EQ(w.brain->CalcMaxSpeed(true), 50);

    // Up through the gears and back down, recording where each change happens.
    std::vector<std::pair<float, int>> changes;
    auto sweep = [&](float from, float to, float step) {
        for (float v = from; step > 0 ? v <= to : v >= to; v += step) {
            for (int twice = 0; twice < 2; ++twice) {
                const int before = w.brain->currGear;
                w.ShiftAt(v);
                if (w.brain->currGear != before) changes.emplace_back(v, w.brain->currGear);
            }
        }
    };
    sweep(0.5f, 90, 0.5f);
    sweep(89.5f, 0.5f, -0.5f);
    const std::vector<std::pair<float, int>> expected{{14.5f, 1}, {14.5f, 2}, {28.5f, 3}, {42.5f, 4},
                                                      {56.5f, 5}, {70.5f, 6}, {62.5f, 5}, {48.5f, 4},
                                                      {34.5f, 3}, {20.5f, 2}, {6.5f, 1}};
    EXPECT_EQ(changes, expected);
    // Gear 1 holds until the car stops or rolls back.
    w.ShiftAt(-1);
    EXPECT_EQ(w.brain->currGear, 0);
}

TEST(CarController, OneShiftPerPauseAndTheUpShiftHalvesThePull) {
    DrivingWorld w;
    w.ShiftAt(30);
    EXPECT_EQ(w.brain->currGear, 1);
    EXPECT_LT(w.brain->gearEffect, 0.51f);
    w.brain->ShiftGears(1);  // still in the pause
    EXPECT_EQ(w.brain->currGear, 1);
    // A weak throttle or a standing car change nothing.
    w.brain->shiftGearTimer = 0;
    w.brain->ShiftGears(0.1f);
    EXPECT_EQ(w.brain->currGear, 1);
}

TEST(CarController, FullThrottlePullsTheCarUpThroughTheGearsAndTheEnginePitchRises) {
    DrivingWorld w;
    w.Stick(0, 1);
    w.Seconds(3);
    EXPECT_GT(w.brain->speed, 30);
    EXPECT_GE(w.brain->currGear, 2);
    auto* engineSound = w.brain->EngineAudioSource.Get();
    ASSERT_NE(engineSound, nullptr);
    EXPECT_TRUE(engineSound->IsPlaying());
    EXPECT_GT(engineSound->pitch, 0.45f);
    EXPECT_LT(w.car->GetTransform().Position().x, 1.0f);
}

TEST(CarController, BrakingLightsTheTailLightsUntilTheWholeSpeedIsZero) {
    DrivingWorld w;
    auto* record = dynamic_cast<CarSpecific*>(w.brain->VehicleSpecific.Get());
    ASSERT_NE(record, nullptr);
    w.car->MainRigidbody()->SetVelocity(w.car->GetTransform().Forward() * (30 / 3.6f));
    w.Stick(0, -1);
    w.world.Step();
    EXPECT_TRUE(w.brain->isBraking);
    for (const auto& wheel : w.brain->wheels) EXPECT_FLOAT_EQ(wheel->BrakeTorque(), 800000);
    for (const auto& light : record->Taillights) EXPECT_TRUE(light->ActiveSelf());
    EXPECT_TRUE(w.brain->BrakeAudioSource->IsPlaying());
    // Below 1 km/h the whole part is 0: no longer braking, the throttle pulls backwards.
    w.car->MainRigidbody()->SetVelocity(w.car->GetTransform().Forward() * (0.9f / 3.6f));
    w.world.Step();
    EXPECT_FALSE(w.brain->isBraking);
    for (const auto& light : record->Taillights) EXPECT_FALSE(light->ActiveSelf());
    for (const auto& wheel : w.brain->wheels) EXPECT_LT(wheel->MotorTorque(), 0);
    // Letting go rolls freely.
    w.Stick(0, 0);
    w.world.Step();
    for (const auto& wheel : w.brain->wheels) {
        EXPECT_FLOAT_EQ(wheel->MotorTorque(), 0);
        EXPECT_FLOAT_EQ(wheel->BrakeTorque(), 0);
    }
}

TEST(CarController, TheStabiliserTurnsAgainstARoll) {
    DrivingWorld w;
    w.Seconds(0.5f);
    // Rolled to its right: the right wheels hang out less than the left ones.
    w.car->MainRigidbody()->SetAngularVelocity({0, 0, 0});
    w.car->GetTransform().SetRotation(engine::Euler(0, 0, -8));
    w.world.Step();
    const engine::Vector3 spin = w.car->MainRigidbody()->AngularVelocity();
    EXPECT_GT(engine::Dot(spin, w.car->GetTransform().Forward()), 0);
}

TEST(CarController, AFreshBrainKeepsTheGearOfItsLastDrive) {
    DrivingWorld w;
    w.ShiftAt(20);
    w.ShiftAt(20);
    ASSERT_EQ(w.brain->currGear, 2);
    w.car->GetOut();
    w.Seconds(2);
    DrivableCar* other = w.Car({8, 0, -5});
    w.Seconds(0.5f);
    CarController* next = w.Enter(*other);
    EXPECT_EQ(next, w.brain);  // the pooled brain came back
    EXPECT_EQ(next->currGear, 2);
}

}  // namespace
}  // namespace game::vehicles
