// Cost of the traffic director: a frame of the generated streets with the director at its limits
// (10 city cars driving their lanes with their seated drivers and 8 walking pedestrians) beside the empty
// streets, one car and one pedestrian spawned at once (the work of an update that finds free
// slots), and building the sector pedestrian table over the city's maps. Each case reports the
// heap allocations it makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/traffic/car_list.h"
#include "city/traffic/civilian_weight_object.h"
#include "city/traffic/traffic_driver.h"
#include "city/traffic/traffic_manager.h"
#include "city/traffic/vehicle_drivers_weight.h"
#include "content/content.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/dummy_driver_prefabs.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/city_road_maps.h"
#include "content/scenes/core_scenes.h"
#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "core/world/sector_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "vehicles/body/drivable_vehicle.h"

namespace {

using namespace game;
using content::StreetCentre;

// The pedestrian mixes of the city: passers-by in the centre and the north with a few cops, a
// gang's corner in the south-west.
void WeightPoints(engine::GameObject& parent) {
    struct Point {
        engine::Vector3 at;
        std::vector<std::pair<const char*, float>> mix;
    };
    const Point points[] = {
        {{StreetCentre(3), 0, StreetCentre(3)}, {{content::kPedestrianTemplate, 100}}},
        {{StreetCentre(3), 0, StreetCentre(5)}, {{content::kPedestrianTemplate, 85}, {content::kCopTemplate, 15}}},
        {{StreetCentre(5), 0, StreetCentre(2)}, {{content::kPedestrianTemplate, 100}}},
        {{StreetCentre(1), 0, StreetCentre(1)}, {{content::kPedestrianTemplate, 60}, {content::kGangTemplate, 40}}},
    };
    for (const Point& p : points) {
        engine::GameObject& g = engine::GameObject::Create("WeightPoint");
        g.GetTransform().SetParent(&parent.GetTransform(), false);
        g.GetTransform().SetLocalPosition(p.at);
        g.AddComponentWith<city::CivilianWeightObject>([&](city::CivilianWeightObject& w) {
            for (const auto& [name, weight] : p.mix) w.Distribution.Chances.push_back({{name}, weight});
        });
    }
}

// The generated streets with pools, factions, a viewer at the hero's start, the sector grid
// and the traffic director as the city sets it up (civilian city cars with a traffic driver and
// a seated driver, the city's pedestrian mixes) and the point sounds the horns use, run until it
// holds its limits.
struct Traffic {
    engine::World world;
    city::TrafficManager* traffic = nullptr;
    core::PoolManager* pools = nullptr;

    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        return options;
    }

    explicit Traffic(int vehicles = 10, int pedestrians = 8) : world(Options()) {
        content::Register(world);
        if (!world.prefabs.Has("TrafficDriver")) {
            world.prefabs.Register("TrafficDriver", []() -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create("TrafficDriver");
                g.AddComponent<city::TrafficDriver>();
                return g;
            });
        }
        content::BuildCityLayout();
        pools = &engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        engine::GameObject::Create("FactionsManager").AddComponent<city::FactionsManager>();
        // The horns of the traffic drivers, played from pooled sources as the game scene does.
        for (const char* name : {content::kPointSoundTemplate, content::kPointSound3DTemplate}) {
            if (world.prefabs.Has(name)) continue;
            world.prefabs.Register(name, [name]() -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create(name);
                g.AddComponent<engine::AudioSource>().playOnAwake = false;
                return g;
            });
        }
        if (auto sounds = world.resources.LoadJson("Audio/PointSounds")) {
            auto configs = core::PointSoundManager::ReadClipConfigs(*sounds);
            engine::GameObject::Create("PointSoundManager")
                .AddComponentWith<core::PointSoundManager>([&](core::PointSoundManager& p) {
                    p.AudioClips = std::move(configs);
                    p.pointSound = {content::kPointSoundTemplate};
                    p.SamplePointSound3D = {content::kPointSound3DTemplate};
                });
        }
        engine::GameObject& viewer = engine::GameObject::Create("Main Camera");
        viewer.SetTag("MainCamera");
        viewer.AddComponent<engine::Camera>();
        viewer.GetTransform().SetPosition(content::kHeroStart + engine::Vector3{0, 2, 0});
        engine::GameObject::Create("SectorManager").AddComponent<core::SectorManager>();
        engine::GameObject& weights = engine::GameObject::Create("CiviliansWeightPoints");
        WeightPoints(weights);
        auto& byCar = engine::GameObject::Create("VehicleDriversWeight")
                          .AddComponentWith<city::VehicleDriversWeight>(
                              [](city::VehicleDriversWeight& w) { w.DefaultDriver = {content::kDummyDriverTemplate}; });
        traffic = &engine::GameObject::Create("TrafficManager")
                       .AddComponentWith<city::TrafficManager>([&](city::TrafficManager& m) {
                           m.CollisionDetectionLayes = engine::LayerMask::GetMask({"Character", "BigDynamic"});
                           m.OffsetFromCrossRoadPoint = content::kCityOffsetFromCrossRoadPoint;
                           m.m_RoadMapCars = content::CityLaneMap(world);
                           m.m_RoadMapPedestrian = content::CitySidewalkMap(world);
                           m.m_CitizenSpawnVehicles.m_AutoPilotPrefab = {"TrafficDriver"};
                           m.m_CitizenSpawnVehicles.m_VehicleList = std::make_shared<city::CarList>(
                               std::vector<engine::Prefab>{{content::kCityCarTemplate}});
                           m.VehicleDriversWeight.Reset(&byCar);
                           m.CiviliansWeightPoints.Reset(&weights);
                           m.MaxCountVehicles = vehicles;
                           m.MaxCountPedestrians = pedestrians;
                       });
        // One update per half second: the limits are reached in ten seconds at the most; ten
        // more let the pools top up again after the takes.
        world.Step(60 * 20);
    }

    int Cars() const { return static_cast<int>(traffic->spawnedVehicle.size()); }
    int People() const { return static_cast<int>(traffic->spawnedNpcs.size()); }
};

void Frames(benchmark::State& state, Traffic& t) {
    int64_t frames = 0;
    int64_t made = 0;
    for (auto _ : state) {
        const int64_t before = bench::allocations.load(std::memory_order_relaxed);
        t.world.Step();
        made += bench::allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(frames);
    state.counters["cars"] = t.Cars();
    state.counters["pedestrians"] = t.People();
    // How often the director replaces what went back to the pools, over a minute after the timing.
    int cars = 0;
    int people = 0;
    std::vector<engine::Ref<vehicles::DrivableVehicle>> seenCars = t.traffic->spawnedVehicle;
    std::vector<engine::Ref<city::BaseNPC>> seenPeople = t.traffic->spawnedNpcs;
    for (int i = 0; i < 60 * 60; ++i) {
        t.world.Step();
        for (const auto& car : t.traffic->spawnedVehicle)
            if (std::find(seenCars.begin(), seenCars.end(), car) == seenCars.end()) ++cars;
        for (const auto& npc : t.traffic->spawnedNpcs)
            if (std::find(seenPeople.begin(), seenPeople.end(), npc) == seenPeople.end()) ++people;
        seenCars = t.traffic->spawnedVehicle;
        seenPeople = t.traffic->spawnedNpcs;
    }
    state.counters["car_spawns_per_min"] = cars;
    state.counters["pedestrian_spawns_per_min"] = people;
}

// Arguments: the director's limits of cars and pedestrians; with none, the empty streets the
// traffic's share is held against.
void BM_TrafficAtItsLimits(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const int cars = static_cast<int>(state.range(0));
    const int people = static_cast<int>(state.range(1));
    Traffic t(cars, people);
    // Cars leave as they get out of range and are replaced at the next half second, so a car or
    // two may be missing at any one frame.
    if (t.Cars() < cars - 2 || t.People() < people - 2) state.SkipWithError("the director did not reach its limits");
    const bench::CountAllocations counting;
    Frames(state, t);
}
BENCHMARK(BM_TrafficAtItsLimits)
    ->ArgNames({"cars", "pedestrians"})
    ->Args({10, 8})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// One car at a free lane point and one pedestrian at a free sidewalk point, as an update with
// free slots spawns them (both go back to their pools outside the timing).
void BM_SpawnACarAndAPedestrian(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    Traffic t(0, 0);
    // A lane point halfway along a street and a sidewalk point on a block's side, in live sectors
    // south of the viewer and farther from it than a sector.
    const city::RoadMapPoint& lane = *t.traffic->FindClosestRoadPointFullSearch({StreetCentre(3), 0, -84});
    const city::RoadMapPoint& sidewalk = *t.traffic->FindClosestPedestrianPointFullSearch({-28, 0, -61});
    int64_t made = 0;
    int64_t refused = 0;
    const bench::CountAllocations counting;
    for (auto _ : state) {
        const int64_t before = bench::allocations.load(std::memory_order_relaxed);
        refused += t.traffic->SpawnVehicleAtPoint(lane) ? 0 : 1;
        refused += t.traffic->SpawnPedestrtianAtPoint(sidewalk) ? 0 : 1;
        made += bench::allocations.load(std::memory_order_relaxed) - before;
        state.PauseTiming();
        for (auto& car : std::vector(t.traffic->spawnedVehicle)) t.pools->ReturnToPool(car.Get());
        for (auto& npc : std::vector(t.traffic->spawnedNpcs)) t.pools->ReturnToPool(npc.Get());
        state.ResumeTiming();
    }
    if (refused > 0) state.SkipWithError("a spawn was refused");
    state.counters["allocs_per_spawn"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpawnACarAndAPedestrian)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The sector pedestrian table over the city's sidewalk map and weight points, built again.
void BM_SectorPedestrianDistribution(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    Traffic t(0, 0);
    size_t sectors = 0;
    for (auto _ : state) {
        t.traffic->InitDistribution();
        sectors = t.traffic->sectorToPedestrianDestribution.size();
    }
    state.counters["sectors"] = static_cast<double>(sectors);
    state.counters["weight_points"] = static_cast<double>(t.traffic->civilianWeightObjects.size());
}
BENCHMARK(BM_SectorPedestrianDistribution)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
