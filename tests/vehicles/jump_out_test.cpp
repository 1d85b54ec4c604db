#include <gtest/gtest.h>

#include "content/prefabs/two_wheelers.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "player/body/player_die_manager.h"
#include "tests/vehicles/aircraft_world.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/models/drivable_helicopter.h"
#include "vehicles/models/drivable_motorcycle.h"
#include "vehicles/models/helicopter_controller.h"

namespace game::vehicles {
namespace {

// The car and aircraft ground with the two-wheelers too: the hero in one of them, leaving it
// fast enough to jump, or dying in it.
struct JumpOutWorld : testing::AircraftWorld {
    JumpOutWorld() { content::RegisterTwoWheelerPrefabs(world); }

    DrivableVehicle* Motorcycle() {
        auto* moto =
            content::PlaceTwoWheeler(content::kMotorcycleTemplate, {4, 0, 20}, 0).GetComponent<DrivableMotorcycle>();
        Seconds(1);  // settled on its wheels
        interactions->InstantEnterVehicle(*moto, false);
        Seconds(0.5f);
        return moto;
    }
    DrivableVehicle* ParkedCar() {
        DrivableCar* car = Car({3, 0, 20});
        Seconds(0.5f);  // on its wheels: a car in the air throws its driver out where he sits
        Enter(*car);
        return car;
    }
    // Past the entry and the rotor's run-up, climbing for a second and hovering.
    DrivableVehicle* FlyingHelicopter() {
        auto* copter = Place<DrivableHelicopter>(content::kHelicopterTemplate);
        Seconds(0.5f);
        interactions->InstantEnterVehicle(*copter, false);
        Seconds(5.1f);
        copter->bladesRotateSpeed =
            dynamic_cast<HelicopterController*>(copter->controller.Get())->AvaibleToFlyBladesRotateSpeed;
        Lift(1);
        Seconds(1);
        Lift(0);
        FixedSteps(5);
        return copter;
    }
    float Horizontal(engine::Vector3 a, engine::Vector3 b) const {
        return engine::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
};

// Each way out of a moving vehicle ends with the hero off it and free: his body at the scene's
// root with its collider, its physics and its Player component on, lying as a ragdoll where the
// exit says so, and otherwise walking where the stick sends him.
TEST(JumpOut, EveryJumpOutEndsWithTheHeroFree) {
    enum class Kind { Motorcycle, Car, FlyingHelicopter };
    struct Case {
        const char* name;
        Kind kind;
        float speed;  // given to the vehicle the frame the hero leaves it
        float wait;   // seconds after leaving, past the jump's length
        bool ragdoll;
    };
    for (const Case c : {
             Case{"off a motorcycle at 7 m/s", Kind::Motorcycle, 7, 1, false},
             Case{"off a motorcycle at 20 m/s", Kind::Motorcycle, 20, 1, true},
             Case{"out of a car at 15 m/s", Kind::Car, 15, 1.5f, true},
             Case{"out of a helicopter in the air", Kind::FlyingHelicopter, 0, 5, false},
         }) {
        JumpOutWorld w;
        DrivableVehicle* vehicle = c.kind == Kind::Motorcycle ? w.Motorcycle()
                                   : c.kind == Kind::Car      ? w.ParkedCar()
                                                              : w.FlyingHelicopter();
        ASSERT_TRUE(w.interactions->inVehicle) << c.name;
        if (c.kind == Kind::FlyingHelicopter) {
            ASSERT_FALSE(dynamic_cast<DrivableHelicopter*>(vehicle)->IsGrounded()) << c.name;
        } else {
            vehicle->MainRigidbody()->SetVelocity({0, 0, c.speed});
        }
        w.interactions->GetOutFromVehicle(false);
        EXPECT_FALSE(w.interactions->inVehicle) << c.name;
        w.Seconds(c.wait);

        EXPECT_EQ(w.body->GetTransform().Parent(), nullptr) << c.name;
        EXPECT_TRUE(w.body->Enabled()) << c.name;
        EXPECT_TRUE(w.body->collider->Enabled()) << c.name;
        EXPECT_FALSE(w.body->rigidbody->IsKinematic()) << c.name;
        engine::GameObject* ragdoll = w.body->GetCurrentRagdoll();
        EXPECT_EQ(ragdoll != nullptr && ragdoll->ActiveSelf(), c.ragdoll) << c.name;
        if (ragdoll != nullptr) {
            EXPECT_EQ(ragdoll->GetTransform().Parent(), nullptr) << c.name;
        }
        if (c.ragdoll) continue;

        ASSERT_TRUE(w.body->GetGameObject().ActiveInHierarchy()) << c.name;
        const engine::Vector3 before = w.Position();
        w.Stick(0, 1);
        w.Seconds(1);
        w.Stick(0, 0);
        EXPECT_GT(w.Horizontal(before, w.Position()), 2.0f) << c.name;
    }
}

// A hero killed at the wheel is thrown out of the car as a corpse that does not get up, when
// nothing brings him back at once (as in an extra mission, whose lose popup takes the place of
// the death screen).
TEST(JumpOut, AHeroKilledInACarIsThrownOutAsACorpse) {
    // Killed at speed, his own jump out of the fast car has begun as well.
    for (const float speed : {0.0f, 15.0f}) {
        JumpOutWorld w;
        w.NoDeathScreen();
        DrivableVehicle* car = w.ParkedCar();
        ASSERT_TRUE(car->HasExitAnimation());
        car->MainRigidbody()->SetVelocity({0, 0, speed});
        w.body->Die();
        EXPECT_FALSE(w.interactions->inVehicle) << speed;
        w.Seconds(1.5f);
        EXPECT_EQ(w.body->GetTransform().Parent(), nullptr) << speed;
        engine::GameObject* corpse = w.body->GetCurrentRagdoll();
        ASSERT_NE(corpse, nullptr) << speed;
        EXPECT_TRUE(corpse->ActiveSelf()) << speed;
        EXPECT_EQ(corpse->GetTransform().Parent(), nullptr) << speed;
        EXPECT_FALSE(w.body->GetGameObject().ActiveSelf()) << speed;
        w.Seconds(10);
        EXPECT_TRUE(w.body->Dead) << speed;
        EXPECT_FALSE(w.body->GetGameObject().ActiveSelf()) << speed;
    }
}

// With the death screen the hero comes back at the hospital while the screen is dark, before
// the jump out is over: the jump ends with the old life and does not knock the new one down.
TEST(JumpOut, AHeroBroughtBackBeforeHisJumpEndsStaysOnHisFeet) {
    JumpOutWorld w;
    engine::GameObject& hospital = engine::GameObject::Create("Hospital");
    hospital.GetTransform().SetPosition({-20, 0, 0});
    player::PlayerDieManager* deaths = player::PlayerDieManager::Instance();
    deaths->HospitalRessurectPoint.Reset(&hospital.GetTransform());
    deaths->Links.BlackScreen.Reset(&engine::GameObject::Create("BlackScreen").AddComponent<engine::Image>());
    w.ParkedCar();
    w.body->Die();
    w.Seconds(3);
    EXPECT_FALSE(w.body->Dead);
    EXPECT_TRUE(w.body->GetGameObject().ActiveSelf());
    EXPECT_EQ(w.body->GetCurrentRagdoll(), nullptr);
    EXPECT_EQ(w.body->GetTransform().Parent(), nullptr);
    EXPECT_LT(w.Horizontal(w.Position(), {-20, 0, 0}), 1.0f);
}

}  // namespace
}  // namespace game::vehicles
