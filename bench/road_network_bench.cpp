// Cost of the road network's queries on the city's generated maps: the nearest sidewalk point of
// a sector, the nearest point of a whole map, lane and sidewalk segments, and a walker's step on
// to its next route; with the heap allocations each query makes (none are expected).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "bench/allocation_counter.h"
#include "city/traffic/traffic_manager.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/city_road_maps.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using game::city::RoadMap;
using game::city::RoadMapPoint;
using game::city::TrafficManager;

// The sector grid and the traffic director with the city's maps, and query positions spread
// over the city on a 7 m lattice.
struct Streets {
    // Members initialise in declaration order, so the world must stay above the maps that are
    // loaded from it; it is also destroyed after them.
    engine::World world;
    std::shared_ptr<const RoadMap> lanes = content::CityLaneMap(world);
    std::shared_ptr<const RoadMap> sidewalks = content::CitySidewalkMap(world);
    TrafficManager* traffic = nullptr;
    std::vector<engine::Vector3> positions;
    // Every link of a map as (from, to).
    std::vector<std::pair<const RoadMapPoint*, const RoadMapPoint*>> laneLinks, sidewalkLinks;

    Streets() {
        engine::GameObject::Create("Sectors").AddComponent<game::core::SectorManager>();
        traffic =
            &engine::GameObject::Create("TrafficManager").AddComponentWith<TrafficManager>([&](TrafficManager& m) {
                m.OffsetFromCrossRoadPoint = content::kCityOffsetFromCrossRoadPoint;
                m.m_RoadMapCars = lanes;
                m.m_RoadMapPedestrian = sidewalks;
            });
        // Both loops start at minus half the span. Neighbouring entries differ by 7 in z, and x
        // moves on only when a column of z is done, so a benchmark walking the list mostly asks
        // about places close to the last one.
        for (float x = -content::CitySpan / 2; x <= content::CitySpan / 2; x += 7)
            for (float z = -content::CitySpan / 2; z <= content::CitySpan / 2; z += 7) positions.push_back({x, 0, z});
        // The element type is deduced from the spelled-out first pair, and the second braced pair
        // converts to it. The stored links are raw pointers into the maps, which lanes and
        // sidewalks keep alive. A link goes in once for each point that lists it, so one listed at
        // both ends appears in both directions.
        for (const auto& [map, links] : {std::pair{lanes.get(), &laneLinks}, {sidewalks.get(), &sidewalkLinks}})
            for (int i = 0; i < map->Count(); ++i)
                for (int l = 0; l < map->Item(i).LinkCount(); ++l)
                    links->push_back({&map->Item(i), &map->Linked(map->Item(i), l)});
    }
};

// Takes the counter's value from just before the timed loop and must be called right after it. The
// difference is read before the counter entry is added, so reporting does not count itself: 3000
// allocations over 1000 iterations give 3.
void Report(benchmark::State& state, int64_t before) {
    const double made = static_cast<double>(bench::allocations.load() - before);
    state.counters["allocs_per_query"] = benchmark::Counter(made / static_cast<double>(state.iterations()));
}

// The library may call this several times to settle the iteration count, and the streets are
// rebuilt on each call, outside the timed loop.
void BM_NearestSidewalkPointOfASector(benchmark::State& state) {
    const bench::CountAllocations counting;
    Streets s;
    size_t i = 0;
    // Read after the setup, because counting is already alive while the streets allocate.
    const int64_t before = bench::allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.traffic->FindClosestPedestrianPoint(s.positions[i]));
        // Wraps round to the first position, so the list must not be empty.
        i = (i + 1) % s.positions.size();
    }
    Report(state, before);
}
BENCHMARK(BM_NearestSidewalkPointOfASector);

void BM_NearestPointOfAWholeMap(benchmark::State& state) {
    const bench::CountAllocations counting;
    Streets s;
    // Argument 0 queries the lanes, 1 the sidewalks.
    const bool sidewalk = state.range(0) != 0;
    size_t i = 0;
    const int64_t before = bench::allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(sidewalk ? s.traffic->FindClosestPedestrianPointFullSearch(s.positions[i])
                                          : s.traffic->FindClosestRoadPointFullSearch(s.positions[i]));
        i = (i + 1) % s.positions.size();
    }
    Report(state, before);
    // Set after Report, so the strings built here stay out of the count.
    state.SetLabel(sidewalk ? "sidewalks, " + std::to_string(s.sidewalks->Count()) + " points"
                            : "lanes, " + std::to_string(s.lanes->Count()) + " points");
}
BENCHMARK(BM_NearestPointOfAWholeMap)->Arg(0)->Arg(1);

void BM_Segment(benchmark::State& state) {
    const bench::CountAllocations counting;
    Streets s;
    const bool sidewalk = state.range(0) != 0;
    const RoadMap& map = sidewalk ? *s.sidewalks : *s.lanes;
    const auto& links = sidewalk ? s.sidewalkLinks : s.laneLinks;
    size_t i = 0;
    engine::Vector3 start, end;
    const int64_t before = bench::allocations.load();
    for (auto _ : state) {
        // The first link is read before the wrap below, so the chosen map needs at least one link.
        const auto& [from, to] = links[i];
        if (sidewalk)
            s.traffic->CalcTargetSidewalkPoint(map, *from, *to, 1, start, end);
        else
            s.traffic->CalcTargetPoint(map, *from, *to, 1, start, end);
        benchmark::DoNotOptimize(start);
        benchmark::DoNotOptimize(end);
        i = (i + 1) % links.size();
    }
    Report(state, before);
    state.SetLabel(sidewalk ? "sidewalk" : "lane");
}
BENCHMARK(BM_Segment)->Arg(0)->Arg(1);

// A walker done with its segment: the next route and its sidewalk segment.
void BM_WalkerNextRouteAndSegment(benchmark::State& state) {
    const bench::CountAllocations counting;
    Streets s;
    // Dereferenced on the next line, so a sidewalk point must be found for the hero's start.
    const RoadMapPoint* from = s.traffic->FindClosestPedestrianPoint(content::kHeroStart);
    const RoadMapPoint* to = &TrafficManager::BestDestinationPoint(*s.sidewalks, *from);
    int line = 1;
    engine::Vector3 start, end;
    const int64_t before = bench::allocations.load();
    for (auto _ : state) {
        // The route variables live outside the loop, so whatever this call leaves in them is the
        // input of the next iteration.
        TrafficManager::GetNextRoute(*s.sidewalks, from, to, line);
        s.traffic->CalcTargetSidewalkPoint(*s.sidewalks, *from, *to, line, start, end);
        benchmark::DoNotOptimize(end);
    }
    Report(state, before);
}
BENCHMARK(BM_WalkerNextRouteAndSegment);

}  // namespace

// Supplies main, so it stands outside the unnamed namespace; the benchmarks above have registered
// themselves during static initialisation.
BENCHMARK_MAIN();
