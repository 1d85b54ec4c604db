// What the per-frame hash of a run (brannic --frame-hashes) costs beside the frame it hashes:
// the assembled city run past its start-up, stepped, and hashed after each step.
#include <benchmark/benchmark.h>

#include "app/frame_hash.h"
#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"

namespace {

struct City {
    engine::World world;
    City() : world(Options()) {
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

void BM_CityFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    City city;
    for (auto _ : state) city.world.Step();
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The hash alone, folded after each frame as the session folds it (the frames stepped untimed).
void BM_FrameHashOfTheCity(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    City city;
    app::FrameHash hash;
    for (auto _ : state) {
        state.PauseTiming();
        city.world.Step();
        state.ResumeTiming();
        benchmark::DoNotOptimize(hash.Fold(city.world));
    }
}
BENCHMARK(BM_FrameHashOfTheCity)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
