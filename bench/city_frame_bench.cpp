// A steady frame of the assembled city (the "Game" scene as the program builds it, the hero
// standing at its start point, the traffic at the quality level's limits), the same with an
// invasion of 120 enemies fighting the hero, and the heap allocations such frames make: the
// target is none. Then the boot to the first city frame, with the navigation mesh baked and
// with it read from the data folder.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench/allocation_counter.h"
#include "city/traffic/traffic_manager.h"
#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr int SteadyFrames = 10000;
constexpr int InvasionEnemies = 120;

engine::WorldOptions Options(const std::string& dataDirectory = {}) {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    options.dataDirectory = dataDirectory;
    return options;
}

// A data folder of the benchmark's own, gone with it.
struct DataFolder {
    fs::path path;
    DataFolder() {
        std::string pattern = (fs::temp_directory_path() / "city-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The city as the program enters it, run past its start-up (the quality wait, the ambient
// zones' set-up, the first sector updates and pool refills) until its pools have grown to what
// the traffic keeps taking.
struct City {
    engine::World world;
    explicit City() : world(Options()) {
        content::Register(world);
        engine::SceneManager::LoadScene("Game");
        world.Step(60 * 30);
    }
};

void ReportSteady(benchmark::State& state, City& city, int64_t allocations) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["objects"] = static_cast<double>(city.world.ObjectCount());
    if (const auto* traffic = game::city::TrafficManager::Instance()) {
        state.counters["cars"] = traffic->currentVehicleCount;
        state.counters["walkers"] = traffic->currentPedestrianCount;
    }
}

void BM_SteadyCityFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    City city;
    const bench::CountAllocations steady;
    for (auto _ : state) city.world.Step();
    ReportSteady(state, city, steady.Count());
}
BENCHMARK(BM_SteadyCityFrame)->Unit(benchmark::kMicrosecond)->Iterations(SteadyFrames);

// The same city with the invasion begun and 120 of its enemies out, coming for the hero (kept
// alive, so that the fight goes on for the whole run).
void BM_SteadyCityFrameWithInvasion(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    City city;
    auto* players = game::player::PlayerManager::Instance();
    auto* director = game::missions::ToiletSpawnerManager::Instance();
    auto* registry = game::missions::AIController::Instance();
    if (players == nullptr || players->Player.Get() == nullptr || director == nullptr || registry == nullptr) {
        state.SkipWithError("the city has no hero or no invasion");
        return;
    }
    players->Player->Immortal = true;
    director->Begin();
    // Free sidewalk points out of the camera's sight come a few at a time: keep asking.
    for (int attempt = 0; attempt < 60 * 60 && registry->listEnemies.size() < InvasionEnemies; ++attempt) {
        director->SpawnEnemy(InvasionEnemies - static_cast<int>(registry->listEnemies.size()));
        city.world.Step();
    }
    state.counters["enemies_at_start"] = static_cast<double>(registry->listEnemies.size());
    city.world.Step(60 * 5);
    const bench::CountAllocations steady;
    for (auto _ : state) city.world.Step();
    ReportSteady(state, city, steady.Count());
    state.counters["enemies"] = static_cast<double>(registry->listEnemies.size());
}
BENCHMARK(BM_SteadyCityFrameWithInvasion)->Unit(benchmark::kMicrosecond)->Iterations(SteadyFrames);

// From a new World to the end of the first frame in the city: the scene's build, its navigation
// mesh and one frame. Arg 0: a new data folder, so the mesh is baked (and kept); arg 1: the
// folder of an earlier start, so it is read.
void BM_BootToFirstCityFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const bool cached = state.range(0) != 0;
    std::optional<DataFolder> kept;
    if (cached) {
        kept.emplace();
        engine::World world(Options(kept->path.string()));
        content::Register(world);
        engine::SceneManager::LoadScene("Game");
        world.Step(2);
    }
    double seconds = 0;
    for (auto _ : state) {
        std::optional<DataFolder> fresh;
        if (!cached) fresh.emplace();
        const std::string folder = (cached ? kept->path : fresh->path).string();
        const auto start = std::chrono::steady_clock::now();
        {
            engine::World world(Options(folder));
            content::Register(world);
            engine::SceneManager::LoadScene("Game");
            world.Step(2);  // the scene is built at the end of the first
            const auto end = std::chrono::steady_clock::now();
            seconds += std::chrono::duration<double>(end - start).count();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        }
    }
    state.counters["boot_s"] = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BootToFirstCityFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
