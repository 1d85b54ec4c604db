/*
 * Exercises a drivable car's body from outside: entry, driving, impacts, doors, water, and its way
 * back to the pools. Apart from the slot order test, each case builds a fresh CarWorld, so health,
 * pools and the interactions manager start anew. Cars come from the city car prefab or are
 * assembled by hand, then calls such as Enter, OnContact or GetOut change them, and Step or
 * Seconds lets the simulation run where a result needs time. Waits are cut close to the delay
 * under test, so a change to a door time or tick period in the vehicle code moves these numbers
 * too.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "camera_controls/camera/ignore_collision.h"
#include "city/npc/driver_status.h"
#include "city/traffic/traffic_driver.h"
#include "city/traffic/traffic_manager.h"
#include "core/world/sector_manager.h"
#include "engine/core/layers.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/transformer/car_transformer.h"
#include "interface/hud/danger_indicator.h"
#include "player/movement/water_sensor.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/drivable_car_for_transformer.h"

namespace game::vehicles {
namespace {

using testing::CarWorld;

// The speed limit is exclusive: 19.9 still lets the hero in and exactly 20 does not. The
// transformer mark refuses entry even at speed 0, so the two conditions are independent.
TEST(DrivableVehicle, EntryNeedsLessThanTwentyMetresASecondAndNoTransformerMark) {
    struct Case {
        float speed;
        bool transformer;
        bool able;
    };
    for (const Case c :
         {Case{0, false, true}, Case{19.9f, false, true}, Case{20, false, false}, Case{0, true, false}}) {
        CarWorld w;
        DrivableCar* car = w.Car({5, 0, 5});
        // The component is added to a car that has already been placed, so the test writes the
        // flag itself rather than counting on the car to notice the late arrival.
        if (c.transformer) {
            car->GetGameObject().AddComponent<frontend::CarTransformer>();
            car->isTransformer = true;
        }
        car->MainRigidbody()->SetVelocity({0, 0, c.speed});
        EXPECT_EQ(car->IsAbleToEnter(), c.able) << c.speed << " " << c.transformer;
    }
}

// At yaw 0 the car at x = 5 faces +z and its right side is +x. The point at x = 7 therefore lies 2
// units to the right and gives true, while x = 3 on the other side gives false. Code that picks a
// door from this answer depends on that sense.
TEST(DrivableVehicle, PointOnTheLeftAnswersTrueOnTheBodysRight) {
    CarWorld w;
    DrivableCar* car = w.Car({5, 0, 5});
    EXPECT_TRUE(car->PointOnTheLeft({7, 0, 5}));
    EXPECT_FALSE(car->PointOnTheLeft({3, 0, 5}));
}

TEST(DrivableVehicle, DriveAttachesTheBrainAndTheCameraIgnoresTheCarUntilGetOut) {
    CarWorld w;
    DrivableCar* car = w.Car({5, 0, 5});
    VehicleStatus* status = car->GetVehicleStatus();
    CarController* brain = w.Enter(*car);
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->IsInitialized);
    EXPECT_NE(status->GetComponent<camera_controls::IgnoreCollision>(), nullptr);
    // The simple model is hidden while the car is driven and comes back only once the brain has
    // left.
    EXPECT_FALSE(car->SimpleModel->ActiveSelf());
    // The car takes over the hero's faction on entry and drops to NoneFaction on exit, so its side
    // follows whoever drives it.
    EXPECT_EQ(status->Faction, w.body->Faction);
    car->GetOut();
    w.world.Step();
    EXPECT_EQ(status->GetComponent<camera_controls::IgnoreCollision>(), nullptr);
    EXPECT_EQ(status->Faction, city::Faction::NoneFaction);
    // The brain waits for its doors to close before it goes back to the pools.
    w.Seconds(1.6f);
    // Pooled asks whether the pool manager counts the object as taken, so false here means the
    // brain has been given back. The 1.6 s wait just outlasts a 1.5 s door.
    EXPECT_FALSE(CarWorld::Pooled(brain));
    EXPECT_TRUE(car->SimpleModel->ActiveSelf());
}

// What a contact does by the other side's layer and the impact speed along the normal.
TEST(DrivableVehicle, ImpactsHurtByLayerAndSpeedCreditedToTheDriver) {
    // selfDamage is the health the driven car loses and rammedDamage what the other car loses;
    // damaging is copied into the driven car's DamagingFromCollision.
    struct Case {
        const char* layer;
        float speed;
        bool damaging;
        float selfDamage;
        float rammedDamage;
    };
    // Damage is ten times the impact speed from 7 upwards: 6.9 costs nothing, 7 costs 70 and 10
    // costs 100. A negative speed means the bodies are separating and costs nothing. Static layers
    // and terrain hurt the driven car, and only while its damaging flag is set. BigDynamic hurts
    // the rammed car instead, 80 at speed 8 with the flag on or off, and Character hurts neither.
    for (const Case c :
         {Case{"ComplexStaticObject", 6.9f, true, 0, 0}, Case{"ComplexStaticObject", 7, true, 70, 0},
          Case{"SimpleStaticObject", 10, true, 100, 0}, Case{"Terrain", 10, true, 100, 0},
          Case{"ComplexStaticObject", 10, false, 0, 0}, Case{"ComplexStaticObject", -8, true, 0, 0},
          Case{"BigDynamic", 8, true, 0, 80}, Case{"BigDynamic", 8, false, 0, 80}, Case{"Character", 12, true, 0, 0}}) {
        CarWorld w;
        DrivableCar* car = w.Car({5, 0, 5});
        DrivableCar* other = w.Car({5, 0, 12});
        w.Enter(*car);
        car->DamagingFromCollision = c.damaging;
        VehicleStatus* own = car->GetVehicleStatus();
        VehicleStatus* rammed = other->GetVehicleStatus();
        engine::GameObject* hit = &other->GetGameObject();
        // For BigDynamic the contact is with the second car itself, which has a status to hurt.
        // The other layers get a bare box, and the second car then only proves that bystanders
        // lose nothing.
        if (std::strcmp(c.layer, "BigDynamic") != 0) {
            hit = &engine::GameObject::Create("Obstacle");
            hit->SetLayer(engine::LayerMask::NameToLayer(c.layer));
            hit->AddComponent<engine::BoxCollider>();
        }
        const engine::Vector3 point{5, 1, 7};
        // Normal and relative velocity both point along -z, so their dot product is the case's
        // speed: (0, 0, -1) · (0, 0, -7) = 7. Flipping just one of them would turn every impact
        // into a separation.
        car->OnContact(CarWorld::Contact(*hit, point, {0, 0, -1}, {0, 0, -c.speed}));
        SCOPED_TRACE(std::string(c.layer) + " " + std::to_string(c.speed) + " " + std::to_string(c.damaging));
        EXPECT_FLOAT_EQ(own->Health.Max - own->Health.Current, c.selfDamage);
        EXPECT_FLOAT_EQ(rammed->Health.Max - rammed->Health.Current, c.rammedDamage);
        player::HitEntity* driver = car->CurrentDriver.Get();
        if (c.selfDamage > 0) {
            EXPECT_EQ(own->LastHitOwner.Get(), driver);
            EXPECT_EQ(own->LastDamageType, player::DamageType::Collision);
        }
        if (c.rammedDamage > 0) {
            EXPECT_EQ(rammed->LastHitOwner.Get(), driver);
        }
    }
}

// The engine's contact sign: a car driven into a wall reports a closing, positive impact speed,
// and so takes damage.
TEST(DrivableVehicle, DrivingIntoTheWallHurtsTheCar) {
    // Yaw 180 points the car at the south wall, 4 units from its centre, and the contact comes
    // from the physics step rather than a handmade report. At ten per unit of speed a hit at 12
    // would cost 120. The range leaves room for speed lost on the way, yet two hits of 70 or more
    // would add up to at least 140 and fail.
    CarWorld w;
    DrivableCar* car = w.Car({0, 0, -6}, 180);
    w.Seconds(1);
    VehicleStatus* status = car->GetVehicleStatus();
    car->MainRigidbody()->SetVelocity({0, 0, -12});
    w.Seconds(1);
    const float damage = status->Health.Max - status->Health.Current;
    EXPECT_GT(damage, 70);
    EXPECT_LT(damage, 130);
}

// Painting needs both the Tuning flag and a non-empty colour list; dropping either one leaves the
// renderer without a block. The painted case uses the colours the city car prefab brings along.
TEST(DrivableVehicle, TuningPaintsOnlyWithColoursToChooseFrom) {
    struct Case {
        bool tuning;
        bool colours;
        bool painted;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        CarWorld w;
        DrivableCar* car = w.Car({5, 0, 5});
        auto* paint = car->SimpleModel->GetComponent<engine::MeshRenderer>();
        // Setting an empty block clears what placing the car may have painted, so HasPropertyBlock
        // below answers for this ChangeColor call alone.
        paint->SetPropertyBlock({});
        car->Tuning = c.tuning;
        if (!c.colours) car->m_Colors.clear();
        car->ChangeColor(car->m_Renderers);
        EXPECT_EQ(paint->HasPropertyBlock(), c.painted) << c.tuning << c.colours;
    }
}

TEST(DrivableVehicle, ADoorOpensOnceAtATimeAndLocksEntryForHalfItsLength) {
    CarWorld w;
    DrivableCar* car = w.Car({5, 0, 5});
    car->OpenVehicleDoor(VehicleDoor::RightDoor, false);
    VehicleSpecific* shown = car->vehicleSpecific.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(car->IsAbleToEnter());
    EXPECT_FALSE(car->SimpleModel->ActiveSelf());
    // A second request while a door is moving is ignored, even for the other door: the same
    // detailed model stays in place.
    car->OpenVehicleDoor(VehicleDoor::LeftDoor, true);
    EXPECT_EQ(car->vehicleSpecific.Get(), shown);
    w.Seconds(0.8f);  // half of the door's 1.5 s
    EXPECT_TRUE(car->IsAbleToEnter());
    EXPECT_NE(car->vehicleSpecific.Get(), nullptr);
    // This brings the total to 1.6 s, just past the full 1.5 s.
    w.Seconds(0.8f);
    EXPECT_EQ(car->vehicleSpecific.Get(), nullptr);
    EXPECT_TRUE(car->SimpleModel->ActiveSelf());
}

TEST(DrivableVehicle, DeepWaterStopsTheEngineAndShowsTheDangerIndicator) {
    CarWorld w;
    engine::GameObject& hud = engine::GameObject::Create("Danger");
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    hud.AddComponentWith<interface::DangerIndicator>([&](interface::DangerIndicator& d) { d.Panel.Reset(&panel); });
    DrivableCar* car = w.Car({5, 0, 5});
    CarController* brain = w.Enter(*car);
    ASSERT_NE(brain, nullptr);
    // x = 75 is beyond the shore at x = 50, and y = -6 puts the car well under. Zeroing the
    // velocity keeps earlier motion from carrying it elsewhere during the wait.
    car->GetTransform().SetPosition({75, -6, 0});
    car->MainRigidbody()->SetVelocity({0, 0, 0});
    w.Seconds(1.5f);
    EXPECT_TRUE(car->DeepInWater);
    EXPECT_FALSE(brain->engineEnabled);
    EXPECT_TRUE(panel.ActiveSelf());

    // Back on dry ground the whole state must reverse without a new entry: the flag clears, the
    // same brain's engine runs again and the panel hides.
    car->GetTransform().SetPosition({5, 0.5f, 5});
    car->MainRigidbody()->SetVelocity({0, 0, 0});
    w.Seconds(1.5f);
    EXPECT_FALSE(car->DeepInWater);
    EXPECT_TRUE(brain->engineEnabled);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST(DrivableVehicle, OutsideTheActiveSectorsTheCarLeavesAtTheNextTenSecondTick) {
    CarWorld w;
    engine::GameObject& viewer = engine::GameObject::Create("Main Camera");
    viewer.SetTag("MainCamera");
    viewer.AddComponent<engine::Camera>();
    engine::GameObject::Create("Sectors").AddComponent<core::SectorManager>();
    DrivableCar* near = w.Car({5, 0, 5});
    DrivableCar* leaving = w.Car({-5, 0, 5});
    w.Seconds(1);  // the first tick found both inside
    ASSERT_TRUE(CarWorld::Pooled(leaving));
    // A kinematic body is not moved by gravity or forces, so the car stays at x = -300 until the
    // tick.
    leaving->MainRigidbody()->SetIsKinematic(true);
    leaving->GetTransform().SetPosition({-300, 0, 5});
    // 1 + 8.8 = 9.8 s is still before the ten second tick, and another 0.4 s makes 10.2 s, just
    // after it. Leaving the sectors therefore has no effect until the tick comes round.
    w.Seconds(8.8f);
    EXPECT_TRUE(CarWorld::Pooled(leaving));
    w.Seconds(0.4f);
    EXPECT_FALSE(CarWorld::Pooled(leaving));
    EXPECT_TRUE(CarWorld::Pooled(near));
}

// A traffic car: the player taking it sends the city's driver back to its pool; removing the car
// goes through the driver and the traffic manager, which sends the car back too.
TEST(DrivableVehicle, ATrafficCarsDriverLeavesWhenThePlayerDrivesAndTakesTheCarAwayWhenRemoved) {
    CarWorld w;
    w.world.prefabs.Register("TestTrafficDriver", []() -> engine::GameObject& {
        engine::GameObject& driver = engine::GameObject::Create("TestTrafficDriver");
        driver.AddComponent<city::TrafficDriver>();
        return driver;
    });
    engine::GameObject::Create("TrafficManager").AddComponent<city::TrafficManager>();
    // Parenting is the only link made here between driver and car; neither is told about the other
    // by a call.
    const auto seat = [&](DrivableCar& car) {
        engine::GameObject& driver = core::PoolManager::Instance()->GetFromPool(engine::Prefab{"TestTrafficDriver"});
        driver.GetTransform().SetParent(&car.GetTransform(), false);
        return driver.GetComponent<city::TrafficDriver>();
    };
    DrivableCar* taken = w.Car({5, 0, 5});
    city::TrafficDriver* first = seat(*taken);
    ASSERT_NE(w.Enter(*taken), nullptr);
    // False means the driver was given back, while the car he sat in must still be taken because
    // the hero is now driving it.
    EXPECT_FALSE(CarWorld::Pooled(first));
    EXPECT_TRUE(CarWorld::Pooled(taken));

    DrivableCar* removed = w.Car({-5, 0, 5});
    seat(*removed);
    removed->DestroyVehicle();
    EXPECT_FALSE(CarWorld::Pooled(removed));
}

// The vtable offset of a virtual member function (the common C++ ABI stores it, plus one, in
// the pointer's first word).
template <class F>
std::ptrdiff_t Slot(F f) {
    // A pointer to a member function is wider than one word in this ABI, so only its first word is
    // copied. A virtual function at offset 16 reads as 17.
    std::ptrdiff_t offset;
    std::memcpy(&offset, &f, sizeof offset);
    return offset;
}

template <class... F>
void ExpectIncreasing(const char* what, F... fs) {
    // Only the relative order is compared, so a new virtual function between two listed ones
    // passes, while swapping two of them fails. The index in the message names the later operation
    // of the failing pair.
    const std::vector<std::ptrdiff_t> slots{Slot(fs)...};
    for (size_t i = 1; i < slots.size(); ++i) EXPECT_LT(slots[i - 1], slots[i]) << what << " operation " << i;
    // Offsets are multiples of the pointer size, so the added one makes them odd. An even value
    // means the word holds a plain function address.
    for (std::ptrdiff_t s : slots) EXPECT_EQ(s % 2, 1) << what << ": not virtual";
}

// Kinds replace the body's and the brain's operations by slot, so their order is part of the
// contract. (The engine's own hooks, creation, contacts and the physics step, and the pool's
// Init and DeInit have their slots in the engine's and the pool's tables.)
TEST(DrivableVehicle, TheOperationsKeepTheirSlotOrder) {
    using V = DrivableVehicle;
    ExpectIncreasing("body", &V::GetVehicleType, &V::HasExitAnimation, &V::HasEnterAnimation,
                     &V::IsControlsPlayerAnimations, &V::ApplyStabilization, &V::OnDriverStatusDamageEvent,
                     &V::CheckLocationOnGround, &V::SetDummyDriver, &V::IsAbleToEnter, &V::PointOnTheLeft,
                     &V::ConstraintsSetup, &V::Drive, &V::SteerStabilization, &V::GetOut, &V::AddObstacle,
                     &V::RemoveObstacle, &V::StopVehicle, &V::OnContact, &V::OnCollisionSpecific, &V::OpenVehicleDoor,
                     &V::GetExitPosition, &V::IsDoorBlockedOffset);
    using B = VehicleController;
    // DeInit has two overloads, and the casts choose one for each entry because the template
    // cannot deduce which is meant. The last three operations are introduced by CarController; a
    // derived class's new virtual functions come after the inherited ones, so they belong at the
    // end.
    ExpectIncreasing("brain", &B::GetVehicleType, &B::Init, &B::Animate, static_cast<void (B::*)()>(&B::DeInit),
                     static_cast<void (B::*)(std::function<void()>)>(&B::DeInit), &B::StopVehicle, &B::Particles,
                     &B::EnableEngine, &B::DisableEngine, &B::EnabledToExit, &B::DropFrom, &B::Drowning,
                     &B::SetCameraFollowTarget, &CarController::ProceedEnginePitchSound, &CarController::ShiftGears,
                     &CarController::BrakeEffect);
}

}  // namespace
}  // namespace game::vehicles

namespace game::vehicles {
namespace {

TEST(DrivableCarForTransformer, ThePlayersTransformerCarIsAlwaysEnterableAndSeatsThePlayerItself) {
    testing::CarWorld w;
    engine::GameObject& root = engine::GameObject::Create("TransformerCar");
    root.AddComponent<engine::Rigidbody>();
    // The transformer component goes on before the car component. Nothing here sets isTransformer,
    // yet it must be true, so the car has to find the mark on its own object.
    root.AddComponent<frontend::CarTransformer>();
    auto& car = root.AddComponent<DrivableCarForTransformer>();
    // 25 is above the limit of 20 that shuts the hero out of an ordinary car, so entry here shows
    // that both the speed rule and the transformer mark are waived.
    car.MainRigidbody()->SetVelocity({0, 0, 25});
    EXPECT_TRUE(car.isTransformer);
    EXPECT_TRUE(car.IsAbleToEnter());
    EXPECT_TRUE(car.IsControlsPlayerAnimations());
    EXPECT_FALSE(car.HasEnterAnimation());
    EXPECT_FALSE(car.HasExitAnimation());
}

}  // namespace
}  // namespace game::vehicles

namespace game::vehicles {
namespace {

// A seated city driver is the car's driver until he goes back to the pools; the player's own
// last car keeps its driver then.
TEST(DrivableVehicle, ADummyDriversReturnClearsTheDriverUnlessItIsThePlayersLastCar) {
    for (const bool playersCar : {false, true}) {
        testing::CarWorld w;
        w.world.prefabs.Register("TestDummyDriver", []() -> engine::GameObject& {
            engine::GameObject& root = engine::GameObject::Create("TestDummyDriver");
            engine::GameObject& box = engine::GameObject::Create("Box");
            box.GetTransform().SetParent(&root.GetTransform(), false);
            auto& status = box.AddComponent<city::DriverStatus>();
            // The status sits on a child box, so the driver has to be given the link explicitly;
            // SetDummyDriver then makes that status the car's CurrentDriver.
            root.AddComponentWith<DummyDriver>([&](DummyDriver& d) { d.DriverStatus.Reset(&status); });
            return root;
        });
        DrivableCar* car = w.Car({5, 0, 5});
        core::PoolManager* pools = core::PoolManager::Instance();
        auto* dummy = pools->GetFromPool<DummyDriver>(engine::Prefab{"TestDummyDriver"});
        car->SetDummyDriver(dummy);
        // A faction other than NoneFaction is set by hand so that a reset on the driver's return
        // can be told from no change.
        car->GetVehicleStatus()->Faction = city::Faction::Civilian;
        ASSERT_EQ(car->CurrentDriver.Get(), dummy->DriverStatus.Get());
        // This must come before the return to the pool, since that is when the car is compared
        // with the player's last one.
        if (playersCar) w.interactions->LastDrivableVehicle.Reset(car);
        pools->ReturnToPool(dummy);
        // The dummy itself is forgotten in both cases. CurrentDriver and the faction are cleared
        // only when the car is not the player's last one.
        EXPECT_EQ(car->DummyDriver.Get(), nullptr) << playersCar;
        EXPECT_EQ(car->CurrentDriver.Get() != nullptr, playersCar) << playersCar;
        EXPECT_EQ(car->GetVehicleStatus()->Faction, playersCar ? city::Faction::Civilian : city::Faction::NoneFaction);
    }
}

}  // namespace
}  // namespace game::vehicles
