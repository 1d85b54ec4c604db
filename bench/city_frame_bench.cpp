// A steady frame of the assembled city (the "Game" scene as the program builds it, the hero
// standing at its start point), and the heap allocations such a frame makes: the target is none.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/allocation_counter.h"
#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"

namespace {

// The city as the program enters it, run past its start-up (the quality wait, the ambient
// zones' set-up, the first sector updates and pool refills).
struct City {
    engine::World world;
    explicit City() : world(Options()) {
        content::Register(world);
        engine::SceneManager::LoadScene("Game");
        world.Step(60 * 8);
    }
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        return options;
    }
};

void BM_SteadyCityFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    std::optional<City> city;
    {
        const bench::CountAllocations building;
        city.emplace();
        state.counters["allocs_to_build"] = static_cast<double>(building.Count());
    }
    state.counters["objects"] = static_cast<double>(city->world.ObjectCount());
    int64_t frames = 0;
    const bench::CountAllocations steady;
    for (auto _ : state) {
        city->world.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(steady.Count()) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyCityFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
