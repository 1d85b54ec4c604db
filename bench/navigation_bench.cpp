// Costs of navigation on a generated 1 km x 1 km grid city: the bake, a path across the city
// and a frame of 100 walking agents.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_build.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_system.h"

namespace {

using engine::NavMeshBuildSource;
using engine::Quaternion;
using engine::Vector3;

// Blocks are centred on odd multiples of 50 m, so street centre lines fall on multiples of 100 m.
// Start, goal and crossing coordinates further down rely on this and must move with the pitch.
constexpr float kPitch = 100.0f;  // street to street
constexpr float kStreet = 12.0f;  // street width
constexpr int kBlocks = 10;       // per side: 1 km

// Ground, a 20 cm kerbed pavement per block and four buildings of mixed heights on each, and
// a canal of water along one avenue.
std::vector<NavMeshBuildSource> GridCity() {
    std::vector<NavMeshBuildSource> s;
    s.push_back(NavMeshBuildSource::Box({0, -0.5f, 0}, {kPitch * kBlocks, 1, kPitch * kBlocks}));
    const float block = kPitch - kStreet;
    // An 88 m block gives 40 m houses. Centred 22 m from the block's middle, they leave a 4 m
    // alley between them and 2 m of open pavement along the kerb.
    const float house = (block - 8.0f) / 2.0f;
    for (int bz = 0; bz < kBlocks; ++bz) {
        for (int bx = 0; bx < kBlocks; ++bx) {
            Vector3 c{-500.0f + kPitch * (static_cast<float>(bx) + 0.5f), 0,
                      -500.0f + kPitch * (static_cast<float>(bz) + 0.5f)};
            s.push_back(NavMeshBuildSource::Box(c + Vector3(0, 0.1f, 0), {block, 0.2f, block}));
            for (int k = 0; k < 4; ++k) {
                // Heights repeat from run to run and range from 6 to 38 m. For bx 1, bz 2, k 3 the
                // sum is 28, 28 % 9 is 1, and the house is 10 m high.
                float h = 6.0f + static_cast<float>((bx * 7 + bz * 3 + k * 5) % 9) * 4.0f;
                // Bit 0 of k picks the side in x and bit 1 the side in z. Half the height on top
                // of 0.2 stands the house on the pavement's surface.
                Vector3 o{(k & 1) ? house / 2 + 2 : -house / 2 - 2, 0.2f + h / 2,
                          (k & 2) ? house / 2 + 2 : -house / 2 - 2};
                s.push_back(NavMeshBuildSource::Box(c + o, {house, h, house}));
            }
        }
    }
    // The strip's top is flush with the ground at y 0. At 6 m wide in a 12 m street, it leaves 3 m
    // dry on either side, and it runs the whole length of the city.
    s.push_back(NavMeshBuildSource::Box({0, -0.05f, 0}, {6, 0.1f, kPitch * kBlocks}, Quaternion{1, 0, 0, 0}, 3));
    return s;
}

void BM_BakeGridCity(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const std::vector<NavMeshBuildSource> city = GridCity();
    engine::NavMeshBuildSettings settings;
    settings.threads = static_cast<int>(state.range(0));
    size_t layers = 0, bytes = 0;
    double bakeSeconds = 0, loadSeconds = 0;
    for (auto _ : state) {
        // A fresh world for each pass, so a load never meets the mesh of the previous one.
        engine::World world;
        auto t0 = std::chrono::steady_clock::now();
        engine::NavMeshData data = engine::BakeNavMesh(city, settings);
        auto t1 = std::chrono::steady_clock::now();
        world.Module<engine::NavigationSystem>().Load(data);
        auto t2 = std::chrono::steady_clock::now();
        bakeSeconds += std::chrono::duration<double>(t1 - t0).count();
        loadSeconds += std::chrono::duration<double>(t2 - t1).count();
        layers = data.layers.size();
        bytes = 0;
        for (const auto& l : data.layers) bytes += l.data.size();
    }
    // Voxelising (threaded) and building the polygon tiles (on the calling thread), apart.
    state.counters["voxel_s"] = bakeSeconds / static_cast<double>(state.iterations());
    state.counters["tiles_s"] = loadSeconds / static_cast<double>(state.iterations());
    state.counters["tile_layers"] = static_cast<double>(layers);
    state.counters["layer_MB"] = static_cast<double>(bytes) / 1e6;
}
// The argument is the bake's thread count. Wall time is reported because the main thread's CPU
// time would miss the work of the others.
BENCHMARK(BM_BakeGridCity)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The city baked with default settings and loaded into its own world. The world is made in the
// body, after the log level is set.
struct LoadedCity {
    LoadedCity() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        world = std::make_unique<engine::World>();
        world->Module<engine::NavigationSystem>().Load(engine::BakeNavMesh(GridCity()));
    }
    std::unique_ptr<engine::World> world;
};

// A path reused from query to query, as an agent's is: the query itself should allocate nothing.
void BM_CrossCityPath(benchmark::State& state) {
    LoadedCity city;
    engine::NavMeshPath path;
    // An untimed first query lets the path's storage grow before allocations are counted.
    engine::NavMesh::CalculatePath({-400, 0, -400}, {400, 0, 400}, engine::NavMesh::AllAreas, path);
    const bench::CountAllocations counted;
    for (auto _ : state) {
        engine::NavMesh::CalculatePath({-400, 0, -400}, {400, 0, 400}, engine::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["allocs_per_query"] = static_cast<double>(counted.Count()) / static_cast<double>(state.iterations());
    state.counters["corners"] = static_cast<double>(path.corners.size());
    // Start and goal lie on opposite sides of the canal, so the route has to cross it. A 0 here
    // means the timing belongs to a path that fell short of the goal.
    state.counters["complete"] = path.status == engine::NavMeshPathStatus::PathComplete ? 1 : 0;
}
BENCHMARK(BM_CrossCityPath)->Unit(benchmark::kMicrosecond);

// 100 agents on the streets, each sent to a random crossing and sent on when it gets there.
void BM_HundredAgentsStep(benchmark::State& state) {
    LoadedCity city;
    // The fixed seed repeats the same starts and destinations in every run.
    engine::Random random(7);
    auto crossing = [&] {
        return Vector3(-400.0f + kPitch * static_cast<float>(random.Range(0, 9)), 0,
                       -400.0f + kPitch * static_cast<float>(random.Range(0, 9)));
    };
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& g = engine::GameObject::Create("walker");
        // Offsets of 0 to 4 m on each axis spread out agents that draw the same crossing, and stay
        // within the street's 6 m half width. Agent 37 gets (2, 2).
        g.GetTransform().SetPosition(crossing() + Vector3(static_cast<float>(i % 5), 0, static_cast<float>(i / 5 % 5)));
        auto& a = g.AddComponent<engine::NavMeshAgent>();
        agents.push_back(&a);
    }
    city.world->Step();
    for (auto* a : agents) a->SetDestination(crossing());
    // Setting off is left out of the timing.
    city.world->Step(30);
    for (auto _ : state) {
        city.world->Step();
        state.PauseTiming();
        for (auto* a : agents) {
            // The distance is read only once the path is ready, so an agent still waiting for its
            // route is not sent elsewhere.
            if (!a->PathPending() && a->RemainingDistance() < 1.0f) a->SetDestination(crossing());
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HundredAgentsStep)->Unit(benchmark::kMicrosecond);

// A parked car carving a hole in a street, then leaving: both tile rebuilds.
void BM_CarveAndClearObstacle(benchmark::State& state) {
    LoadedCity city;
    engine::GameObject& g = engine::GameObject::Create("car");
    g.GetTransform().SetPosition({-350, 0, -400});
    auto& obstacle = g.AddComponent<engine::NavMeshObstacle>();
    obstacle.size = {2, 1.6f, 4.5f};
    // Lets the hole be cut at once, without first waiting for the obstacle to count as still.
    obstacle.carveOnlyStationary = false;
    auto& nav = city.world->Module<engine::NavigationSystem>();
    // Each pass ends with carving off, so the next starts from the same uncut street. Stepping
    // navigation directly keeps the rest of the world's frame out of the figure.
    for (auto _ : state) {
        obstacle.carving = true;
        nav.Step(0);
        obstacle.carving = false;
        nav.Step(0);
    }
}
BENCHMARK(BM_CarveAndClearObstacle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
