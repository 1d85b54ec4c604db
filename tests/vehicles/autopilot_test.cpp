/*
 * Tests the police driver from the start of a chase to its return to the pool, along with the
 * transformer driver, the tank's gun and the rule for entering a police tank. Each test builds its
 * own PoliceWorld, whose Send takes a car, a driver and a seated cop from the pools, adds the
 * return hooks and starts the chase. Much of the file follows one shared count, the traffic
 * director's occupied slots, through drops, deaths and returns in differing orders. Other tests
 * place a car in a chosen pose, set the driver's state or call one of its steps directly, and then
 * read wheels, flags and timers. Pooled objects are still read after their return, which is how
 * the tests see that a driver was stopped and cleared.
 */
#include "vehicles/drivers/autopilot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "city/factions/factions_manager.h"
#include "city/npc/driver_status.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/traffic/car_list.h"
#include "city/traffic/road_map.h"
#include "city/traffic/spawn_vehicle_list.h"
#include "city/traffic/traffic_manager.h"
#include "city/traffic/vehicle_drivers_weight.h"
#include "combat/weapons/range_weapon_projectile.h"
#include "content/prefabs/police_prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "frontend/transformer/car_transformer.h"
#include "frontend/transformer/transformer.h"
#include "player/body/hit_entity.h"
#include "player/movement/water_sensor.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/body/collision_trigger.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/drivers/transformer_autopilot.h"
#include "vehicles/guns/auto_pilot_gun_controller.h"
#include "vehicles/models/drivable_tank.h"

namespace game::vehicles {
namespace {

using testing::CarWorld;

// Both names are keys: the constructor registers a builder under each, and the tests ask for the
// object by the same name.
constexpr const char* kRobotTemplate = "TestRobot";
constexpr const char* kTransformerDriverTemplate = "TestTransformerAutopilot";

// The city's police on the hero's test ground, with the traffic director's counters; cars are
// sent out the way the director sends them (driver and seated cop from the pools, the return
// hooks that free the police and transformer slots).
struct PoliceWorld : CarWorld {
    city::TrafficManager* traffic = nullptr;
    // Held as long as the world because the handlers capture this. As a member of the derived
    // struct it is destroyed before the CarWorld base.
    std::vector<engine::Subscription> subscriptions;
    int inits = 0;
    // Counts drivers sent out through Send. A driver that a test takes from the pool itself is not
    // counted here.
    int deinits = 0;

    // wanted: the hero is wanted (police value -2, one star) and the director knows a street of
    // two lane points at x = 30 and its police list: the police car, its autopilot and the cop.
    explicit PoliceWorld(bool wanted = false) {
        // The robot gets a hit entity so that a test can kill it and return it. Its change from
        // car to robot takes 1 second, which sets the waiting time in the transformer test.
        world.prefabs.Register(kRobotTemplate, []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(kRobotTemplate);
            g.AddComponent<player::HitEntity>();
            g.AddComponent<player::WaterSensor>();
            g.AddComponentWith<frontend::Transformer>(
                [](frontend::Transformer& t) { t.timeToTransformationToRobot = 1; });
            return g;
        });
        world.prefabs.Register(kTransformerDriverTemplate, []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(kTransformerDriverTemplate);
            g.AddComponent<TransformerAutopilot>();
            return g;
        });
        // The director needs this table to pick the seated driver. Here the default entry is the
        // police dummy.
        auto& byCar = engine::GameObject::Create("Drivers").AddComponentWith<city::VehicleDriversWeight>(
            [](city::VehicleDriversWeight& d) { d.DefaultDriver = engine::Prefab{content::kCopDummyDriverTemplate}; });
        traffic =
            &engine::GameObject::Create("Traffic").AddComponentWith<city::TrafficManager>([&](city::TrafficManager& m) {
                // Without a wanted hero the director keeps no street and no police list. It then
                // serves as a plain slot counter for Send.
                if (!wanted) return;
                // The two points link to each other by index, so each has a way to go on. The
                // street runs 40 m along z, from 20 to 60, and a car starting at the first point
                // heads north.
                std::vector<city::RoadMapPoint> points(2);
                points[0].Point = {30, 0, 20};
                points[0].LinkedPointIndexes = {1};
                points[1].Point = {30, 0, 60};
                points[1].LinkedPointIndexes = {0};
                m.m_RoadMapCars = std::make_shared<city::RoadMap>(std::move(points));
                auto list = std::make_shared<city::SpawnVehicleList>();
                list->m_AutoPilotPrefab = engine::Prefab{content::kPoliceAutopilotTemplate};
                list->m_VehicleList =
                    std::make_shared<city::CarList>(std::vector<engine::Prefab>{{content::kPoliceCarTemplate}});
                m.m_CopsSpawnList.m_Details.push_back(list);
                m.VehicleDriversWeight.Reset(&byCar);
                m.lastCopsSpawnTime = -10;
            });
        auto& factions = engine::GameObject::Create("Factions").AddComponent<city::FactionsManager>();
        // The hero's standing with the police is -2 when wanted and 0 otherwise. The second list
        // makes police friendly to police.
        factions.m_RelationManager = std::make_shared<city::RelationManager>(
            std::vector<city::PlayerRelations>{{city::Faction::Police, wanted ? -2.0f : 0.0f}},
            std::vector<city::NpcRelations>{{city::Faction::Police, city::Faction::Police, city::Relations::Friendly}});
        world.Step();
    }

    // Plain pointers to pooled objects, which stay readable after a return. The dummy is null for
    // a transformer car.
    struct Sent {
        DrivableVehicle* car = nullptr;
        Autopilot* driver = nullptr;
        DummyDriver* dummy = nullptr;
    };

    // A police car (or, with transformer, a transformer car without a seated driver) chasing.
    Sent Send(engine::Vector3 at, float yaw, bool transformer = false) {
        // The order matters: the slot is taken and the hooks are added before the chase begins, so
        // a return at any later moment finds its clean-up in place.
        core::PoolManager* pools = core::PoolManager::Instance();
        Sent s;
        s.car = pools->GetFromPool<DrivableVehicle>(engine::Prefab{content::kPoliceCarTemplate}, at,
                                                    engine::Euler(0, yaw, 0));
        const char* driverTemplate = transformer ? kTransformerDriverTemplate : content::kPoliceAutopilotTemplate;
        // The driver is fetched at the traffic seat's world pose, and the parenting further down
        // keeps that pose.
        engine::Transform& seat = *s.car->VehiclePoints.TrafficDriverPosition;
        s.driver = pools->GetFromPool<Autopilot>(engine::Prefab{driverTemplate}, seat.Position(), seat.Rotation());
        engine::Ref<Autopilot> driver(s.driver);
        engine::Ref<city::TrafficManager> counters(traffic);
        if (transformer) {
            counters->TakeTransformerVehicleSlot();
            // A transformer's slot is freed on the driver's return without looking at the drop
            // flags, unlike the police branch below.
            pools->AddBeforeReturnEvent(s.driver, core::PoolEvent([driver, counters](engine::GameObject&) {
                                            counters->FreeTransformerVehicleSlot();
                                            driver->DeInit();
                                        }));
        } else {
            counters->TakeCopVehicleSlot();
            // Three endings meet here. If the driver was killed, the hook leaves the slot alone.
            // If he got out alive, the slot passes to the dropped cop. If he never left, it is
            // freed now. DeInit must come last, since it clears both DriverExit and
            // DriverWasKilled and the choice would otherwise always fall on the third ending.
            pools->AddBeforeReturnEvent(s.driver, core::PoolEvent([driver, counters](engine::GameObject&) {
                                            if (!driver->DriverWasKilled) {
                                                if (driver->DriverExit) {
                                                    driver->ChangeDropedCopKillEvent();
                                                } else {
                                                    counters->FreeCopVehicleSlot();
                                                }
                                            }
                                            driver->DeInit();
                                        }));
        }
        // Being a child of the car is what the car's return hooks test, so this link decides
        // whether the driver goes back with it.
        s.driver->GetTransform().SetParent(&s.car->GetTransform(), true);
        if (!transformer) {
            s.dummy = content::SeatDummyDriver(*s.car, content::kCopDummyDriverTemplate);
            engine::Ref<DummyDriver> dummy(s.dummy);
            engine::Ref<DrivableVehicle> car(s.car);
            pools->AddBeforeReturnEvent(s.dummy,
                                        core::PoolEvent([dummy](engine::GameObject&) { dummy->DeInitDriver(); }));
            // The dummy goes back with the car only while it still sits under it. A test that has
            // already returned the dummy, as if the officer was pulled out, does not get it
            // returned twice.
            pools->AddBeforeReturnEvent(s.car, core::PoolEvent([dummy, car](engine::GameObject&) {
                                            if (dummy && dummy->GetTransform().IsChildOf(car->GetTransform()))
                                                core::PoolManager::Instance()->ReturnToPool(dummy.Get());
                                        }));
        }
        // Returning the car returns the driver too, which runs the driver's own hook and so
        // settles the slot. A transformer driver that went back at the drop is no longer a child
        // and is skipped.
        pools->AddBeforeReturnEvent(s.car, core::PoolEvent([driver, s](engine::GameObject&) {
                                        if (driver && driver->GetTransform().IsChildOf(s.car->GetTransform()))
                                            core::PoolManager::Instance()->ReturnToPool(driver.Get());
                                    }));
        // Joined before InitChase, because that call raises m_OnInit and a later handler would
        // miss it.
        subscriptions.push_back(s.driver->m_OnInit.Join([this] { ++inits; }));
        subscriptions.push_back(s.driver->m_DeInit.Join([this] { ++deinits; }));
        // This also launches the car, so the caller gets it back already moving.
        s.driver->InitChase(s.car->MainRigidbody());
        return s;
    }
    void Return(engine::Component* c) { core::PoolManager::Instance()->ReturnToPool(c); }
    // Police slots in use, not cops alive: a dropped cop can hold a slot after his car has gone.
    int Cops() const { return traffic->currentCopsVehicleCount; }

    // Frames until one physics step has run (frames and steps do not line up one to one).
    void FixedStep() {
        const float before = engine::Time::FixedTime();
        while (engine::Time::FixedTime() == before) world.Step();
    }
    // A police car standing still at a place, its chase running.
    Sent Parked(engine::Vector3 at, float yaw) {
        // InitChase sets a launch velocity, so the car can be brought to rest only after Send, not
        // before.
        Sent s = Send(at, yaw);
        s.car->MainRigidbody()->SetVelocity({0, 0, 0});
        return s;
    }
};

// The city's police tank from its pool, a cop seated in it.
struct TankRig {
    DrivableTank* tank = nullptr;
    // The seated cop's status, or null if no cop could be seated. The gun test expects the
    // turret's weapon to be owned by it.
    player::HitEntity* driver = nullptr;

    TankRig(engine::Vector3 at, float yaw) {
        tank = core::PoolManager::Instance()->GetFromPool<DrivableTank>(engine::Prefab{content::kPoliceTankTemplate},
                                                                        at, engine::Euler(0, yaw, 0));
        DummyDriver* cop = content::SeatDummyDriver(*tank, content::kCopDummyDriverTemplate);
        if (cop != nullptr) driver = cop->DriverStatus.Get();
    }
    // The police tank's driver from its pool, seated facing forward.
    std::pair<Autopilot*, AutoPilotGunController*> Driver() {
        // Unlike Send, this takes no slot, adds no return hooks and does not start the chase.
        // Callers can therefore set flags or relations first and call InitChase themselves, or
        // leave it out.
        auto* pilot = core::PoolManager::Instance()->GetFromPool<Autopilot>(
            engine::Prefab{content::kPoliceTankAutopilotTemplate});
        pilot->GetTransform().SetParent(&tank->GetTransform(), false);
        pilot->GetTransform().SetLocalPosition({0, 0, 0});
        pilot->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        return {pilot, pilot->GetGameObject().GetComponent<AutoPilotGunController>()};
    }
};

// Speeds are in km/h and velocity in m/s. A top speed of 60 gives 60 / 3.6 = 16.67 m/s, while 150
// is cut to 100 and gives 27.78 m/s.
TEST(Autopilot, AChaseLaunchesTheCarForwardAtItsTopSpeedCappedAt100) {
    struct Case {
        float maxSpeed;
        float launch;  // km/h
    };
    for (const Case c : {Case{60, 60}, Case{150, 100}}) {
        SCOPED_TRACE(c.maxSpeed);
        PoliceWorld w;
        core::PoolManager* pools = core::PoolManager::Instance();
        auto* car = pools->GetFromPool<DrivableVehicle>(engine::Prefab{content::kPoliceCarTemplate}, {10, 0, 10},
                                                        engine::Euler(0, 90, 0));
        // Set before InitChase, which derives both the launch and the cruise speed from it.
        car->MaxSpeed = c.maxSpeed;
        auto* driver = pools->GetFromPool<Autopilot>(engine::Prefab{content::kPoliceAutopilotTemplate});
        driver->GetTransform().SetParent(&car->GetTransform(), false);
        int raised = 0;
        engine::Subscription sub = driver->m_OnInit.Join([&] { ++raised; });
        // The car is stopped first, so the speed measured below comes from InitChase.
        car->StopVehicle();
        driver->InitChase(car->MainRigidbody());

        const engine::Vector3 v = car->MainRigidbody()->Velocity();
        // A yaw of 90 degrees points the car along +x, so the whole launch shows in x and z stays
        // at 0.
        EXPECT_NEAR(v.x, c.launch / 3.6f, 1e-3f);
        EXPECT_NEAR(v.z, 0, 1e-3f);
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(driver->isWorking);
        EXPECT_EQ(driver->tactic, Autopilot::Tactic::Chase);
        // The cap applies to the launch alone: with a top speed of 150 the car leaves at 100 but
        // keeps 150 as its cruise speed.
        EXPECT_FLOAT_EQ(driver->cruiseVel, c.maxSpeed);
        EXPECT_EQ(driver->Vehicle(), car);
        EXPECT_EQ(driver->Root(), car->MainRigidbody());
        ASSERT_EQ(driver->wheels.size(), 4u);
        // Brakes left on would hold the car against its own launch.
        for (const auto& wheel : driver->wheels) EXPECT_EQ(wheel->BrakeTorque(), 0);
        EXPECT_TRUE(driver->NavigationAgent->GetGameObject().ActiveSelf());
        // The car's first engine sound loops on the driver.
        const engine::AudioSource* sound = driver->engineAudioSource.Get();
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->IsPlaying());
        ASSERT_NE(sound->Clip(), nullptr);
    }
}

// A tour starts at the nearest point, at 20 to 69 % of the top speed, and raises nothing.
TEST(Autopilot, AWaypointTourStartsAtTheNearestPointBelowTopSpeed) {
    PoliceWorld w;
    core::PoolManager* pools = core::PoolManager::Instance();
    auto* car = pools->GetFromPool<DrivableVehicle>(engine::Prefab{content::kPoliceCarTemplate}, {0, 0, 40},
                                                    engine::Euler(0, 0, 0));
    car->MaxSpeed = 80;
    auto* driver = pools->GetFromPool<Autopilot>(engine::Prefab{content::kPoliceAutopilotTemplate});
    driver->GetTransform().SetParent(&car->GetTransform(), false);
    int raised = 0;
    engine::Subscription sub = driver->m_OnInit.Join([&] { ++raised; });
    std::vector<engine::Transform*> points;
    // From the car at z = 40 the points are 60, 5 and 30 m away, so the tour must begin at index 1
    // and not at the head of the list. That point is also inside the 10 m switching range, so a
    // single physics step moves the index on to 2.
    for (const engine::Vector3 at :
         {engine::Vector3(0, 0, 100), engine::Vector3(0, 0, 45), engine::Vector3(30, 0, 40)}) {
        engine::GameObject& p = engine::GameObject::Create("Waypoint");
        p.GetTransform().SetPosition(at);
        points.push_back(&p.GetTransform());
    }
    driver->InitWaypointTour(points, car->MainRigidbody());
    EXPECT_TRUE(driver->isWorking);
    EXPECT_EQ(driver->tactic, Autopilot::Tactic::WaypointTour);
    EXPECT_EQ(driver->waypointIndex, 1);
    // With a top speed of 80 the cruise speed must lie between 16 and 55.2 km/h. The test checks a
    // range, not one value.
    EXPECT_GE(driver->cruiseVel, 80 * 0.2f);
    EXPECT_LE(driver->cruiseVel, 80 * 0.69f);
    EXPECT_EQ(raised, 0);
    // Within 10 m of its point the car heads for the next one.
    w.FixedStep();
    EXPECT_EQ(driver->waypointIndex, 2);
}

// The driver is pooled and used again, so what DeInit leaves behind reaches the next car. The test
// fixes which fields are cleared and that isStacked is not among them.
TEST(Autopilot, DeInitStopsAndForgetsTheCarButKeepsAStuckManoeuvre) {
    PoliceWorld w;
    auto s = w.Send({10, 0, 10}, 0);
    Autopilot& a = *s.driver;
    // Each field gets a value other than its cleared one, so a field that DeInit skips shows up
    // below.
    a.speed = 12;
    a.stackTimer = 2;
    a.isStacked = true;
    a.exitBlockTime = 1;
    a.stackSteerSign = -1;
    a.DriverExit = true;
    a.DriverWasKilled = true;
    // DeInit empties the driver's wheel list, so the wheels are remembered here to read their
    // torque and steering afterwards.
    std::vector<engine::WheelCollider*> wheels;
    for (const auto& wheel : a.wheels) {
        wheel->SetBrakeTorque(5);
        wheel->SetMotorTorque(50);
        wheel->SetSteerAngle(20);
        wheels.push_back(wheel.Get());
    }
    a.DeInit();

    EXPECT_FALSE(a.isWorking);
    EXPECT_FALSE(a.NavigationAgent->GetGameObject().ActiveSelf());
    EXPECT_EQ(a.speed, 0);
    EXPECT_EQ(a.stackTimer, 0);
    EXPECT_EQ(a.exitBlockTime, 0);
    EXPECT_EQ(a.stackSteerSign, 0);
    // The timer and steering sign are reset above, but the flag itself survives.
    EXPECT_TRUE(a.isStacked);
    EXPECT_FALSE(a.DriverExit);
    EXPECT_FALSE(a.DriverWasKilled);
    EXPECT_FALSE(a.engineAudioSource->IsPlaying());
    EXPECT_EQ(a.engineAudioSource->Clip(), nullptr);
    for (const engine::WheelCollider* wheel : wheels) {
        EXPECT_EQ(wheel->BrakeTorque(), 0);
        EXPECT_EQ(wheel->MotorTorque(), 0);
        EXPECT_EQ(wheel->SteerAngle(), 0);
    }
    EXPECT_EQ(a.Vehicle(), nullptr);
    EXPECT_EQ(a.Root(), nullptr);
    EXPECT_TRUE(a.wheels.empty());
    EXPECT_EQ(a.steeringWheels.Get(), nullptr);
    EXPECT_EQ(a.instanceDriver.Get(), nullptr);
    // One DeInit raises the event once.
    EXPECT_EQ(w.deinits, 1);
}

// The police slot taken at spawn is freed once: at the drop when the driver is already dead,
// else when the dropped cop goes back to the pool (with the car, while he is still climbing
// out of it).
TEST(Autopilot, ThePoliceSlotIsFreedOnceWhateverHappensToTheDroppedCop) {
    struct Case {
        const char* name;
        bool deadInSeat;
        bool killedAfterDrop;
        bool carBackWhileClimbingOut;
    };
    const Case cases[] = {{"alive", false, false, false},
                          {"shot in the seat", true, false, false},
                          {"killed in the street", false, true, false},
                          {"car back at once", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so the slot count starts from zero and no cop is left over
        // from the row before.
        PoliceWorld w;
        auto s = w.Send({10, 0, 10}, 0);
        ASSERT_NE(s.dummy, nullptr);
        EXPECT_EQ(w.Cops(), 1);
        if (c.deadInSeat) {
            // Death in the seat drops the corpse through the autopilot.
            s.dummy->DriverStatus->OnHit(player::DamageType::Bullet, nullptr, 10000, {0, 0, 0}, {1, 0, 0});
            // The fatal hit alone triggers the drop; the test does not call DropPassangers in this
            // branch. With the driver dead nobody is left to hold the slot, so it is free at once.
            EXPECT_TRUE(s.driver->DriverExit);
            EXPECT_TRUE(s.driver->DriverWasKilled);
            EXPECT_EQ(w.Cops(), 0);
        } else {
            s.driver->DropPassangers();
            EXPECT_FALSE(s.driver->DriverWasKilled);
            // A living cop keeps the slot after the drop, so the count does not move yet.
            EXPECT_EQ(w.Cops(), 1);
        }
        EXPECT_FALSE(s.driver->isWorking);
        // The drop brakes the wheels but does not clear the driver. The wheel list is still filled
        // here, which it would not be after DeInit.
        for (const auto& wheel : s.driver->wheels) EXPECT_EQ(wheel->BrakeTorque(), Autopilot::BrakeTorque);
        auto* cop = dynamic_cast<city::HumanoidStatusNPC*>(s.driver->instanceDriver.Get());
        ASSERT_NE(cop, nullptr);
        EXPECT_EQ(cop->Faction, city::Faction::Police);
        engine::Ref<engine::GameObject> copObject(&cop->GetGameObject());

        if (c.carBackWhileClimbingOut) {
            // No time has passed since the drop, so the cop is still attached to the car. The
            // car's return takes him along and his slot is freed with him.
            w.Return(s.car);
            EXPECT_FALSE(CarWorld::Pooled(copObject.Get())) << "the cop goes back with the car";
            EXPECT_EQ(w.Cops(), 0);
            continue;
        }
        // Long enough for the cop to finish climbing out and be detached from the car, so the
        // car's return no longer takes him along.
        w.Seconds(3.5f);
        EXPECT_FALSE(cop->GetTransform().IsChildOf(s.car->GetTransform()));
        if (c.killedAfterDrop) {
            cop->Die();
            // The autopilot learns of the death even though the cop has already left the car. Its
            // return hook then skips handing the slot over.
            EXPECT_TRUE(s.driver->DriverWasKilled);
        }
        w.Return(s.car);
        // The drop did not raise the event; the car's return did, through the driver's hook.
        EXPECT_EQ(w.deinits, 1);
        // A living cop stays in the street after the car has gone, and holds the slot.
        const bool copOut = CarWorld::Pooled(copObject.Get());
        // Just the cop killed in the street may already be back in the pool. In the other rows he
        // must still be out.
        EXPECT_TRUE(copOut || c.killedAfterDrop);
        // Expected counts: the living cop holds 1. The one shot in the seat holds 0, as the drop
        // already freed his slot. The one killed in the street holds 1 while his body is out and 0
        // once it is pooled.
        EXPECT_EQ(w.Cops(), copOut && !c.deadInSeat ? 1 : 0);
        if (copOut) w.Return(cop);
        EXPECT_EQ(w.Cops(), 0);
    }
}

// The director's own spawn and return hooks: the slot of a police car whose cop was dropped
// alive is freed when the cop goes back, not with the car.
TEST(Autopilot, APoliceCarSentOutByTheDirectorFreesItsSlotWithItsDroppedCop) {
    // The only test that needs the wanted setup, since the director itself spawns the car here and
    // adds its own hooks in place of those in Send.
    PoliceWorld w(true);
    ASSERT_FLOAT_EQ(city::FactionsManager::Instance().GetPlayerRelationsValue(city::Faction::Police), -2);
    // The first point lies at z = 20 and links to the one at z = 60, so the car must leave along
    // +z. The check below asks for more than 20 m/s, which is 72 km/h.
    ASSERT_TRUE(w.traffic->SpawnVehicleAtPoint(w.traffic->m_RoadMapCars->Item(0)));
    ASSERT_EQ(w.traffic->spawnedVehicle.size(), 1u);
    DrivableVehicle* car = w.traffic->spawnedVehicle.front().Get();
    auto* driver = car->GetGameObject().GetComponentInChildren<Autopilot>();
    ASSERT_NE(driver, nullptr);
    // The list names the ordinary police autopilot, so the cast to the transformer kind must fail.
    EXPECT_EQ(dynamic_cast<TransformerAutopilot*>(driver), nullptr);
    EXPECT_TRUE(driver->isWorking);
    EXPECT_EQ(w.Cops(), 1);
    // Launched north along the street.
    EXPECT_GT(car->MainRigidbody()->Velocity().z, 20);

    driver->DropPassangers();
    auto* cop = dynamic_cast<city::HumanoidStatusNPC*>(driver->instanceDriver.Get());
    ASSERT_NE(cop, nullptr);
    // The cop has to be clear of the car before it goes back, or he would return with it and the
    // slot would be freed too early for this test.
    w.Seconds(3.5f);
    w.Return(car);
    EXPECT_FALSE(driver->isWorking);
    EXPECT_EQ(driver->Vehicle(), nullptr);
    EXPECT_TRUE(CarWorld::Pooled(cop));
    // The driver is cleared by now, so the slot is held by the cop alone until he goes back.
    EXPECT_EQ(w.Cops(), 1);
    w.Return(cop);
    EXPECT_EQ(w.Cops(), 0);
}

// A car whose officer already left drops nobody: its slot is freed at once, and its return
// frees nothing more.
TEST(Autopilot, ACarWithNobodyToDropFreesItsSlotAtTheDrop) {
    PoliceWorld w;
    auto s = w.Send({10, 0, 10}, 0);
    // The dummy's return takes it out of the car while the autopilot goes on driving, so the drop
    // finds no one to put on the street.
    w.Return(s.dummy);
    s.driver->DropPassangers();
    EXPECT_TRUE(s.driver->DriverExit);
    EXPECT_EQ(s.driver->instanceDriver.Get(), nullptr);
    EXPECT_EQ(w.Cops(), 0);
    // The driver's hook still runs here. DriverExit is set, so it cannot reach the branch that
    // frees a slot for a driver who never left.
    w.Return(s.car);
    EXPECT_EQ(w.Cops(), 0);
}

TEST(TransformerAutopilot, ATransformerCarTurnsIntoOneRobotThatKeepsItsSlot) {
    PoliceWorld w;
    auto s = w.Send({10, 0, 10}, 0, true);
    // The robot template is what makes the change possible. The next test leaves this component
    // out and gets a car that merely stops.
    s.car->GetGameObject().AddComponentWith<frontend::CarTransformer>(
        [](frontend::CarTransformer& t) { t.NPCRobotPrefab = engine::Prefab{kRobotTemplate}; });
    auto* driver = dynamic_cast<TransformerAutopilot*>(s.driver);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(w.traffic->currentTransformersCount, 1);
    // The car is moved from where it was sent out, so the distance check tells its current place
    // from its starting place.
    s.car->GetTransform().SetPosition({12, 0, 14});

    driver->DropPassangers();
    engine::GameObject* robot = driver->transformer.Get();
    ASSERT_NE(robot, nullptr);
    EXPECT_TRUE(CarWorld::Pooled(robot));
    EXPECT_LT(engine::Distance(robot->GetTransform().Position(), engine::Vector3(12, 0, 14)), 1e-4f);
    // The slot carries over to the robot: the count stays at 1 although the driver has gone back,
    // and drops to 0 when the robot returns.
    EXPECT_EQ(w.traffic->currentTransformersCount, 1);
    // The driver went back to its pool, which stopped it; no cops came out.
    EXPECT_FALSE(CarWorld::Pooled(driver));
    EXPECT_EQ(w.deinits, 1);
    EXPECT_EQ(driver->Vehicle(), nullptr);
    EXPECT_EQ(w.Cops(), 0);
    EXPECT_EQ(s.car->GetGameObject().GetComponentInChildren<city::HumanoidStatusNPC>(), nullptr);

    auto* form = robot->GetComponent<frontend::Transformer>();
    // The robot appears in car form and is already changing. The change takes 1 second in this
    // template, so 1.2 seconds later it must be finished.
    EXPECT_EQ(form->currentForm, frontend::TransformerForm::Car);
    EXPECT_TRUE(form->transforming);
    EXPECT_FALSE(form->Transform(&s.car->GetGameObject(), w.body)) << "one change at a time";
    w.Seconds(1.2f);
    EXPECT_EQ(form->currentForm, frontend::TransformerForm::Robot);
    EXPECT_FALSE(form->transforming);

    // The driver has been in the pool since the drop, yet the robot's death still reaches it and
    // sets its flag.
    robot->GetComponent<player::HitEntity>()->Die();
    EXPECT_TRUE(driver->DriverWasKilled);
    form->Init(frontend::TransformerForm::Robot);
    w.Return(robot->GetComponent<player::HitEntity>());
    EXPECT_EQ(w.traffic->currentTransformersCount, 0);
    EXPECT_FALSE(form->Initialized());
}

// No robot takes over here, so the driver stays with the car and keeps the slot. It is freed when
// the car's return sends the driver back.
TEST(TransformerAutopilot, WithoutARobotTemplateTheCarJustStopsAndKeepsItsSlot) {
    PoliceWorld w;
    auto s = w.Send({10, 0, 10}, 0, true);
    s.driver->DropPassangers();
    EXPECT_TRUE(s.driver->DriverExit);
    EXPECT_FALSE(s.driver->isWorking);
    EXPECT_TRUE(CarWorld::Pooled(s.driver));
    EXPECT_EQ(w.traffic->currentTransformersCount, 1);
    w.Return(s.car);
    EXPECT_EQ(w.traffic->currentTransformersCount, 0);
}

// Near a hero standing still the car brakes; below 5 m/s it tries the driver's door at most
// every 2 s, and a blocked door (or a tank) keeps the cops in while the car waits.
TEST(Autopilot, NearAStandingHeroTheCarStopsAndDropsItsCopsWhenTheDoorIsFree) {
    struct Case {
        const char* name;
        bool blockedDoor;
        bool tank;
    };
    for (const Case c :
         {Case{"free door", false, false}, Case{"blocked door", true, false}, Case{"tank", false, true}}) {
        SCOPED_TRACE(c.name);
        PoliceWorld w;
        Autopilot* pilot = nullptr;
        if (c.tank) {
            // The rig is a plain holder without a destructor, so the pilot taken from it stays
            // usable after this block ends.
            TankRig rig({0, 0, 12}, 180);
            pilot = rig.Driver().first;
            pilot->InitChase(rig.tank->MainRigidbody());
            rig.tank->MainRigidbody()->SetVelocity({0, 0, 0});
        } else {
            // Facing the hero (south): the driver's door is on the east side.
            auto s = w.Parked({0, 0, 12}, 180);
            pilot = s.driver;
            // At 8 m/s towards the hero the car is above the 5 m/s limit for a drop, so it has to
            // brake first.
            s.car->MainRigidbody()->SetVelocity({0, 0, -8});
        }
        engine::GameObject* blocker = nullptr;
        if (c.blockedDoor) {
            blocker = &engine::GameObject::Create("Post");
            blocker->SetLayer(engine::LayerMask::NameToLayer("ComplexStaticObject"));
            // The post is 0.2 m wide and 8 m long. It covers x from 1.2 to 1.4 and z from 8 to 16,
            // all along the driver's side of the car.
            blocker->GetTransform().SetPosition({1.3f, 1, 12});
            blocker->AddComponent<engine::BoxCollider>().SetSize({0.2f, 3, 8});
        }
        w.Seconds(1);
        EXPECT_LT(engine::Magnitude(pilot->Root()->Velocity()), 5);
        if (!c.blockedDoor && !c.tank) {
            EXPECT_TRUE(pilot->DriverExit);
            EXPECT_FALSE(pilot->isWorking);
            continue;
        }
        EXPECT_FALSE(pilot->DriverExit);
        EXPECT_TRUE(pilot->isWorking) << "it waits";
        // A refused try starts the wait for the next one, so a positive timer shows that a drop
        // was attempted.
        EXPECT_GT(pilot->exitBlockTime, 0);
        if (!c.blockedDoor) continue;
        // The next try comes 2 s after the last one.
        engine::DestroyImmediate(blocker);
        // The timer is already partly used up. If 1.4 s are left, the test runs 1.2 s and expects
        // no drop, then 0.4 s more, which passes the end of the wait by 0.2 s.
        const float wait = pilot->exitBlockTime;
        w.Seconds(wait - 0.2f);
        EXPECT_FALSE(pilot->DriverExit);
        w.Seconds(0.4f);
        EXPECT_TRUE(pilot->DriverExit);
    }
}

// A hero driving past at walking pace or faster is chased, never stopped at.
TEST(Autopilot, AHeroMovingAtFiveKilometresAnHourIsChased) {
    PoliceWorld w;
    DrivableCar* mine = w.Car({-20, 0, 30}, 0);
    w.Enter(*mine);
    // The police car starts 12 m behind the hero's car, and both face north.
    auto s = w.Parked({-20, 0, 18}, 0);
    for (int i = 0; i < 120; ++i) {
        // The speed is set again every frame, so friction cannot bring the car under the limit. 6
        // km/h is 1.67 m/s, just above the 5 km/h in the test's name.
        mine->MainRigidbody()->SetVelocity({0, 0, 6 / 3.6f});
        w.world.Step();
    }
    EXPECT_TRUE(s.driver->isWorking);
    EXPECT_FALSE(s.driver->DriverExit);
    // With the hero at the wheel the chase aims at his car's body.
    EXPECT_EQ(s.driver->target.Get(), mine->MainRigidbody());
    EXPECT_EQ(s.driver->exitBlockTime, 0) << "no drop was even tried";
}

// A goal behind the car: full lock, and only a tenth of the cruise speed wanted.
TEST(Autopilot, AGoalBehindTheCarTurnsItOnFullLockAtATenthOfCruise) {
    struct Case {
        // A car slower than the wanted speed must push forward and a faster one must pull back,
        // hence the opposite torque signs in the two rows.
        float overTenth;  // km/h above a tenth of the cruise speed
        float throttleSign;
    };
    for (const Case c : {Case{-4, 1}, Case{4, -1}}) {
        SCOPED_TRACE(c.overTenth);
        PoliceWorld w;
        // North of the hero, facing north: the hero (and the point 5 m ahead of him) is behind.
        auto s = w.Parked({0, 0, 28}, 0);
        // A drop distance of 0 keeps the stop near a standing hero out of this test, leaving just
        // the steering and the throttle.
        s.driver->MaxDistanceToDrop = 0;
        // For a cruise speed of 100 this is 10 km/h, so the two rows would start at 6 and 14 km/h.
        // The division by 3.6 below turns that into m/s.
        const float tenth = s.driver->cruiseVel * 0.1f;
        s.car->MainRigidbody()->SetVelocity({0, 0, (tenth + c.overTenth) / 3.6f});
        w.FixedStep();
        for (const auto& wheel : s.driver->steeringWheels->Wheels)
            EXPECT_GT(std::fabs(wheel->SteerAngle()), 0.8f * Autopilot::SteerMaxAngle);
        for (const auto& wheel : s.driver->wheels) EXPECT_EQ(engine::Sign(wheel->MotorTorque()), c.throttleSign);
    }
}

TEST(Autopilot, SensorsSlowTheCarAndSteerItAwayFromWhatTheyFeel) {
    // The last two fields are the expected results. With nothing felt, the car wants 100 at 36
    // km/h and the throttle is full. With the front sensor on, it wants 36 * 0.95 = 34.2, which
    // gives (34.2 - 36) / 5 = -0.36, a light braking.
    struct Case {
        const char* name;
        bool front, left, right, leftBlock, rightBlock;
        float steerIn;
        float throttle, steer;
    };
    // Moving at 36 km/h and wanting 100.
    const Case cases[] = {
        {"nothing", false, false, false, false, false, 0.2f, 1, 0.2f},
        {"front: 95 % of the speed", true, false, false, false, false, 0, (36 * 0.95f - 36) / 5, 0},
        {"left: swerve right", false, true, false, false, false, 0, 1, 0.5f},
        {"right: swerve left", false, false, true, false, false, 0, 1, -0.5f},
        {"right blocked: no right turn", false, false, false, false, true, 0.8f, 1, 0},
        {"left blocked: no left turn", false, false, false, true, false, -0.8f, 1, 0},
        {"left felt but right blocked", false, true, false, false, true, 0.4f, 1, 0},
    };
    PoliceWorld w;
    auto s = w.Parked({0, 0, 40}, 0);
    Autopilot& a = *s.driver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Speed is in m/s, so 10 here is the 36 km/h of the table. It is set by hand because no
        // physics step runs between the rows.
        a.speed = 10;
        a.frontS = c.front;
        a.leftS = c.left;
        a.rightS = c.right;
        a.leftBlockS = c.leftBlock;
        a.rightBlockS = c.rightBlock;
        // Both values go in and come out by reference. The throttle starts at 0.5, which no row
        // expects back, so an untouched throttle would fail.
        float throttle = 0.5f;
        float steer = c.steerIn;
        a.ProceedSensors(throttle, steer, 100);
        EXPECT_NEAR(throttle, c.throttle, 1e-4f);
        EXPECT_NEAR(steer, c.steer, 1e-4f);
        // The five flags belong to the driver, which all rows share, so they are cleared after
        // use.
        a.DropSensorsStatus();
    }
}

// A sensor box reports what stays in it; a body counts only while it closes in.
TEST(Autopilot, ASensorBoxFeelsWallsAndBodiesThatCloseIn) {
    PoliceWorld w;
    auto s = w.Parked({0, 0, 40}, 0);
    ASSERT_EQ(s.driver->sensors.size(), 5u);
    // The sensor's number tells the sides apart: 0 is the front and 2 is the left, as the calls
    // below show.
    auto* front = s.driver->sensors.at(0)->GetGameObject().GetComponent<CollisionTrigger>();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->autopilot.Get(), s.driver);

    engine::GameObject& wall = engine::GameObject::Create("Post");
    auto& wallBox = wall.AddComponent<engine::BoxCollider>();
    // The callback is called directly, so the wall needs no place in front of the car. It has no
    // rigidbody, and it counts at once.
    s.driver->OnSensorStay(wallBox, 0);
    EXPECT_TRUE(s.driver->frontS);
    s.driver->DropSensorsStatus();

    // The other car stands 15 m ahead, facing this one. Its collider belongs to a moving body, so
    // its speed decides whether it is felt.
    DrivableCar* other = w.Car({0, 0, 55}, 180);
    auto* otherBox = other->GetGameObject().GetComponentInChildren<engine::BoxCollider>();
    other->MainRigidbody()->SetVelocity({0, 0, 0});
    s.driver->OnSensorStay(*otherBox, 2);
    EXPECT_FALSE(s.driver->leftS) << "15 m off and standing";
    // At 15 m/s towards the sensor the 15 m gap would close in about a second, and now the same
    // collider counts.
    other->MainRigidbody()->SetVelocity({0, 0, -15});
    s.driver->OnSensorStay(*otherBox, 2);
    EXPECT_TRUE(s.driver->leftS) << "coming at 15 m/s";
}

// Stuck: back up for about 2 s turned away from the goal, then 1 s forward towards it.
TEST(Autopilot, AStuckCarBacksUpForTwoSecondsThenDrivesOnForOne) {
    PoliceWorld w;
    auto s = w.Parked({0, 0, 40}, 0);
    Autopilot& a = *s.driver;
    a.isStacked = true;
    // Just past the threshold, so the first call of ProceedStack begins the manoeuvre without the
    // car having to get stuck.
    a.stackTimer = Autopilot::StackTimeToAction + 0.01f;
    const float dt = engine::Time::FixedDeltaTime();
    float back = 0;
    float forward = 0;
    int steps = 0;
    // The step limit ends the loop if the manoeuvre does not finish, and the check after it then
    // fails.
    while (a.isStacked && steps < 1000) {
        float throttle = 0;
        float steer = 0.3f;  // the goal is to the right
        a.ProceedStack(throttle, steer);
        // The call that ends the manoeuvre belongs to neither phase, so its time is not counted.
        if (!a.isStacked) break;
        if (throttle < 0) {
            back += dt;
            // The goal asks for 0.3 to the right and the wheels go fully left. In reverse that
            // swings the nose to the right, towards the goal, and the forward phase then steers
            // the same way with full right lock.
            EXPECT_EQ(steer, -1);
        } else {
            forward += dt;
            EXPECT_EQ(steer, 1);
        }
        ++steps;
    }
    EXPECT_FALSE(a.isStacked);
    // The tolerance allows for phases that end on whole physics steps.
    EXPECT_NEAR(back, 2, 0.1f);
    EXPECT_NEAR(forward, 1, 0.1f);
}

// Against a wall the slow seconds add up to 3, then the car backs away from it.
TEST(Autopilot, ACarPushingIntoAWallBacksOffAfterThreeSeconds) {
    PoliceWorld w;
    // South of the wall at z = -10.5, nose to it, the hero beyond.
    auto s = w.Parked({0, 0, -14}, 0);
    // Without this the car could stop for a drop instead of pushing on into the wall.
    s.driver->MaxDistanceToDrop = 0;
    // Half a second short of the three, so the car must still be pushing.
    w.Seconds(2.5f);
    EXPECT_FALSE(s.driver->isStacked);
    const float z = s.car->GetTransform().Position().z;
    // This brings the total to 4.5 s, about 1.5 s into a reverse phase of 2 s. The car is still
    // stuck by its own account and has moved south, so its z has fallen.
    w.Seconds(2);
    EXPECT_TRUE(s.driver->isStacked);
    EXPECT_LT(s.car->GetTransform().Position().z, z - 0.3f);
}

// Leaving the water does not start the driver again: the flag is cleared below and he still does
// nothing a second later. The cops stay inside, as DriverExit shows.
TEST(Autopilot, ACarDeepInWaterStopsForGood) {
    PoliceWorld w;
    auto s = w.Send({0, 0, 40}, 0);
    s.car->DeepInWater = true;
    w.FixedStep();
    EXPECT_FALSE(s.driver->isWorking);
    for (const auto& wheel : s.driver->wheels) EXPECT_EQ(wheel->BrakeTorque(), Autopilot::BrakeTorque);
    s.car->DeepInWater = false;
    w.Seconds(1);
    EXPECT_FALSE(s.driver->isWorking);
    EXPECT_FALSE(s.driver->DriverExit);
}

// The player's Drive sends the police driver back; its hook frees the police slot.
TEST(Autopilot, ThePlayerTakingAPoliceCarSendsItsAutopilotBack) {
    PoliceWorld w;
    auto s = w.Parked({10, 0, 10}, 0);
    // The seated officer does not hold the slot, the autopilot's return hook does, so the count is
    // still 1 after he is gone.
    w.Return(s.dummy);  // the officer was pulled out
    EXPECT_EQ(w.Cops(), 1);
    // Send returns the general vehicle type, while Enter is given a car, hence the cast.
    w.Enter(*dynamic_cast<DrivableCar*>(s.car));
    EXPECT_FALSE(CarWorld::Pooled(s.driver));
    EXPECT_EQ(s.driver->Vehicle(), nullptr);
    EXPECT_EQ(w.Cops(), 0);
}

// Calming the police sends every police car back but the one the player drives.
TEST(Autopilot, CalmingThePoliceLeavesThePlayersCar) {
    PoliceWorld w;
    auto mine = w.Parked({10, 0, 10}, 0);
    auto theirs = w.Parked({-10, 0, 30}, 0);
    // Send does not enter its cars in the director's list, so the test adds both for CalmDownCops
    // to find.
    w.traffic->spawnedVehicle.emplace_back(mine.car);
    w.traffic->spawnedVehicle.emplace_back(theirs.car);
    // The officer leaves before the player gets in, as in the test above.
    w.Return(mine.dummy);
    w.Enter(*dynamic_cast<DrivableCar*>(mine.car));
    w.traffic->CalmDownCops();
    EXPECT_TRUE(CarWorld::Pooled(mine.car));
    EXPECT_FALSE(CarWorld::Pooled(theirs.car));
    // The two slots end in different ways: the player's car lost its slot when he took the wheel,
    // the other one when it was sent back.
    EXPECT_EQ(w.Cops(), 0);
}

// The turret arms with the chase and disarms when the driver stops; it fires only at a wanted
// hero within 15 m and 35 degrees of its front.
TEST(AutoPilotGunController, ThePoliceTankFiresOnlyCloseAheadAtAWantedHero) {
    struct Case {
        const char* name;
        float distance;
        float yawOff;
        // The hero's standing with the police: -1 counts as wanted, 0 does not.
        float police;
        bool fires;
    };
    const Case cases[] = {
        {"close ahead, wanted", 10, 0, -1, true}, {"too far", 20, 0, -1, false},
        {"too far aside", 10, 50, -1, false},     {"not wanted", 10, 0, 0, false},
        {"within the cone", 10, 20, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoliceWorld w;
        w.Seconds(2);  // past the launcher's first cooldown
        // The tank stands 3 m beyond the row's distance, so 10 puts it at z = 13 and 20 at z = 23,
        // on either side of the 15 m limit. A yaw of 180 faces the hero; 20 degrees off is within
        // the 35 degree cone and 50 is outside it.
        TankRig rig({0, 0, c.distance + 3}, 180 + c.yawOff);
        auto [pilot, gun] = rig.Driver();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->m_AutoPilot.Get(), pilot);
        // This world was built with an unwanted hero, so the gun gets its own relations with the
        // row's value before the chase arms it.
        gun->m_RelationManager = std::make_shared<city::RelationManager>(
            std::vector<city::PlayerRelations>{{city::Faction::Police, c.police}}, std::vector<city::NpcRelations>{});
        // A kinematic body is not pushed by forces, so the distance and angle set above hold for
        // the whole row.
        rig.tank->MainRigidbody()->SetIsKinematic(true);
        pilot->InitChase(rig.tank->MainRigidbody());
        ASSERT_TRUE(gun->isInit);
        combat::RangeWeaponProjectile* weapon = gun->tankWeapon.Get();
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->WeaponOwner(), rig.driver);
        EXPECT_TRUE(weapon->GetTransform().IsChildOf(rig.tank->MainGunOut->GetTransform()));
        EXPECT_TRUE(gun->joint->UseLimits());
        EXPECT_EQ(gun->joint->Limits().max, 160);
        // Clearing the flag directly stops the driving without DeInit, which would also disarm the
        // gun.
        pilot->isWorking = false;  // the hull stays put; only the turret works
        w.Seconds(0.5f);
        // The attack time serves as the sign that a shot was fired.
        EXPECT_EQ(weapon->lastAttackTime > 0, c.fires);

        // Disarming also sends the weapon back to its pool and raises the barrel to its limit.
        // Angles are read from 0 to 360, so a pitch of -10 would show as 350.
        pilot->DeInit();
        EXPECT_FALSE(gun->isInit);
        EXPECT_FALSE(CarWorld::Pooled(weapon));
        EXPECT_NEAR(rig.tank->MainGun->GetTransform().EulerAngles().x, 360 - gun->MaxElevationLimit, 0.5f);
    }
}

// Nobody takes a police tank from its driver until he has got out or died.
TEST(DrivableTank, APoliceTankTakesThePlayerOnlyOnceItsDriverIsOutOrDead) {
    // TankRig seats a cop in every row, including the one named for no driver. What blocks the
    // player is the autopilot under the tank, not the seated figure.
    struct Case {
        const char* name;
        bool driven, exited, killed, enters;
    };
    const Case cases[] = {{"no driver", false, false, false, true},
                          {"driver seated", true, false, false, false},
                          {"driver got out", true, true, false, true},
                          {"driver killed", true, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoliceWorld w;
        TankRig rig({0, 0, 20}, 0);
        if (c.driven) {
            Autopilot* pilot = rig.Driver().first;
            // The flags are written directly and the chase is never started, so the result rests
            // on them alone. Either one is enough to let the player in.
            pilot->DriverExit = c.exited;
            pilot->DriverWasKilled = c.killed;
        }
        EXPECT_EQ(rig.tank->IsAbleToEnter(), c.enters);
    }
}

}  // namespace
}  // namespace game::vehicles
