/*
 * Runs the traffic director in a small test town and checks which cars and pedestrians it puts
 * out, where and when, and that its counters fall again once they leave. TrafficWorld registers
 * the templates, then builds the camera, the sector grid, the weight points and, last, the
 * director, with limits and cooldowns taken from a Setup. A test sets the wanted level, advances
 * the director's updates with Tick, and compares its counters with the live objects read through
 * Cars, People and KindOf. Two ways of leaving are kept apart: a return to the pool frees a slot
 * at once, a destroyed object only at the next update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "city/npc/base_npc.h"
#include "city/npc/driver_status.h"
#include "city/traffic/car_list.h"
#include "city/traffic/civilian_weight_object.h"
#include "city/traffic/fast_spawn_area.h"
#include "city/traffic/traffic_driver.h"
#include "city/traffic/traffic_manager.h"
#include "city/traffic/vehicle_drivers_weight.h"
#include "core/world/sector_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "tests/city/npc_street.h"
#include "tests/city/traffic/road_map_builder.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/drivers/autopilot.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/drivers/transformer_autopilot.h"

namespace game::city {
namespace {

using vehicles::DrivableVehicle;

using testing::MapOf;
using testing::P;

// The camera stands near a corner of its 20 m sector; the live sectors span x and z from -20 to
// 40, and nothing may appear within 20 m of the camera.
constexpr engine::Vector3 kCamera{2, 0, 2};
constexpr float kSectorSize = 20;
// Spawn positions are occupied only by what stands on this layer, never by the cars themselves.
constexpr int kBlockerLayer = 13;

// A far street along z = 36 (points 0 to 13) and a near one (14, 15) beside the camera.
std::vector<P> Lanes() {
    // The x values run from -16 to 36 in steps of 4, so the whole street lies inside the live
    // sectors and at least 34 m from the camera. Inner points link to both neighbours, the first
    // and last to one, which makes them dead ends.
    std::vector<P> lanes;
    for (int i = 0; i < 14; ++i) {
        std::vector<int> links;
        if (i > 0) links.push_back(i - 1);
        if (i < 13) links.push_back(i + 1);
        lanes.push_back({{-16.0f + 4.0f * static_cast<float>(i), 0, 36}, links});
    }
    // These two link only to each other, 6 m and 12 m from the camera. No link leads here from the
    // far street, so a car found beside the camera must have been put there.
    lanes.push_back({{2, 0, 8}, {15}});
    lanes.push_back({{2, 0, 14}, {14}});
    return lanes;
}

// A ring of 8 far sidewalk points round the camera (21.5 m and more away) and a near pair (8, 9).
const std::vector<P> kSidewalks = {
    {{-18, 0, -18}, {7, 1}}, {{10, 0, -18}, {0, 2}}, {{38, 0, -18}, {1, 3}}, {{38, 0, 10}, {2, 4}},
    {{38, 0, 38}, {3, 5}},   {{10, 0, 38}, {4, 6}},  {{-18, 0, 38}, {5, 7}}, {{-18, 0, 10}, {6, 0}},
    {{4, 0, 6}, {9}},        {{8, 0, 4}, {8}},
};

// The position is set after the parent, so it counts from the parent and not from the world
// origin.
engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector3 at = {0, 0, 0}) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent.GetTransform(), false);
    g.GetTransform().SetLocalPosition(at);
    return g;
}

// A standing car: a kinematic body, its box, its status, the traffic driver's seat and its record.
engine::GameObject& BuildCar(const char* name) {
    engine::GameObject& g = engine::GameObject::Create(name);
    // Any layer but kBlockerLayer will do. The director's collision mask holds layer 13 alone, so
    // cars can be spawned on top of one another and a short street has room for all of them.
    g.SetLayer(12);
    auto& body = g.AddComponent<engine::Rigidbody>();
    // Without gravity and kinematic, the car needs no ground under it and stays where it was put,
    // which keeps the distance checks steady over many steps.
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
    g.AddComponent<engine::BoxCollider>().SetSize({2, 1.5f, 4});
    g.AddComponent<vehicles::VehicleStatus>();
    engine::GameObject& seat = Child(g, "TrafficDriverPosition", {0.4f, 0.6f, 0.2f});
    g.AddComponentWith<DrivableVehicle>([&](DrivableVehicle& v) {
        v.VehicleControllerPrefab = {"NoBrain"};
        // "CarRecord" is registered by TrafficWorld with a MaxLength of 4, the same as the box
        // above along z. The tests of free space around a start are worked out from that 4, so
        // change both together.
        v.VehicleSpecificPrefab = {"CarRecord"};
        v.VehiclePoints.TrafficDriverPosition.Reset(&seat.GetTransform());
    });
    return g;
}

// Registers a template whose object carries one Driver component and nothing else. The factory
// keeps the name as a bare pointer, so the text must live as long as the world; the callers pass
// string literals.
template <class Driver>
void RegisterDriver(engine::World& world, const char* name) {
    world.prefabs.Register(name, [name]() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.AddComponent<Driver>();
        return g;
    });
}

// The npc is the name of the pedestrian template behind the seated driver. It is the one thing in
// which "Dummy" and "CopDummy" differ, and so what makes one a civilian and the other a policeman.
// Both texts are kept as pointers and must outlive the world.
void RegisterDummy(engine::World& world, const char* name, const char* npc) {
    world.prefabs.Register(name, [name, npc]() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.AddComponentWith<vehicles::DummyDriver>([&](vehicles::DummyDriver& d) {
            d.DriverModel = {"SeatModel"};
            d.DriverVehStatusPrefab = {"SeatBox"};
            d.DriverNPC = {npc};
        });
        return g;
    });
}

// With the defaults both limits are 0, so the director's own updates add nothing and a test can
// call its spawn methods directly, or raise a limit later, without stray cars or walkers in the
// way.
struct Setup {
    int vehicles = 0;
    int pedestrians = 0;
    // A cooldown under a second brings transformer cars only while the player is in a fast spawn
    // area, so the default of 0 keeps them out of the tests that do not ask for them.
    float transformerCooldown = 0;
    int copsPerStar = 1;
    float copsCooldown = 1;
    std::vector<P> sidewalks = kSidewalks;
    // The pedestrian mix of the one weight point.
    std::vector<std::pair<const char*, float>> mix = {{"Walker", 100}};
};

// The street of the NPC tests with a sector grid round a camera and the traffic director over a
// lane and a sidewalk map: civilian cars "Car" with a "TrafficDriver" and a "Dummy" at the wheel,
// police cars "PoliceCar" with a "CopPilot" autopilot and a "CopDummy", transformer cars
// "RobotCar" with a "RobotPilot", pedestrians by one weight point. One physics step is 0.125 s,
// so the director's half-second update runs every 4 steps.
struct TrafficWorld {
    // Must stay the first member: the references below are bound to parts of it, and members are
    // initialised in the order of their declaration.
    testing::Street street;
    engine::World& world = street.world;
    core::PoolManager& pools = *street.pools;
    FactionsManager& factions = *street.factions;
    TrafficManager* traffic = nullptr;

    explicit TrafficWorld(const Setup& setup = {}) {
        world.layers.SetName(kBlockerLayer, "Blocker");
        // Both steps are equal, so one frame is one physics step. As 0.125 is a power of two, sums
        // of it are exact in floating point and four steps make exactly half a second, with no
        // drift that could push an update into a neighbouring step.
        world.time.frameStep = 0.125;
        world.time.fixedDeltaTime = 0.125;
        for (const char* name : {"Car", "PoliceCar", "RobotCar"})
            world.prefabs.Register(name, [name]() -> engine::GameObject& { return BuildCar(name); });
        // The length is kept in a template of its own and not on the car, so the director has to
        // get at this record before it can tell whether a car fits.
        world.prefabs.Register("CarRecord", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("CarRecord");
            g.AddComponent<vehicles::VehicleSpecific>().MaxLength = 4;
            return g;
        });
        RegisterDriver<TrafficDriver>(world, "TrafficDriver");
        RegisterDriver<vehicles::Autopilot>(world, "CopPilot");
        RegisterDriver<vehicles::TransformerAutopilot>(world, "RobotPilot");
        RegisterDummy(world, "Dummy", "Walker");
        RegisterDummy(world, "CopDummy", "CopWalker");
        world.prefabs.Register("SeatModel", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("SeatModel");
            Child(Child(g, "metarig"), "hips");
            return g;
        });
        world.prefabs.Register("SeatBox", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("SeatBox");
            g.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
            g.AddComponent<DriverStatus>();
            return g;
        });
        // The same walker as the street's, apart from the faction. Tests therefore recognise a cop
        // by the faction in its status and not by a component.
        world.prefabs.Register("CopWalker", []() -> engine::GameObject& {
            engine::GameObject& g = testing::Street::BuildWalker();
            testing::Street::StatusOf(*g.GetComponent<BaseNPC>()).Faction = Faction::Police;
            return g;
        });

        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetPosition(kCamera);
        // The grid has to exist before the director, which sorts its map points into sectors as
        // soon as it is created.
        engine::GameObject::Create("Sectors").AddComponentWith<core::SectorManager>(
            [](core::SectorManager& m) { m.SectorSize = kSectorSize; });

        engine::GameObject& weights = engine::GameObject::Create("CiviliansWeightPoints");
        Child(weights, "Weight", {10, 0, 10}).AddComponentWith<CivilianWeightObject>([&](CivilianWeightObject& w) {
            for (const auto& [name, weight] : setup.mix) w.Distribution.Chances.push_back({{name}, weight});
        });
        auto& drivers =
            engine::GameObject::Create("Drivers").AddComponentWith<VehicleDriversWeight>([](VehicleDriversWeight& w) {
                // "PoliceCar" has an entry of its own with a single choice, so its seated driver
                // is certain to be "CopDummy". A car without an entry falls back to "Dummy".
                w.DefaultDriver = {"Dummy"};
                PrefabDistribution cops;
                cops.Chances.push_back({{"CopDummy"}, 1});
                w.VehicleDistributions.push_back({{"PoliceCar"}, cops});
            });
        // One list shared by all three entries of m_CopsSpawnList: whichever entry is picked, the
        // police car and its autopilot are the same, so the tests can count cars without asking
        // about the star level behind them.
        auto police = std::make_shared<SpawnVehicleList>();
        police->m_AutoPilotPrefab = {"CopPilot"};
        police->m_VehicleList = std::make_shared<CarList>(std::vector<engine::Prefab>{{"PoliceCar"}});
        traffic =
            &engine::GameObject::Create("TrafficManager").AddComponentWith<TrafficManager>([&](TrafficManager& m) {
                m.CollisionDetectionLayes = 1 << kBlockerLayer;
                m.m_RoadMapCars = MapOf(Lanes());
                m.m_RoadMapPedestrian = MapOf(setup.sidewalks);
                m.m_CitizenSpawnVehicles.m_AutoPilotPrefab = {"TrafficDriver"};
                m.m_CitizenSpawnVehicles.m_VehicleList =
                    std::make_shared<CarList>(std::vector<engine::Prefab>{{"Car"}});
                m.m_CopsSpawnList.m_Details = {police, police, police};
                m.TransformerAutopilotPrefab = {"RobotPilot"};
                m.TransformerVehiclesPrefab = {{"RobotCar"}};
                m.VehicleDriversWeight.Reset(&drivers);
                m.CiviliansWeightPoints.Reset(&weights);
                // The limits are passed on as they are, even when negative or far too high,
                // because clamping them is the director's work and has its own test.
                m.MaxCountVehicles = setup.vehicles;
                m.MaxCountPedestrians = setup.pedestrians;
                m.TransformerSpawnCooldown = setup.transformerCooldown;
                m.CopsPerStar = setup.copsPerStar;
                m.CopsSpawnCooldown = setup.copsCooldown;
            });
    }

    // Steps to the director's next half-second update (the first one runs at the first step).
    void Tick() {
        // The n-th update falls on step 1 + 4 * (n - 1), which is (n - 1) / 2 s after the first:
        // the third comes 1 s later, the fifth 2 s later. Each call ends right on an update.
        // Stepping the world by hand in anything but groups of four shifts that phase for the
        // calls after it.
        world.Step(updates == 0 ? 1 : 4);
        ++updates;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    // Game time, s.
    static float Now() { return engine::Time::ScaledTime(); }

    // The player's standing with the police.
    void Wanted(float value) {
        // The relation is changed by a difference, so the current value is subtracted first. From
        // 0, Wanted(-7) changes it by -7; a second Wanted(-2) would then change it by +5. Lower
        // means more wanted.
        factions.ChangePlayerRelations(Faction::Police, value - factions.GetPlayerRelationsValue(Faction::Police));
    }

    enum class Kind { Civilian, Police, Transformer };
    // The transformer test has to come first, because a TransformerAutopilot is found as an
    // Autopilot too and would count as police. A car with neither is civilian, so a police car
    // that has lost its pilot would also be reported as civilian.
    static Kind KindOf(const DrivableVehicle& car) {
        const engine::GameObject& g = car.GetGameObject();
        if (g.GetComponentInChildren<vehicles::TransformerAutopilot>(true) != nullptr) return Kind::Transformer;
        if (g.GetComponentInChildren<vehicles::Autopilot>(true) != nullptr) return Kind::Police;
        return Kind::Civilian;
    }
    // Returns a copy, so a caller may send cars back to the pool while looping, although each
    // return shortens the director's own list. Destroyed cars are left out, and the director holds
    // on to them until its next update, so the size can be smaller than currentVehicleCount.
    std::vector<DrivableVehicle*> Cars() const {
        std::vector<DrivableVehicle*> cars;
        for (const auto& ref : traffic->spawnedVehicle)
            if (DrivableVehicle* v = ref.Get()) cars.push_back(v);
        return cars;
    }
    int CarsOf(Kind kind) const {
        int n = 0;
        for (DrivableVehicle* car : Cars()) n += KindOf(*car) == kind ? 1 : 0;
        return n;
    }
    // A copy without the destroyed ones, on the same terms as Cars.
    std::vector<BaseNPC*> People() const {
        std::vector<BaseNPC*> people;
        for (const auto& ref : traffic->spawnedNpcs)
            if (BaseNPC* npc = ref.Get()) people.push_back(npc);
        return people;
    }
    // A box on the blocking layer standing at the position.
    static void Block(engine::Vector3 at) {
        // The callers step the world once after placing their boxes and before asking for a spawn;
        // keep that order when adding a test.
        engine::GameObject& g = engine::GameObject::Create("Blocker");
        g.SetLayer(kBlockerLayer);
        g.GetTransform().SetPosition(at);
        g.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    }

    int updates = 0;
};

// Looks at the director's raw lists and not at Cars and People, which skip dead references. An
// entry left behind for a destroyed object therefore fails here as well.
void ExpectCountersZero(const TrafficManager& t, const std::string& what) {
    EXPECT_EQ(t.currentVehicleCount, 0) << what;
    EXPECT_EQ(t.currentCopsVehicleCount, 0) << what;
    EXPECT_EQ(t.currentTransformersCount, 0) << what;
    EXPECT_EQ(t.currentPedestrianCount, 0) << what;
    EXPECT_TRUE(t.spawnedVehicle.empty()) << what;
    EXPECT_TRUE(t.spawnedNpcs.empty()) << what;
}

// Starts with one update outside the loop, so each pass begins right on an update. Three steps
// must then change nothing, and the fourth brings the next update.
TEST(TrafficSpawn, OneCarAndOnePedestrianPerUpdateUpToTheLimitsAndAReturnedCarMakesRoom) {
    TrafficWorld w({.vehicles = 3, .pedestrians = 2});
    const TrafficManager& t = *w.traffic;
    auto expect = [&](int cars, int people, const std::string& when) {
        EXPECT_EQ(t.currentVehicleCount, cars) << when;
        EXPECT_EQ(static_cast<int>(w.Cars().size()), cars) << when;
        EXPECT_EQ(t.currentPedestrianCount, people) << when;
        EXPECT_EQ(static_cast<int>(w.People().size()), people) << when;
    };
    // One row for each update: the walkers stop at their limit of 2 while the cars go on to 3, and
    // both then hold through further updates.
    const struct { int cars, people; } updates[] = {{1, 1}, {2, 2}, {3, 2}, {3, 2}, {3, 2}};
    w.Tick();
    for (const auto& u : updates) {
        const std::string when = "update " + std::to_string(w.updates);
        expect(u.cars, u.people, when);
        // Nothing appears between two updates.
        w.world.Step(3);
        expect(u.cars, u.people, when + " + 3 steps");
        w.world.Step(1);
        // Counted by hand, since the four steps above stand in for a Tick; the number is used in
        // the failure messages.
        ++w.updates;
    }
    EXPECT_EQ(w.CarsOf(TrafficWorld::Kind::Civilian), 3);

    // A car and a pedestrian back in their pools free their slots; the next update fills them.
    ASSERT_TRUE(w.pools.ReturnToPool(&w.Cars().front()->GetGameObject()));
    ASSERT_TRUE(w.pools.ReturnToPool(&w.People().front()->GetGameObject()));
    // No step has run since the returns, so the counters must have fallen within ReturnToPool
    // itself and not at an update.
    expect(2, 1, "after the returns");
    w.world.Step(3);
    expect(2, 1, "before the next update");
    w.world.Step(1);
    expect(3, 2, "at the next update");
    EXPECT_EQ(w.street.log.Count(engine::LogLevel::Error), 0);
}

TEST(TrafficSpawn, NothingAppearsWithinASectorOfTheCamera) {
    TrafficWorld w({.vehicles = 8, .pedestrians = 8});
    // At one car and one walker an update, eight updates would do. The other four would show up
    // any later spawn beyond the limit or too close to the camera.
    w.Ticks(12);
    ASSERT_EQ(w.Cars().size(), 8u);
    ASSERT_EQ(w.People().size(), 8u);
    // The near street and sidewalk lie within 15 m, the far ones 20 m and more away (the walkers
    // stay on the far ring they started on).
    for (DrivableVehicle* car : w.Cars()) EXPECT_GT(glm::distance(car->GetTransform().Position(), kCamera), 18);
    for (BaseNPC* npc : w.People()) EXPECT_GT(glm::distance(npc->GetTransform().Position(), kCamera), 18);
    // Asks for far more than there is: of the ten sidewalk points only the eight on the far ring
    // may answer.
    const std::vector<engine::Vector3> positions = w.traffic->GetGeneratePositions(100);
    EXPECT_EQ(positions.size(), 8u);
    // A position may lie a little to the side of its map point, so the bound stays below the 20 m
    // rule. The ring's nearest points are about 21.5 m away, the near pair under 7 m, so 19 tells
    // them apart clearly.
    for (const engine::Vector3& at : positions) EXPECT_GT(glm::distance(at, kCamera), 19);

    // Buckets of near points only give nothing at all, and are not even offered to the spawn.
    const RoadMap& sidewalks = *w.traffic->m_RoadMapPedestrian;
    const RoadMap& lanes = *w.traffic->m_RoadMapCars;
    const int viewer = core::SectorManager::Instance().GetSector(kCamera);
    // Filed under the viewer's own sector, which the spawn does walk, so only the distance to the
    // camera can rule these points out.
    TrafficManager::SectorPoints nearWalks{{viewer, {&sidewalks.Item(8), &sidewalks.Item(9)}}};
    TrafficManager::SectorPoints nearLanes{{viewer, {&lanes.Item(14), &lanes.Item(15)}}};
    int offered = 0;
    EXPECT_EQ(w.traffic->SpawnTraffic(5, nearLanes,
                                      [&](const RoadMapPoint&) {
                                          // The callback would accept any point, so a result of 0
                                          // together with offered still at 0 shows that the points
                                          // were dropped before the callback was asked.
                                          ++offered;
                                          return true;
                                      }),
              0);
    EXPECT_EQ(w.traffic->SpawnTrafficWithMethod(5, nearWalks, [&](const engine::Vector3&) { ++offered; }), 0);
    EXPECT_TRUE(w.traffic->GetGeneratePositions(5, nearWalks).empty());
    EXPECT_EQ(offered, 0);
}

TEST(TrafficSpawn, EnemyPositionsAreFreeFarPointsAsManyAsThereAre) {
    TrafficWorld w;
    const RoadMap& sidewalks = *w.traffic->m_RoadMapPedestrian;
    // Two of the 8 far points are taken.
    TrafficWorld::Block(sidewalks.Item(0).Point);
    // Points 0 and 4 are opposite corners of the ring. Blocking them leaves six free points, the
    // ceiling in the table below.
    TrafficWorld::Block(sidewalks.Item(4).Point);
    w.world.Step();
    // A position may be offset from its map point, so it is matched to the nearest one. Ring
    // neighbours are 28 m apart, which leaves no doubt about the match.
    auto pointOf = [&](const engine::Vector3& at) {
        int best = 0;
        for (int i = 1; i < sidewalks.Count(); ++i)
            if (glm::distance(sidewalks.Item(i).Point, at) < glm::distance(sidewalks.Item(best).Point, at)) best = i;
        return best;
    };
    // The result is the smaller of the amount and the six free points: 4 gives 4, while 7 and 100
    // both give 6. An amount of 0 calls nothing.
    const struct { int amount, expected; } cases[] = {{0, 0}, {1, 1}, {4, 4}, {6, 6}, {7, 6}, {100, 6}};
    for (const auto& c : cases) {
        const std::string what = "amount " + std::to_string(c.amount);
        std::vector<engine::Vector3> spawned;
        EXPECT_EQ(w.traffic->ToiletSpawn([&](const engine::Vector3& at) { spawned.push_back(at); }, c.amount),
                  c.expected)
            << what;
        const std::vector<engine::Vector3> positions = w.traffic->GetGeneratePositions(c.amount);
        // The braced list needs one element type. Without as_const the first pointer would be to a
        // non-const vector and the second to a const one, and the list would not compile.
        for (const std::vector<engine::Vector3>* list : {&std::as_const(spawned), &positions}) {
            ASSERT_EQ(static_cast<int>(list->size()), c.expected) << what;
            std::set<int> points;
            // The set merges repeated points, so a point used twice makes it smaller than the list
            // and fails the check below.
            for (const engine::Vector3& at : *list) points.insert(pointOf(at));
            EXPECT_EQ(static_cast<int>(points.size()), c.expected) << what << ": one position per point";
            EXPECT_EQ(points.count(0) + points.count(4), 0u) << what << ": a taken point";
        }
    }
}

TEST(TrafficSpawn, TheViewersSectorIsWalkedOnce) {
    // A far point in the camera's own sector, and one next door.
    TrafficWorld w({.sidewalks = {{{19, 0, 19}, {1}}, {{19, 0, -10}, {0}}}});
    int calls = 0;
    // Both points are far enough away, about 24 m and 20.8 m. Ten are asked for, so the amount
    // does not hide a repeat: walking the viewer's sector a second time would give 3.
    EXPECT_EQ(w.traffic->ToiletSpawn([&](const engine::Vector3&) { ++calls; }, 10), 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(w.traffic->GetGeneratePositions(10).size(), 2u);
}

TEST(TrafficSpawn, PoliceByWantedStars) {
    // The first star comes at -2, not at -1.9, and -7 gives three. The maximum is stars times cars
    // per star. In the last row the stars still count as 3, but three transformer slots in use
    // keep the police away altogether.
    const struct Case {
        const char* name;
        float value;
        int copsPerStar;
        int transformerSlots;
        bool passes;
        int stars;
        int police;
    } cases[] = {
        {"not wanted yet", -1.9f, 1, 0, false, 0, 0},
        {"one star", -2, 1, 0, true, 1, 1},
        {"one star, two cars a star", -2, 2, 0, true, 1, 2},
        {"three stars", -7, 1, 0, true, 3, 3},
        {"three transformer slots in use", -7, 1, 3, false, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The vehicle limit is still 0 here, so the cooldown can run out without any civilian car
        // taking a slot.
        TrafficWorld w({.copsPerStar = c.copsPerStar});
        TrafficManager& t = *w.traffic;
        w.Wanted(c.value);
        // Takes the slots without spawning any cars, so the counter says 3 while no transformer
        // car stands on the street.
        for (int i = 0; i < c.transformerSlots; ++i) t.TakeTransformerVehicleSlot();
        // Past the cooldown the police wait from the start of the game.
        w.Ticks(3);
        EXPECT_EQ(t.CheckCopsSpawn(), c.passes);
        EXPECT_EQ(t.currStarsCount, c.stars);
        EXPECT_EQ(t.maxCopsVehicle, c.stars * c.copsPerStar);
        // Opened only now: eight updates fill eight slots, the police come up to their maximum and
        // civilian cars make up the rest.
        t.MaxCountVehicles = 8;
        w.Ticks(8);
        ASSERT_EQ(w.Cars().size(), 8u);
        EXPECT_EQ(w.CarsOf(TrafficWorld::Kind::Police), c.police);
        EXPECT_EQ(t.currentCopsVehicleCount, c.police);
        for (DrivableVehicle* car : w.Cars()) {
            const bool police = TrafficWorld::KindOf(*car) == TrafficWorld::Kind::Police;
            EXPECT_EQ(w.pools.PrefabOf(&car->GetGameObject()).name, police ? "PoliceCar" : "Car");
        }
    }
}

// BuildCar sets no faction and both car templates are built alike, so the difference checked at
// the end has to come from the driver seated at spawn time.
TEST(TrafficSpawn, EveryCarTakesTheSideOfItsSeatedDriver) {
    TrafficWorld w({.vehicles = 6});
    w.Wanted(-7);
    // Two cars, then three police cars, then a car.
    w.Ticks(6);
    ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Police), 3);
    for (DrivableVehicle* car : w.Cars()) {
        const bool police = TrafficWorld::KindOf(*car) == TrafficWorld::Kind::Police;
        auto* dummy = car->GetGameObject().GetComponentInChildren<vehicles::DummyDriver>(true);
        ASSERT_NE(dummy, nullptr);
        EXPECT_EQ(w.pools.PrefabOf(&dummy->GetGameObject()).name, police ? "CopDummy" : "Dummy");
        EXPECT_EQ(car->GetVehicleStatus()->Faction, police ? Faction::Police : Faction::Civilian);
    }
}

TEST(TrafficSpawn, AfterThePoliceMaximumTheNextPoliceCarWaitsTheCooldown) {
    // Ten slots leave room for the second police car. Four civilian cars and the first police car
    // are out at 2 s; three more civilians come during the next wait, so the second police car is
    // only the eighth car at once.
    TrafficWorld w({.vehicles = 10, .copsCooldown = 2});
    w.Wanted(-2);
    auto nextPoliceCar = [&] {
        // Stops at the update that brings a police car. The bound of 20 updates, 10 s of game
        // time, turns a car that never comes into a failed assertion and not an endless loop.
        for (int i = 0; i < 20 && w.CarsOf(TrafficWorld::Kind::Police) == 0; ++i) w.Tick();
        return TrafficWorld::Now();
    };
    const float first = nextPoliceCar();
    ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Police), 1);
    // The cooldown counts from the start of the game as well.
    EXPECT_GE(first, 2.0f);
    EXPECT_LT(first, 2.5f);
    for (DrivableVehicle* car : w.Cars())
        if (TrafficWorld::KindOf(*car) == TrafficWorld::Kind::Police) w.pools.ReturnToPool(&car->GetGameObject());
    EXPECT_EQ(w.traffic->currentCopsVehicleCount, 0);
    const float second = nextPoliceCar();
    ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Police), 1);
    EXPECT_GE(second - first, 2.0f - 1e-3f);
    // Updates are half a second apart, so a car due after 2 s must appear less than 2.5 s after
    // the first. The lower bound above gives way by a millisecond for float rounding.
    EXPECT_LT(second - first, 2.5f);
}

TEST(TrafficSpawn, TransformerCarsComeInBurstsOfThreeAndOnlyInAFastSpawnAreaUnderASecondsCooldown) {
    const struct {
        const char* name;
        float cooldown;
        bool playerInArea;
        int transformers;
    } cases[] = {
        {"cooldown under a second", 0.5f, false, 0},
        {"cooldown under a second, in a fast spawn area", 0.5f, true, 3},
        {"cooldown of 2 s", 2, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrafficWorld w({.vehicles = 8, .transformerCooldown = c.cooldown});
        for (int i = 0; i < 8; ++i) {
            // Stands in for the player being inside the area. The time is set again before each
            // update, as a single early stamp would grow old over the eight updates.
            if (c.playerInArea) FastSpawnArea::lastTimeTriggerStay() = TrafficWorld::Now();
            w.Tick();
        }
        ASSERT_EQ(w.Cars().size(), 8u);
        // With the 2 s cooldown the fifth to the eighth update all fall at 2 s or later, yet only
        // three of these four may bring a transformer car.
        EXPECT_EQ(w.CarsOf(TrafficWorld::Kind::Transformer), c.transformers);
        EXPECT_EQ(w.traffic->currentTransformersCount, c.transformers);
        for (DrivableVehicle* car : w.Cars()) {
            if (TrafficWorld::KindOf(*car) == TrafficWorld::Kind::Transformer) {
                EXPECT_EQ(car->GetVehicleStatus()->Faction, Faction::Transformer);
            }
        }
    }
}

// A car, its driver and its seated driver are separate pooled objects. Each order returns a
// different one first, and the slots must come free just once whichever it is.
TEST(TrafficSpawn, EveryCounterIsZeroOnceEverythingIsBackInAnyOrder) {
    enum class Order { CarFirst, DriverFirst, DummyFirst };
    const struct {
        const char* name;
        Order order;
        bool peopleFirst;
    } cases[] = {
        {"cars first", Order::CarFirst, false},
        {"drivers first", Order::DriverFirst, true},
        {"seated drivers first", Order::DummyFirst, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrafficWorld w({.vehicles = 7, .pedestrians = 3, .transformerCooldown = 2});
        TrafficManager& t = *w.traffic;
        w.Wanted(-2);
        // Two cars, the police car at 1 s, a car, then the transformer cars from 2 s.
        w.Ticks(7);
        ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Civilian), 3);
        ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Police), 1);
        ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Transformer), 3);
        EXPECT_EQ(t.currentVehicleCount, 7);
        EXPECT_EQ(t.currentCopsVehicleCount, 1);
        EXPECT_EQ(t.currentTransformersCount, 3);
        EXPECT_EQ(t.currentPedestrianCount, 3);

        std::vector<engine::GameObject*> out;
        auto returnPeople = [&] {
            for (BaseNPC* npc : w.People()) w.pools.ReturnToPool(&npc->GetGameObject());
        };
        if (c.peopleFirst) returnPeople();
        for (DrivableVehicle* car : w.Cars()) {
            engine::GameObject& g = car->GetGameObject();
            engine::GameObject* driver = nullptr;
            // Finds the pilots of police and transformer cars alike; only a civilian car gets as
            // far as the TrafficDriver branch.
            if (auto* pilot = g.GetComponentInChildren<vehicles::Autopilot>(true))
                driver = &pilot->GetGameObject();
            else if (auto* civilian = g.GetComponentInChildren<TrafficDriver>(true))
                driver = &civilian->GetGameObject();
            auto* dummy = g.GetComponentInChildren<vehicles::DummyDriver>(true);
            ASSERT_NE(driver, nullptr);
            EXPECT_EQ(dummy == nullptr, TrafficWorld::KindOf(*car) == TrafficWorld::Kind::Transformer);
            // Collected before anything goes back, since a returned driver may no longer be found
            // under its car. The list also takes in objects the test never returns itself, so the
            // last check shows that they went back along with the car.
            out.push_back(driver);
            if (dummy != nullptr) out.push_back(&dummy->GetGameObject());
            // Once the pilot is gone the car no longer holds what KindOf goes by, and its police
            // or transformer slot must be freed all the same.
            if (c.order == Order::DriverFirst) w.pools.ReturnToPool(driver);
            if (c.order == Order::DummyFirst && dummy != nullptr) w.pools.ReturnToPool(dummy);
            w.pools.ReturnToPool(&g);
            out.push_back(&g);
        }
        if (!c.peopleFirst) returnPeople();
        ExpectCountersZero(t, c.name);
        for (engine::GameObject* g : out) EXPECT_FALSE(w.pools.IsTaken(g)) << g->Name();
    }
}

TEST(TrafficSpawn, LimitsAreClampedToThirty) {
    // At one spawn an update, 34 updates are four more than the limit needs, so a count that went
    // past it would show. A negative limit must act as 0.
    const struct { int limit, updates, expected; } cases[] = {{1000, 34, TrafficManager::MaxTrafficLimit}, {-5, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        TrafficWorld w({.vehicles = c.limit, .pedestrians = c.limit});
        w.Ticks(c.updates);
        EXPECT_EQ(w.traffic->currentVehicleCount, c.expected);
        EXPECT_EQ(static_cast<int>(w.Cars().size()), c.expected);
        EXPECT_EQ(w.traffic->currentPedestrianCount, c.expected);
        EXPECT_EQ(static_cast<int>(w.People().size()), c.expected);
    }
}

TEST(TrafficSpawn, ADestroyedCarOrPedestrianFreesItsSlotAtTheNextUpdate) {
    TrafficWorld w({.vehicles = 1, .pedestrians = 1});
    w.Tick();
    ASSERT_EQ(w.Cars().size(), 1u);
    ASSERT_EQ(w.People().size(), 1u);
    // These references turn false once their object is destroyed, which lets the test see that the
    // old car and walker are really gone.
    const engine::Ref<engine::GameObject> car(&w.Cars().front()->GetGameObject());
    const engine::Ref<engine::GameObject> walker(&w.People().front()->GetGameObject());
    engine::Destroy(car.Get());
    engine::Destroy(walker.Get());
    w.world.Step(3);
    ASSERT_FALSE(car);
    ASSERT_FALSE(walker);
    // Still held until the update, which forgets them and fills the slots again.
    EXPECT_EQ(w.traffic->currentVehicleCount, 1);
    EXPECT_EQ(w.traffic->currentPedestrianCount, 1);
    // The fourth step is the director's update, which drops the dead entries and spawns in the
    // same pass. The counts read 1 before and after, so it is the live references at the end that
    // prove a replacement.
    w.world.Step(1);
    EXPECT_EQ(w.traffic->currentVehicleCount, 1);
    EXPECT_EQ(w.traffic->currentPedestrianCount, 1);
    ASSERT_EQ(w.traffic->spawnedVehicle.size(), 1u);
    ASSERT_EQ(w.traffic->spawnedNpcs.size(), 1u);
    EXPECT_TRUE(w.traffic->spawnedVehicle.front());
    EXPECT_TRUE(w.traffic->spawnedNpcs.front());
}

TEST(TrafficSpawn, ADestroyedPoliceOrTransformerCarFreesItsSlot) {
    TrafficWorld w({.vehicles = 5, .transformerCooldown = 2});
    w.Wanted(-2);
    // Two cars, the police car at 1 s, a car, a transformer car at 2 s.
    w.Ticks(5);
    ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Police), 1);
    ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Transformer), 1);
    for (DrivableVehicle* car : w.Cars())
        if (TrafficWorld::KindOf(*car) != TrafficWorld::Kind::Civilian) engine::Destroy(&car->GetGameObject());
    w.world.Step(4);
    // The update may already have filled the freed slots with cars of any kind, so no fixed number
    // is expected. A slot that was not given back would leave the counter one above the live cars.
    EXPECT_EQ(w.traffic->currentCopsVehicleCount, w.CarsOf(TrafficWorld::Kind::Police));
    EXPECT_EQ(w.traffic->currentTransformersCount, w.CarsOf(TrafficWorld::Kind::Transformer));
}

// Spawns a car at the end of the far street with a box (0.25 m to its faces) straight behind its
// start; true when it was spawned. With poolEmpty every vacant car is taken first.
bool SpawnsWithABoxBehind(TrafficWorld& w, float boxAt, bool poolEmpty = false) {
    // The street runs along +x from point 0, so taking boxAt off the start's x puts the box
    // straight behind the car, at the height of the lane.
    const RoadMap& lanes = *w.traffic->m_RoadMapCars;
    engine::Vector3 start, end;
    w.traffic->CalcTargetPoint(lanes, lanes.Item(0), lanes.Item(1), 1, start, end);
    TrafficWorld::Block(start + engine::Vector3{-boxAt, 0, 0});
    w.world.Step();
    if (poolEmpty) {
        // Makes sure the pool exists, then takes its vacant cars until none is left. No step runs
        // between here and the spawn, so the cars stay out although they are placed outside the
        // live sectors.
        w.pools.InitPoolingPrefab(engine::Prefab{"Car"}, 1);
        while (w.pools.VacantCount("Car") > 0)
            w.pools.GetFromPool(engine::Prefab{"Car"}, {0, 0, -50}, engine::Quaternion(1, 0, 0, 0));
    }
    return w.traffic->SpawnVehicleAtPoint(lanes.Item(0));
}

TEST(TrafficSpawn, ACarNeedsItsLengthFreeAroundItsStart) {
    // The car's record gives a length of 4 m.
    const struct {
        // Measured to the box's centre; its near face is 0.25 m closer. At 4.5 the face is 4.25 m
        // away and clears the 4 m length, at 3.5 it is 3.25 m away and does not.
        float boxAt;
        bool spawns;
    } cases[] = {{4.5f, true}, {3.5f, false}, {1, false}};
    for (const auto& c : cases) {
        // A fresh world for each row, so that the box of one row cannot block the next.
        TrafficWorld w;
        EXPECT_EQ(SpawnsWithABoxBehind(w, c.boxAt), c.spawns) << "box at " << c.boxAt;
    }
}

TEST(TrafficSpawn, ACarsLengthIsReadEvenWhenItsPoolIsEmptyAtTheFirstSpawn) {
    TrafficWorld w;
    // 3.5 is the telling distance: the spawn is refused only if the length of 4 m is known. Any
    // length under 3.25 m would let the car through.
    EXPECT_FALSE(SpawnsWithABoxBehind(w, 3.5f, true));
}

TEST(TrafficSpawn, CalmingThePoliceSendsPoliceAndTransformerCarsBackAndCopsToTheirQuietControllers) {
    TrafficWorld w(
        {.vehicles = 8, .pedestrians = 8, .transformerCooldown = 2, .mix = {{"Walker", 50}, {"CopWalker", 50}}});
    TrafficManager& t = *w.traffic;
    w.Wanted(-10);
    // Two cars, police cars at 1 and 1.5 s, transformer cars from 2 s, then a car again.
    w.Ticks(8);
    ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Police), 2);
    ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Transformer), 3);
    ASSERT_EQ(w.CarsOf(TrafficWorld::Kind::Civilian), 3);
    // Noted before the calming, because afterwards these cars are no longer in the director's
    // list. The pool keeps returned objects, so the pointers can still be asked about.
    std::vector<engine::GameObject*> chasers;
    for (DrivableVehicle* car : w.Cars())
        if (TrafficWorld::KindOf(*car) != TrafficWorld::Kind::Civilian) chasers.push_back(&car->GetGameObject());
    auto isCop = [](BaseNPC* npc) { return testing::Street::StatusOf(*npc).Faction == Faction::Police; };
    int cops = 0;
    const std::vector<BaseNPC*> people = w.People();
    ASSERT_EQ(people.size(), 8u);
    for (BaseNPC* npc : people) {
        cops += isCop(npc) ? 1 : 0;
        // Hostile cops hunt, the rest walk.
        EXPECT_EQ(npc->CurrentControllerType(), isCop(npc) ? NPCControllerType::Smart : NPCControllerType::Pedestrian);
    }
    // The mix is drawn, not fixed. Both kinds have to be present, or the controller checks would
    // pass without having tested one of them.
    ASSERT_GT(cops, 0);
    ASSERT_LT(cops, 8);

    t.CalmDownCops();
    for (engine::GameObject* g : chasers) EXPECT_FALSE(w.pools.IsTaken(g));
    EXPECT_EQ(w.CarsOf(TrafficWorld::Kind::Civilian), 3);
    EXPECT_EQ(w.Cars().size(), 3u);
    EXPECT_EQ(t.currentVehicleCount, 3);
    EXPECT_EQ(t.currentCopsVehicleCount, 0);
    EXPECT_EQ(t.currentTransformersCount, 0);
    // Cops back on their own quiet controller; the passers-by walk on; nobody is sent away.
    for (BaseNPC* npc : people) {
        EXPECT_TRUE(w.pools.IsTaken(&npc->GetGameObject()));
        EXPECT_EQ(npc->CurrentControllerType(), isCop(npc) ? NPCControllerType::Simple : NPCControllerType::Pedestrian);
    }
    // Relations stay as they were.
    EXPECT_EQ(w.factions.GetPlayerRelationsValue(Faction::Police), -10);
}

// For the traffic a pool with every copy out is a normal case: the spawn that needs it is skipped
// with the pool's own warning (once an update: the sweep ends there), the rest of the update runs,
// and a copy back in the pool is taken at the next update.
TEST(TrafficSpawn, AFullPoolSkipsItsSpawnAndTheRestOfTheUpdateRuns) {
    // The limits are 3 and 3, so a kind whose pools have copies left is complete by the third
    // update, while a kind whose pool is used up stays at 0.
    const struct Case {
        const char* name;
        const char* full;  // the template whose 30 copies are all out
        int cars;          // after four updates
        int people;
        int carsOut;  // copies of "Car" taken then: a car given up for want of a driver went back
    } cases[] = {
        {"the cars' pool", "Car", 0, 3, 30},
        {"the traffic drivers' pool", "TrafficDriver", 0, 3, 0},
        {"the walkers' pool", "Walker", 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrafficWorld w({.vehicles = 3, .pedestrians = 3});
        const TrafficManager& t = *w.traffic;
        std::vector<engine::GameObject*> out;
        // Out in a grid inside the live sectors (a car outside them goes back by itself), clear
        // of the lanes and sidewalks.
        for (int i = 0; i < 30; ++i) {
            // Ten columns from x = -14 to 22 and three rows at z = -12, -6 and 0; for example i =
            // 29 stands at (22, 0, 0).
            const engine::Vector3 at{-14.0f + 4.0f * static_cast<float>(i % 10), 0,
                                     -12.0f + 6.0f * static_cast<float>(i / 10)};
            out.push_back(&w.pools.GetFromPool(engine::Prefab{c.full}, at, engine::Quaternion(1, 0, 0, 0)));
        }
        const std::string warning =
            std::string("PoolManager: pool, named ") + c.full + " exceed maximum object count 30";
        // Counts exact matches of level and text, so a warning from another pool is not mistaken
        // for this one.
        auto warnings = [&] {
            int n = 0;
            for (const engine::LogEntry& e : w.street.log.Entries())
                n += e.level == engine::LogLevel::Warning && e.message == warning ? 1 : 0;
            return n;
        };

        w.Ticks(4);
        EXPECT_EQ(static_cast<int>(w.Cars().size()), c.cars);
        EXPECT_EQ(t.currentVehicleCount, c.cars);
        EXPECT_EQ(static_cast<int>(w.People().size()), c.people);
        EXPECT_EQ(t.currentPedestrianCount, c.people);
        // The background refill the last take queued gives up with one; then one an update.
        EXPECT_EQ(warnings(), 1 + 4);
        EXPECT_EQ(w.street.log.Count(engine::LogLevel::Error), 0);
        ASSERT_NE(w.pools.GetConfig("Car"), nullptr);
        // With the drivers' pool used up, each update takes a car, finds no driver and must give
        // the car back. Anything above 0 here would be cars lost that way.
        EXPECT_EQ(w.pools.GetConfig("Car")->ItemsInUse(), c.carsOut);

        // Only one copy goes back, so the kind that was missing gains exactly one and the other,
        // already at its limit, stays at 3.
        ASSERT_TRUE(w.pools.ReturnToPool(out.back()));
        w.Tick();
        EXPECT_EQ(static_cast<int>(w.Cars().size()), c.cars == 0 ? 1 : c.cars);
        EXPECT_EQ(static_cast<int>(w.People().size()), c.people == 0 ? 1 : c.people);
        EXPECT_EQ(w.street.log.Count(engine::LogLevel::Error), 0);
    }
}

}  // namespace
}  // namespace game::city
