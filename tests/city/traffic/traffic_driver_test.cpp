/*
 * Runs a traffic driver in a simulated car on a short straight street and checks how it starts,
 * cruises, brakes, steers and leaves. TrafficWorld builds the ground, road map, sectors, camera,
 * traffic director and sound; a test then parks cars, seats a driver with Drive and steps frames
 * while reading the driver's state. Driver and car come from a pool and go back together through
 * hooks that run before the return. Cruise speeds are in km/h and the driver's speed is in m/s,
 * hence the factor 3.6 throughout.
 */
#include "city/traffic/traffic_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "camera_controls/camera/camera_manager.h"
#include "city/traffic/car_list.h"
#include "city/traffic/traffic_manager.h"
#include "content/prefabs/traffic_driver_prefabs.h"
#include "core/audio/point_sound_manager.h"
#include "core/world/sector_manager.h"
#include "engine/core/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "tests/core/recording_playback.h"
#include "tests/vehicles/car_world.h"

namespace game::city {
namespace {

using vehicles::DrivableCar;

// The street runs north at x = 30 (clear of the test ground's wall and steps); its lane 1 is
// at x = 31.5, lifted 0.5 m.
constexpr float kStreetX = 30;
constexpr float kLaneX = 31.5f;

// The hero's test ground with a street, a sector grid of 100 m sectors whose viewer stands on
// the street, a game camera looking north along it, the traffic director and the honk sound.
struct TrafficWorld : vehicles::testing::CarWorld {
    // The base class is built before this initialiser runs, so its world already exists when the
    // viewer is created.
    engine::GameObject& viewer = engine::GameObject::Create("Viewer");
    core::SectorManager* sectors = nullptr;
    engine::Camera* camera = nullptr;
    TrafficManager* traffic = nullptr;
    core::testing::RecordingPlayback playback;
    std::shared_ptr<RoadMap> map;

    TrafficWorld() {
        std::vector<RoadMapPoint> points(3);
        const float z[] = {-55, 0, 55};
        // Each entry lists the neighbours of the point with the same index, so the chain 0 - 1 - 2
        // can be driven both ways.
        const std::vector<int> links[] = {{1}, {0, 2}, {1}};
        for (int i = 0; i < 3; ++i) {
            points[i].Point = {kStreetX, 0, z[i]};
            points[i].SpeedLimit = 100;
            points[i].LinkedPointIndexes = links[i];
        }
        map = std::make_shared<RoadMap>(std::move(points));

        viewer.GetTransform().SetPosition({kStreetX, 0, 0});
        sectors = &engine::GameObject::Create("Sectors").AddComponentWith<core::SectorManager>(
            [&](core::SectorManager& s) { s.dynamicWorldCenter.Reset(&viewer.GetTransform()); });
        // From z = -80 without any rotation, the camera has the whole street in view. Tests that
        // need a car out of sight turn it by 180 degrees instead of moving it.
        engine::GameObject& eye = engine::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({kStreetX, 5, -80});
        camera = &eye.AddComponent<engine::Camera>();
        engine::GameObject::Create("GameCamera").AddComponent<camera_controls::CameraManager>().MainCamera = camera;
        traffic =
            &engine::GameObject::Create("TrafficManager").AddComponentWith<TrafficManager>([&](TrafficManager& m) {
                m.m_RoadMapCars = map;
                m.CollisionDetectionLayes = engine::LayerMask::GetMask({"Character", "BigDynamic"});
                m.m_CitizenSpawnVehicles.m_AutoPilotPrefab = {content::kTrafficDriverTemplate};
                m.m_CitizenSpawnVehicles.m_VehicleList =
                    std::make_shared<CarList>(std::vector<engine::Prefab>{{content::kCityCarTemplate}});
                // Cars come only where a test puts them.
                m.MaxCountVehicles = 0;
            });
        world.prefabs.Register("PointSound",
                               []() -> engine::GameObject& { return engine::GameObject::Create("PointSound"); });
        engine::GameObject::Create("PointSounds")
            .AddComponentWith<core::PointSoundManager>([](core::PointSoundManager& p) {
                p.pointSound = engine::Prefab{"PointSound"};
                p.AudioClips.push_back({"Klaxon", {}, core::AudioClip{"honk", 0.5f}, 1, core::TypeOfSound::Klaxon});
            });
    }

    // A car standing on the lane at z heading north, its wheels settled.
    DrivableCar* Parked(float z, float x = kLaneX) {
        // The half second applies to everything in the world, so a car parked earlier goes on
        // simulating while a later one settles.
        DrivableCar* car = Car({x, 0, z});
        Seconds(0.5f);
        return car;
    }
    // Seats a pooled driver in the car at its driver point and starts it on the link 0 -> 1, as
    // the traffic director does (return hooks included).
    TrafficDriver* Drive(DrivableCar& car, int from = 0, int to = 1) {
        core::PoolManager* pools = core::PoolManager::Instance();
        engine::Transform* seat = car.VehiclePoints.TrafficDriverPosition.Get();
        auto* driver = pools->GetFromPool<TrafficDriver>(engine::Prefab{content::kTrafficDriverTemplate},
                                                         seat->Position(), seat->Rotation());
        // The hooks hold Refs rather than plain pointers because they run at some later return,
        // when the driver or the car may be gone; Get is therefore tested for null before use.
        engine::Ref<TrafficDriver> ref(driver);
        pools->AddBeforeReturnEvent(driver, core::PoolEvent([ref](engine::GameObject&) {
                                        if (TrafficDriver* d = ref.Get()) d->DeInit();
                                    }));
        engine::Ref<DrivableCar> carRef(&car);
        pools->AddBeforeReturnEvent(&car, core::PoolEvent([ref, carRef](engine::GameObject&) {
            TrafficDriver* d = ref.Get();
            if (d == nullptr || carRef.Get() == nullptr) return;
            // The driver goes back only while it still sits in this car. A driver that has since
            // been reused in another car must not be pulled out of it by the return of its old
            // one.
            if (d->GetTransform().Parent() == &carRef->GetTransform()) core::PoolManager::Instance()->ReturnToPool(d);
        }));
        driver->GetTransform().SetParent(&car.GetTransform(), true);
        // Init comes last, once the driver is seated and both hooks are in place. The two points
        // are addresses inside the shared map, so they are valid as long as the map lives.
        driver->Init(map, car.MainRigidbody(), seat, &map->Item(from), &map->Item(to), 1);
        return driver;
    }
    // Frames until the starting-speed window closes (at most 2 s).
    void UntilStartSpeed(const TrafficDriver& driver) {
        // Stops on the very frame the flag drops, so a test can read the starting velocity before
        // further driving changes it. If the flag does not drop within 120 frames the loop just
        // ends, and the caller's own checks have to notice.
        for (int i = 0; i < 120 && driver.calculateStartSpeed; ++i) world.Step();
    }
    int Honks() const {
        int count = 0;
        for (const auto& p : playback.played) count += p.clip == "honk" ? 1 : 0;
        return count;
    }
    // The viewer goes far away, so the street's sectors are no longer live.
    void LeaveStreet() {
        viewer.GetTransform().SetPosition({-400, 0, -400});
        // Refreshing by hand makes the move count at once instead of at the manager's next update.
        // The assertion confirms that the lane really is outside the live sectors, without which
        // the leaving tests would prove nothing.
        sectors->SectorStatusUpdate();
        ASSERT_FALSE(sectors->IsInActiveSector({kLaneX, 0, 0}));
    }
    static engine::Vector3 Velocity(DrivableCar& car) { return car.MainRigidbody()->Velocity(); }
    static engine::GameObject& Obstacle(engine::Vector3 at, int layer) {
        engine::GameObject& g = engine::GameObject::Create("Obstacle");
        g.SetLayer(layer);
        g.GetTransform().SetPosition(at);
        // Half a metre thin along the street and 1.5 m high: centred at y = 0.75, the box stands
        // on the ground from 0 to 1.5 m.
        g.AddComponent<engine::BoxCollider>().SetSize({1.5f, 1.5f, 0.5f});
        return g;
    }
};

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Here the director itself spawns the car and takes it back, without the Drive helper. Spawning is
// asked for directly because the automatic count is set to 0.
TEST(TrafficDriver, ACarOfTheTrafficDirectorDrivesOffAlongItsLaneAndGoesBackThroughIt) {
    TrafficWorld w;
    ASSERT_TRUE(w.traffic->SpawnVehicleAtPoint(w.map->Item(0)));
    ASSERT_EQ(w.traffic->spawnedVehicle.size(), 1u);
    vehicles::DrivableVehicle* car = w.traffic->spawnedVehicle.front().Get();
    auto* driver = car->GetGameObject().GetComponentInChildren<TrafficDriver>();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->IsControlled);
    const float z = car->GetTransform().Position().z;
    w.Seconds(3);
    EXPECT_GT(car->GetTransform().Position().z, z + 10);
    EXPECT_NEAR(car->GetTransform().Position().x, kLaneX, 0.3f);
    EXPECT_NEAR(driver->speed, driver->cruiseVel / 3.6f, 0.5f);

    // Leaving takes both steps: the camera looks away from the street, and the viewer moves off so
    // that its sectors are no longer live.
    w.camera->GetTransform().SetEulerAngles({0, 180, 0});
    w.LeaveStreet();
    w.Seconds(0.6f);
    EXPECT_TRUE(w.traffic->spawnedVehicle.empty());
    // As used in these tests, Pooled is true while an object is out in the world and false once it
    // has gone back to its pool.
    EXPECT_FALSE(TrafficWorld::Pooled(car));
    EXPECT_FALSE(TrafficWorld::Pooled(driver));
}

// The first drive leaves a seen car in the driver's memory, and the second shows that a reused
// driver does not act on it.
TEST(TrafficDriver, AFreeRoadGivesTheCruiseSpeedAlongTheLaneAfterOneSecondEvenToAReusedDriver) {
    TrafficWorld w;
    // First use: the driver sees a car standing right ahead.
    DrivableCar* ahead = w.Parked(-44);
    DrivableCar* first = w.Parked(-50);
    // Copying the rotation gives both cars exactly the same heading, so the driver accepts the one
    // in front as a car to follow.
    ahead->GetTransform().SetRotation(first->GetTransform().Rotation());
    TrafficDriver* driver = w.Drive(*first);
    EXPECT_GE(driver->cruiseVel, 20);
    EXPECT_LT(driver->cruiseVel, 40);
    w.UntilStartSpeed(*driver);
    ASSERT_EQ(driver->lastVehicle.Get(), ahead);
    w.Seconds(0.1f);
    core::PoolManager::Instance()->ReturnToPool(first);
    EXPECT_FALSE(driver->IsControlled);

    // The same pooled driver in a car on a free road, heading exactly as the car it saw, which
    // still stands behind it.
    DrivableCar* second = w.Parked(-30);
    // With the same heading as the remembered car, a leftover reference would pass the heading
    // test too, and the driver would take over the standing car's velocity of about 0 instead of
    // its cruise speed.
    second->GetTransform().SetRotation(ahead->GetTransform().Rotation());
    ASSERT_EQ(w.Drive(*second), driver);
    driver->cruiseVel = 36;
    w.Seconds(0.5f);
    // With nothing in front the driver goes on looking for the full second, so after half of it
    // the decision must still be open.
    EXPECT_TRUE(driver->calculateStartSpeed);
    w.UntilStartSpeed(*driver);
    EXPECT_EQ(driver->lastVehicle.Get(), nullptr);
    const engine::Vector3 lane = glm::normalize(driver->target - driver->startLine);
    // 36 km/h is 10 m/s. The narrow tolerance holds because the velocity is set in one go when the
    // window closes, not reached by accelerating.
    ExpectNear(TrafficWorld::Velocity(*second), lane * 10.0f, 1e-3f, "cruise speed along the lane");
}

TEST(TrafficDriver, BehindASameHeadingCarItTakesItsVelocityBehindATrafficObstacleItStartsAtRest) {
    struct Case {
        const char* name;
        bool pseudoObstacle;
    };
    for (const Case c : {Case{"car ahead", false}, Case{"traffic-only obstacle ahead", true}}) {
        TrafficWorld w;
        DrivableCar* car = w.Parked(-50);
        DrivableCar* ahead = nullptr;
        if (c.pseudoObstacle) {
            TrafficWorld::Obstacle({kLaneX, 0.75f, -46.5f}, engine::LayerMask::NameToLayer("TrafficPseudoObstacles"));
        } else {
            // Exactly the same heading, kept so while both move.
            ahead = w.Parked(-44);
            ahead->GetTransform().SetRotation(car->GetTransform().Rotation());
            // Frozen rotation keeps the wheels and the ground from turning either car while they
            // roll, which would end the equal heading.
            for (DrivableCar* held : {car, ahead})
                held->MainRigidbody()->SetConstraints(
                    static_cast<uint32_t>(engine::RigidbodyConstraints::FreezeRotation));
            ahead->MainRigidbody()->SetVelocity({0, 0, 4});
        }
        TrafficDriver* driver = w.Drive(*car);
        // 2 m/s is neither of the two possible results, about 4 behind the car and 0 behind the
        // obstacle, so an untouched velocity cannot pass by chance.
        car->MainRigidbody()->SetVelocity({0, 0, 2});
        // Something ahead settles the start early. Six frames are about 0.1 s, far less than the
        // second that an empty road takes.
        for (int i = 0; i < 6 && driver->calculateStartSpeed; ++i) w.world.Step();
        EXPECT_FALSE(driver->calculateStartSpeed) << c.name << ": decided within a few frames";
        const engine::Vector3 expected = ahead != nullptr ? TrafficWorld::Velocity(*ahead) : engine::Vector3{0};
        if (ahead != nullptr) {
            // Makes sure the car in front is still rolling; if it had stopped, both cases would
            // expect about 0 and prove the same thing.
            EXPECT_GT(expected.z, 3) << c.name;
        }
        ExpectNear(TrafficWorld::Velocity(*car), expected, 1e-4f, c.name);
        EXPECT_TRUE(driver->roadBlocked) << c.name;
    }
}

// The traffic-only layer's number is each World's own: a World whose layer table puts it
// elsewhere still has its drivers start at rest behind such an obstacle.
TEST(TrafficDriver, ATrafficObstacleIsKnownByItsOwnWorldsLayerNumber) {
    struct Case {
        const char* name;
        bool moved;
    };
    // The order of the cases matters: a layer number remembered from the first world would be
    // wrong in the second, where the name has moved.
    for (const Case c : {Case{"the game's layers", false}, Case{"the layer moved to a free number", true}}) {
        SCOPED_TRACE(c.name);
        TrafficWorld w;
        int layer = engine::LayerMask::NameToLayer(TrafficDriver::PseudoObstaclesLayerName);
        if (c.moved) {
            // Searches downwards from the highest layer, 31, for one without a name, and stops at
            // 0 if all are taken, which the assertion below turns into a failure.
            int free = 31;
            while (free > 0 && !w.world.layers.Name(free).empty()) --free;
            ASSERT_GT(free, 0);
            // The old name is cleared before the new one is set, so that the name never stands for
            // two layers at once.
            w.world.layers.SetName(layer, "");
            w.world.layers.SetName(free, TrafficDriver::PseudoObstaclesLayerName);
            layer = free;
        }
        DrivableCar* car = w.Parked(-50);
        const engine::GameObject& obstacle = TrafficWorld::Obstacle({kLaneX, 0.75f, -46.5f}, layer);
        TrafficDriver* driver = w.Drive(*car);
        car->MainRigidbody()->SetVelocity({0, 0, 2});
        for (int i = 0; i < 6 && driver->calculateStartSpeed; ++i) w.world.Step();
        EXPECT_EQ(driver->pseudoObsacleObject.Get(), &obstacle);
        ExpectNear(TrafficWorld::Velocity(*car), engine::Vector3{0}, 1e-4f, c.name);
    }
}

TEST(TrafficDriver, AnObstacleInTheSensorBrakesTheCarHonksAfterThreeSecondsAndFreesTheRoadAfterItLeaves) {
    TrafficWorld w;
    DrivableCar* car = w.Parked(-50);
    TrafficDriver* driver = w.Drive(*car);
    driver->cruiseVel = 30;
    w.UntilStartSpeed(*driver);
    w.Seconds(1);
    EXPECT_FALSE(driver->roadBlocked);
    EXPECT_GT(driver->speed, 6);

    // Someone walks ahead of the bumper and keeps there.
    engine::GameObject& walker = TrafficWorld::Obstacle({0, 0, 0}, 0);
    engine::Transform& body = car->GetTransform();
    float brakeFactor = 0;
    for (int frame = 0; frame < 180; ++frame) {
        walker.GetTransform().SetPosition(body.Position() + body.Forward() * 3.5f + engine::Vector3{0, 0.75f, 0});
        w.world.Step();
        // The first frames are left out because the sensor must touch the walker before the driver
        // lets go of the throttle.
        if (frame > 10) {
            EXPECT_EQ(driver->accelerationImitation, 0) << frame;
        }
        brakeFactor = std::max(brakeFactor, driver->onBrakeForceMultiplier);
    }
    EXPECT_TRUE(driver->roadBlocked);
    EXPECT_GT(brakeFactor, 2.5f);
    EXPECT_LE(brakeFactor, 3);
    EXPECT_LT(std::abs(driver->speed), 1);
    // The 180 frames so far are 3 s, and the block began only once the sensor made contact, so the
    // horn is not due yet. The next 24 frames, 0.4 s, take it over the limit, and it must sound
    // exactly once.
    EXPECT_EQ(w.Honks(), 0);
    for (int frame = 0; frame < 24; ++frame) {
        walker.GetTransform().SetPosition(body.Position() + body.Forward() * 3.5f + engine::Vector3{0, 0.75f, 0});
        w.world.Step();
    }
    EXPECT_EQ(w.Honks(), 1) << "a car blocked for 3 s honks";

    walker.SetActive(false);
    // The two waits lie on either side of the 0.3 s hold: at 0.2 s the road still counts as
    // blocked, at 0.4 s it is free and the throttle comes back.
    w.Seconds(0.2f);
    EXPECT_TRUE(driver->roadBlocked) << "a contact keeps the road blocked for 0.3 s";
    w.Seconds(0.2f);
    EXPECT_FALSE(driver->roadBlocked);
    EXPECT_GT(driver->accelerationImitation, 0);
}

TEST(TrafficDriver, ASpeedLimitWithinThirtyMetresCapsTheCruiseSpeed) {
    TrafficWorld w;
    // The limit stands on the point the car drives to.
    auto& points = const_cast<RoadMapPoint&>(w.map->Item(1));
    points.SpeedLimit = 30;
    DrivableCar* car = w.Parked(-50);
    TrafficDriver* driver = w.Drive(*car);
    driver->cruiseVel = 45;
    struct Case {
        float z;
        bool blocked;
        float kmh;
    };
    // The limit of 30 stands at z = 0: 31 m away the car may still do 45, 29 m away it is capped
    // at 30. A blocked road overrides both and gives 0.
    const Case cases[] = {{-50, false, 45}, {-31, false, 45}, {-29, false, 30}, {-29, true, 0}};
    for (const Case& c : cases) {
        // The car is put on the street's centre line rather than its lane, so the distance to the
        // point is exactly the z value. No frame runs in this loop, so the car stays where it is
        // put.
        car->GetTransform().SetPosition({kStreetX, 0, c.z});
        driver->roadBlocked = c.blocked;
        EXPECT_NEAR(driver->CalcCurrentCruiseVel(), c.kmh / 3.6f, 1e-4f) << c.z << (c.blocked ? " blocked" : "");
    }
    // The last case left the road blocked and the car 29 m from the point, so the flag, position
    // and velocity are reset before the real drive.
    driver->roadBlocked = false;
    car->GetTransform().SetPosition({kLaneX, 0, -50});
    car->MainRigidbody()->SetVelocity({0, 0, 0});
    // Driven into the limit, the car slows to it.
    w.Seconds(4.5f);
    const float z = car->GetTransform().Position().z;
    // The car must be well inside the 30 m range to have had time to slow down, but not yet past
    // the point that carries the limit.
    ASSERT_GT(z, -25);
    ASSERT_LT(z, -3);
    EXPECT_NEAR(driver->speed * 3.6f, 30, 3);
}

// All three conditions are needed at once. Each case that stays breaks just one of them, either by
// being seen or by being in the air, while the sectors are dead in all cases.
TEST(TrafficDriver, ItLeavesOnlyOnTheGroundOutOfTheLiveSectorsAndOutOfSight) {
    struct Case {
        const char* name;
        bool airborne;
        bool inView;
        bool stays;
    };
    const Case cases[] = {
        {"on the ground, seen", false, true, true},
        {"on the ground, unseen", false, false, false},
        {"in the air, unseen", true, false, true},
    };
    for (const Case& c : cases) {
        TrafficWorld w;
        DrivableCar* car = w.Parked(-50);
        TrafficDriver* driver = w.Drive(*car);
        w.UntilStartSpeed(*driver);
        // With the starting window before it, this wait takes the car past the two seconds for
        // which a fresh car may stay, so that rule cannot be what keeps it here.
        w.Seconds(1.5f);
        if (!c.inView) w.camera->GetTransform().SetEulerAngles({0, 180, 0});
        if (c.airborne) {
            // A kinematic body is not pulled down by gravity, so the car hangs 1.5 m up for as
            // long as the test needs. The short wait lets OnGround catch up.
            car->MainRigidbody()->SetIsKinematic(true);
            car->GetTransform().SetPosition(car->GetTransform().Position() + engine::Vector3{0, 1.5f, 0});
            w.Seconds(0.1f);
            ASSERT_FALSE(car->OnGround) << c.name;
        }
        const float speed = driver->speed;
        w.LeaveStreet();
        w.Seconds(1.5f);
        EXPECT_EQ(TrafficWorld::Pooled(car), c.stays) << c.name;
        EXPECT_EQ(TrafficWorld::Pooled(driver), c.stays) << c.name;
        if (c.airborne) {
            // Exact equality is meant: the driver does not even refresh its speed while the car is
            // off the ground.
            EXPECT_EQ(driver->speed, speed) << c.name << ": no driving in the air";
            // Landed, it goes.
            car->MainRigidbody()->SetIsKinematic(false);
            w.Seconds(3);
            EXPECT_FALSE(TrafficWorld::Pooled(car)) << c.name;
        }
    }
}

TEST(TrafficDriver, ACarStartedJustOutsideTheLiveSectorsStaysTwoSecondsWhileItsStartPointIsLive) {
    TrafficWorld w;
    // Held at rest behind a traffic-only obstacle, just south of the street's middle point.
    DrivableCar* car = w.Parked(-5);
    // Without this obstacle the car would drive north into the live sector and stay for that
    // reason instead.
    TrafficWorld::Obstacle({kLaneX, 0.75f, -1.5f}, engine::LayerMask::NameToLayer("TrafficPseudoObstacles"));
    w.camera->GetTransform().SetEulerAngles({0, 180, 0});
    // The viewer moves north: the middle point's sector stays live, the car's does not.
    w.viewer.GetTransform().SetPosition({kStreetX, 0, 155});
    w.sectors->SectorStatusUpdate();
    // A sector edge runs between the two places, so the point at z = 0 is live and the car at z =
    // -5 is not, although they are only 5 m apart.
    ASSERT_TRUE(w.sectors->IsInActiveSector(w.map->Item(1).Point));
    ASSERT_FALSE(w.sectors->IsInActiveSector(car->GetTransform().Position()));
    // Starting on the link 1 -> 2 makes the live middle point the start point, which is what
    // grants the two seconds. The checks at 1.8 s and 2.6 s lie on either side of them.
    TrafficDriver* driver = w.Drive(*car, 1, 2);
    w.Seconds(1.8f);
    EXPECT_TRUE(TrafficWorld::Pooled(car));
    w.Seconds(0.8f);
    EXPECT_FALSE(TrafficWorld::Pooled(car));
    EXPECT_FALSE(driver->IsControlled);
}

// An offset of 0.2 m still counts as on the line, 1 m does not. The first part compares the
// steering after one frame, the second the speed the car settles at.
TEST(TrafficDriver, OffItsLineTheCarSteersFourTimesHarderBackAndHalvesItsSpeed) {
    TrafficWorld w;
    struct Case {
        float offLine;
        float sidewaysFactor;
    };
    for (const Case c : {Case{0.2f, 1}, Case{1.0f, 4}}) {
        DrivableCar* car = w.Parked(-50, kLaneX + c.offLine);
        TrafficDriver* driver = w.Drive(*car);
        w.world.Step();
        // The aim toward the segment's end, its sideways part multiplied when off the line.
        const engine::Vector3 toEnd = driver->target - car->GetTransform().Position();
        engine::Vector3 aim = glm::normalize(toEnd);
        // The street runs along z, so world x is the sideways part. With the end 50 m ahead, 1 m
        // off the line gives about -0.02, and -0.08 after the factor 4. The result is normalised
        // again below because scaling one part changes the length.
        aim.x *= c.sidewaysFactor;
        const engine::Vector3 local = glm::normalize(car->GetTransform().InverseTransformDirection(aim));
        EXPECT_NEAR(driver->steer, local.x, 2e-3f) << c.offLine;
        // Clears the lane, so that the next car is not parked where this one stands and its driver
        // does not find it in front.
        core::PoolManager::Instance()->ReturnToPool(car);
    }
    // Held off its line, the car aims for half its cruise speed.
    DrivableCar* car = w.Parked(-50, kLaneX + 1);
    // Freezing x keeps the car 1 m off however hard it steers, so the halving lasts: 36 km/h is 10
    // m/s, and half of that is the 5 expected below.
    car->MainRigidbody()->SetConstraints(static_cast<uint32_t>(engine::RigidbodyConstraints::FreezePositionX) |
                                         static_cast<uint32_t>(engine::RigidbodyConstraints::FreezeRotation));
    TrafficDriver* driver = w.Drive(*car);
    driver->cruiseVel = 36;
    w.UntilStartSpeed(*driver);
    w.Seconds(3);
    EXPECT_NEAR(driver->speed, 5, 0.6f);
}

}  // namespace
}  // namespace game::city
