#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "city/factions/factions_manager.h"
#include "city/npc/driver_status.h"
#include "city/traffic/traffic_manager.h"
#include "content/prefabs/dummy_driver_prefabs.h"
#include "content/prefabs/two_wheelers.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/input/virtual_input.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/bike_controller.h"
#include "vehicles/models/car_controller.h"
#include "vehicles/models/drivable_bike.h"
#include "vehicles/models/drivable_motorcycle.h"
#include "vehicles/models/motorcycle_controller.h"

namespace game::vehicles {
namespace {

using testing::CarWorld;

// The hero on the open ground beside a parked bicycle and a parked motorcycle, with the
// managers an NPC rider needs to fall off.
struct TwoWheelerWorld : CarWorld {
    DrivableBike* bike = nullptr;
    DrivableMotorcycle* moto = nullptr;
    engine::GameObject* wall = nullptr;

    TwoWheelerWorld() {
        content::RegisterTwoWheelerPrefabs(world);
        engine::GameObject::Create("Traffic").AddComponent<city::TrafficManager>();
        auto& factions = engine::GameObject::Create("Factions").AddComponent<city::FactionsManager>();
        factions.m_RelationManager = std::make_shared<city::RelationManager>(
            std::vector<city::PlayerRelations>{{city::Faction::Police, 0}}, std::vector<city::NpcRelations>{});
        bike = content::PlaceTwoWheeler(content::kBicycleTemplate, {-4, 0, 20}, 0).GetComponent<DrivableBike>();
        moto = content::PlaceTwoWheeler(content::kMotorcycleTemplate, {4, 0, 20}, 0).GetComponent<DrivableMotorcycle>();
        wall = &engine::GameObject::Create("Obstacle");
        Seconds(1);  // both settled on their wheels
    }
    // The hero sits on the bicycle and waits until he is seated and may pedal.
    BikeController* RideBike() {
        interactions->InstantEnterVehicle(*bike, false);
        Seconds(1.2f);
        return dynamic_cast<BikeController*>(bike->controller.Get());
    }
    MotorcycleController* RideMotorcycle() {
        interactions->InstantEnterVehicle(*moto, false);
        Seconds(0.5f);
        return dynamic_cast<MotorcycleController*>(moto->controller.Get());
    }
    // A head-on contact whose closing speed along the normal is speed.
    engine::Collision HeadOn(DrivableVehicle& v, float speed) {
        const engine::Vector3 at = v.GetTransform().Position();
        return Contact(*wall, at + engine::Vector3(0, 0.8f, 1), {0, 0, -1}, {0, 0, -speed});
    }
    // Both wheels off the ground: the body held up in the air for a step.
    void Airborne(DrivableVehicle& v) {
        engine::Rigidbody* body = v.MainRigidbody();
        body->SetIsKinematic(true);
        body->SetPosition(body->Position() + engine::Vector3(0, 3, 0));
        Seconds(0.1f);
    }
    bool Thrown() {
        Seconds(0.2f);
        return !interactions->inVehicle && body->GetCurrentRagdoll() != nullptr;
    }
    void FixedStep() {
        const float before = engine::Time::FixedTime();
        while (engine::Time::FixedTime() == before) world.Step();
    }
};

// A rider keeps his seat up to just below each model's drop speed, whichever way the contact
// closes, and is thrown by any touch while both wheels are off the ground.
TEST(TwoWheelers, AHardOrAirborneContactThrowsTheRider) {
    struct Case {
        const char* name;
        bool motorcycle;
        float speed;
        bool airborne;
        bool thrown;
    };
    const Case cases[] = {
        {"bicycle 14.7", false, 14.7f, false, false},
        {"bicycle 14.8", false, 14.8f, false, true},
        {"bicycle pulled back 14.8", false, -14.8f, false, true},
        {"bicycle lands on its frame at walking speed", false, 1, true, true},
        {"motorcycle 14.9", true, 14.9f, false, false},
        {"motorcycle 15", true, 15, false, true},
        {"motorcycle lands on its frame", true, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoWheelerWorld w;
        DrivableVehicle* v = c.motorcycle ? static_cast<DrivableVehicle*>(w.moto) : w.bike;
        ASSERT_NE(c.motorcycle ? static_cast<VehicleController*>(w.RideMotorcycle()) : w.RideBike(), nullptr);
        if (c.airborne) w.Airborne(*v);
        v->OnContact(w.HeadOn(*v, c.speed));
        EXPECT_EQ(w.Thrown(), c.thrown);
        // A thrown rider leaves the body free to fall.
        const uint32_t frozen = v->MainRigidbody()->Constraints() & engine::RigidbodyConstraints::FreezeRotation;
        if (c.thrown) {
            EXPECT_EQ(frozen, 0u);
        }
    }
}

// Each two-wheeler's contact handler leaves a brain of another kind alone.
TEST(TwoWheelers, AContactIgnoresABrainOfAnotherKind) {
    for (const bool motorcycle : {false, true}) {
        SCOPED_TRACE(motorcycle ? "motorcycle with a bicycle's brain" : "bicycle with a car's brain");
        TwoWheelerWorld w;
        DrivableVehicle* v = motorcycle ? static_cast<DrivableVehicle*>(w.moto) : w.bike;
        ASSERT_NE(motorcycle ? static_cast<VehicleController*>(w.RideMotorcycle()) : w.RideBike(), nullptr);
        engine::GameObject& other = engine::GameObject::Create("ForeignBrain");
        VehicleController* foreign = motorcycle ? static_cast<VehicleController*>(&other.AddComponent<BikeController>())
                                                : &other.AddComponent<CarController>();
        engine::Ref<VehicleController> own = v->controller;
        v->controller.Reset(foreign);
        v->OnContact(w.HeadOn(*v, 30));
        w.Seconds(0.2f);
        EXPECT_TRUE(w.interactions->inVehicle);
        if (auto* bikeBrain = dynamic_cast<BikeController*>(foreign)) {
            EXPECT_FALSE(bikeBrain->crashed);
        }
        v->controller = own;
    }
}

// Pedalling costs stamina; a rider at 10 or less pushes nothing and the idle brake holds, but
// he still steers.
TEST(BikeController, PedallingDrainsStaminaAndATiredRiderOnlySteers) {
    struct Case {
        const char* name;
        float stamina, stick;
        float torque, brake;
        bool drains;
    };
    const Case cases[] = {
        {"fresh, pedalling", 50, 1, 1500, 0, true},
        {"tired, pedalling", 10, 1, 0, 2500.0f / 25, true},
        {"fresh, coasting", 50, 0, 0, 2500.0f / 25, false},
        {"fresh, braking", 50, -1, 0, 2500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoWheelerWorld w;
        BikeController* brain = w.RideBike();
        ASSERT_NE(brain, nullptr);
        ASSERT_FALSE(brain->crashed);
        // No regeneration, so only the pedals move the stamina.
        w.body->stats.stamina.RegenPerSecond = 0;
        w.body->stats.stamina.Current = c.stamina;
        w.Stick(1, c.stick);
        w.world.Step();
        EXPECT_FLOAT_EQ(brain->RearWheelCollider->MotorTorque(), c.torque);
        EXPECT_FLOAT_EQ(brain->RearWheelCollider->BrakeTorque(), c.brake);
        EXPECT_FLOAT_EQ(brain->FrontWheelCollider->SteerAngle(), 40);
        EXPECT_EQ(w.body->stats.stamina.Current < c.stamina, c.drains) << w.body->stats.stamina.Current;
    }
}

// A jump needs the rear wheel on the ground: it costs 3 stamina and lifts the bike.
TEST(BikeController, AJumpLiftsTheBikeOnlyFromTheGround) {
    for (const bool grounded : {true, false}) {
        SCOPED_TRACE(grounded ? "on the ground" : "rear wheel in the air");
        TwoWheelerWorld w;
        BikeController* brain = w.RideBike();
        ASSERT_NE(brain, nullptr);
        if (!grounded) w.Airborne(*w.bike);
        w.body->stats.stamina.RegenPerSecond = 0;
        w.body->stats.stamina.Current = 50;
        w.Press("Jump");
        w.world.Step();
        w.Release("Jump");
        EXPECT_NEAR(w.body->stats.stamina.Current, grounded ? 47 : 50, 0.1f);
        if (grounded) {
            w.FixedStep();
            EXPECT_GT(w.bike->MainRigidbody()->Velocity().y, 3);
        }
    }
}

// Leaning under pedal turns the bike about its side axis beyond what the pedals do; without
// pedalling or with a light lean the lean adds nothing.
TEST(BikeController, TheRiderLeansOnlyWhilePedalling) {
    // The bike's turn rate about its side axis one frame after the inputs.
    auto pitchRate = [](float lean, float pedal) {
        TwoWheelerWorld w;
        if (w.RideBike() == nullptr) return 1000.0f;
        engine::VirtualInput::Current().SetAxis("Lean", lean);
        w.Stick(0, pedal);
        w.world.Step();
        w.FixedStep();
        return w.bike->MainRigidbody()->AngularVelocity().x;
    };
    struct Case {
        float lean, pedal;
        bool adds;
    };
    for (const Case c : {Case{1, 1, true}, Case{-1, 1, true}, Case{0.2f, 1, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << "lean " << c.lean << " pedal " << c.pedal);
        const float added = pitchRate(c.lean, c.pedal) - pitchRate(0, c.pedal);
        EXPECT_EQ(std::abs(added) > 0.05f, c.adds) << added;
        if (c.adds) {
            EXPECT_GT(added * c.lean, 0);
        }
    }
}

// The rider sensor around the chest throws the rider off whatever solid it touches, on both
// models; another sensor's volume there (an NPC's sight) leaves him riding.
// A solid thing at the rider's chest throws him; a sensor's volume, or a body on the
// "CollisionSensor" layer (another two-wheeler's rider sensor lies there), does not.
TEST(BikeTrigger, SomethingAtTheRidersChestThrowsHim) {
    struct Case {
        const char* name;
        bool trigger;
        const char* layer;
        bool thrown;
    };
    const Case cases[] = {
        {"a branch", false, "Default", true},
        {"a sensor's volume", true, "Default", false},
        {"a body on the collision-sensor layer", false, "CollisionSensor", false},
    };
    for (const bool motorcycle : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << (motorcycle ? "motorcycle, " : "bicycle, ") << c.name);
            TwoWheelerWorld w;
            DrivableVehicle* v = motorcycle ? static_cast<DrivableVehicle*>(w.moto) : w.bike;
            ASSERT_NE(motorcycle ? static_cast<VehicleController*>(w.RideMotorcycle()) : w.RideBike(), nullptr);
            w.Seconds(0.5f);
            ASSERT_TRUE(w.interactions->inVehicle);
            engine::GameObject& branch = engine::GameObject::Create("Branch");
            branch.SetLayer(engine::LayerMask::NameToLayer(c.layer));
            branch.GetTransform().SetPosition(v->GetTransform().TransformPoint({0, 1.5f, 0.2f}));
            auto& box = branch.AddComponent<engine::BoxCollider>();
            box.SetSize({0.4f, 0.2f, 0.2f});
            box.SetIsTrigger(c.trigger);
            EXPECT_EQ(w.Thrown(), c.thrown);
        }
    }
}

// An NPC rider falls at a signed closing speed above 5, not at 5 and not when the contact
// opens away from the bike; the fall frees the bike's rotation.
TEST(DrivableMotorcycle, AnNpcRiderFallsOffAboveFiveClosing) {
    struct Case {
        float speed;
        bool falls;
    };
    for (const Case c : {Case{5, false}, Case{5.1f, true}, Case{-8, false}}) {
        SCOPED_TRACE(c.speed);
        TwoWheelerWorld w;
        DummyDriver* rider = content::SeatDummyDriver(*w.moto, content::kDummyDriverTemplate);
        ASSERT_NE(rider, nullptr);
        ASSERT_TRUE(rider->HaveDriver());
        w.moto->OnContact(w.HeadOn(*w.moto, c.speed));
        w.Seconds(0.1f);
        EXPECT_EQ(w.moto->DummyDriver.Get() == nullptr, c.falls);
        const uint32_t frozen = w.moto->MainRigidbody()->Constraints() & engine::RigidbodyConstraints::FreezeRotationZ;
        EXPECT_EQ(frozen == 0u, c.falls);
    }
}

// A shot at the NPC rider by a known attacker knocks him off; damage from nobody does not.
TEST(DrivableMotorcycle, AnNpcRiderShotBySomeoneFallsOff) {
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "shot by the hero" : "hurt by nobody");
        TwoWheelerWorld w;
        DummyDriver* rider = content::SeatDummyDriver(*w.moto, content::kDummyDriverTemplate);
        ASSERT_NE(rider, nullptr);
        rider->DriverStatus->OnHit(player::DamageType::Bullet, known ? w.body : nullptr, 1, {4, 1, 20}, {1, 0, 0});
        w.Seconds(0.1f);
        EXPECT_EQ(w.moto->DummyDriver.Get() == nullptr, known);
    }
}

// Getting off normally leaves the motorcycle's roll frozen, so it stands parked.
TEST(DrivableMotorcycle, ANormalGetOffKeepsTheRollFrozen) {
    TwoWheelerWorld w;
    ASSERT_NE(w.RideMotorcycle(), nullptr);
    w.Seconds(3.5f);
    w.interactions->GetOutFromVehicle(false);
    w.Seconds(3);
    EXPECT_FALSE(w.interactions->inVehicle);
    EXPECT_NE(w.moto->MainRigidbody()->Constraints() & engine::RigidbodyConstraints::FreezeRotationZ, 0u);
    EXPECT_GT(w.moto->GetTransform().Up().y, 0.95f);
}

// The exit check looks to both sides at half the height: one blocked side moves the way out
// to that side's entry point, both blocked send the rider out upwards.
TEST(DrivableMotorcycle, TheExitCheckGoesUpOnlyWhenBothSidesAreBlocked) {
    enum class Out { Here, First, Second, Up };
    struct Case {
        const char* name;
        bool leftWall, rightWall;
        bool blocked;
        Out out;
    };
    const Case cases[] = {{"open", false, false, false, Out::Here},
                          {"wall on the left", true, false, false, Out::First},
                          {"wall on the right", false, true, false, Out::Second},
                          {"walls on both sides", true, true, true, Out::Up}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoWheelerWorld w;
        const engine::Transform& t = w.moto->GetTransform();
        auto wall = [&](float side) {
            engine::GameObject& g = engine::GameObject::Create("SideWall");
            g.GetTransform().SetPosition(t.Position() + t.Right() * side + engine::Vector3(0, 1.5f, 0));
            g.AddComponent<engine::BoxCollider>().SetSize({0.2f, 3, 3});
        };
        if (c.leftWall) wall(-0.7f);
        if (c.rightWall) wall(0.7f);
        w.world.Step();
        engine::Transform& driver = w.body->GetTransform();
        engine::Vector3 offset{9, 9, 9};
        EXPECT_EQ(w.moto->IsDoorBlockedOffset(engine::LayerMask::GetMask({"Default"}), &driver, offset, true),
                  c.blocked);
        const auto& points = w.moto->VehiclePoints.EnterFromPositions;
        engine::Vector3 expected{0, 0, 0};
        if (c.out == Out::First) expected = points[0]->Position() - driver.Position();
        if (c.out == Out::Second) expected = points[1]->Position() - driver.Position();
        if (c.out == Out::Up) expected = engine::Vector3(0, 1, 0) * w.moto->ExitUpMinDistance;
        EXPECT_LT(engine::Distance(offset, expected), 0.001f) << offset.x << " " << offset.y << " " << offset.z;
    }
}

// The steering gives three quarters of its angle at the top speed, and a released stick brings
// it back five times faster than a held one turns it.
TEST(MotorcycleController, TheSteeringSoftensWithSpeedAndReCentresFaster) {
    {
        SCOPED_TRACE("full stick at the top speed");
        TwoWheelerWorld w;
        MotorcycleController* brain = w.RideMotorcycle();
        ASSERT_NE(brain, nullptr);
        brain->maxSpeed = 20;
        engine::Rigidbody* body = w.moto->MainRigidbody();
        body->SetVelocity(body->GetTransform().Forward() * (20 / 3.6f));
        brain->steerInput = 1;
        w.Stick(1, 0);
        w.world.Step();
        EXPECT_NEAR(brain->FrontWheelCollider->SteerAngle(), 40 * 0.75f, 1.5f);
    }
    // The change of the steering in one frame from half a turn, at a standstill.
    auto step = [](float stick) {
        TwoWheelerWorld w;
        MotorcycleController* brain = w.RideMotorcycle();
        if (brain == nullptr) return 0.0f;
        w.moto->MainRigidbody()->SetVelocity({0, 0, 0});
        brain->steerInput = 0.5f;
        w.Stick(stick, 0);
        w.world.Step();
        return brain->steerInput - 0.5f;
    };
    const float turning = step(1);
    const float centring = step(0);
    ASSERT_GT(turning, 0);
    EXPECT_NEAR(-centring / turning, 5, 0.25f);
}

// Seated from beside the motorcycle's middle, the hero's glide onto it arrives and he may get
// off again (the side is not chosen anew each frame).
TEST(DrivableMotorcycle, TheGlideOntoTheSeatArrives) {
    TwoWheelerWorld w;
    w.body->GetTransform().SetPosition(w.moto->GetTransform().Position() + engine::Vector3(0.05f, 0, 0));
    w.interactions->LastDrivableVehicle.Reset(w.moto);
    w.interactions->InteractionWithVehicle();
    w.Seconds(4);
    EXPECT_FALSE(w.interactions->MovePlayerToVehicle);
    EXPECT_TRUE(w.interactions->IsPossibleGetOut());
}

}  // namespace
}  // namespace game::vehicles
