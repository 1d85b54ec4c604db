// The default session (its story, seed and a new data folder, as the program plays it) against
// the clock: the game alone, and the game with the summary's recorder as the program runs it.
// The figure is how many times faster than real time the game time goes by.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/session.h"
#include "app/story.h"
#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/scenes/scene_system.h"

namespace {

namespace fs = std::filesystem;

constexpr double SessionSeconds = 680;  // the program's own limit

// A data folder of the benchmark's own, gone with it.
struct DataFolder {
    fs::path path;
    DataFolder() {
        std::string pattern = (fs::temp_directory_path() / "session-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The thread's processor time, which other programs on a shared core do not add to.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The session's loop without the recorder: the story's input and the World's frames.
double PlayGameAlone(const app::Story& story, const std::string& dataDirectory) {
    engine::WorldOptions options;
    options.seed = 1;
    options.dataDirectory = dataDirectory;
    options.contentDirectory = content::DataDirectory();
    engine::World world(options);
    app::ApplyProfileSeed(world, story);
    app::ApplyStandIns(world, story);
    content::Register(world);
    app::StoryPlayer player(world, story);
    engine::SceneManager::LoadScene(content::FirstScene());
    const auto total = static_cast<int64_t>(SessionSeconds / world.time.frameStep + 0.5);
    for (int64_t frame = 0; frame < total; ++frame) {
        if (!player.BeforeFrame()) break;
        if (world.ApplicationPaused()) continue;
        world.Step();
    }
    const double gameTime = world.time.unscaledTime;
    world.Quit();
    return gameTime;
}

// Arg 0: the game alone; arg 1: with the summary's recorder, as the program plays it.
void BM_DefaultSession(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const bool withSummary = state.range(0) != 0;
    auto story = app::LoadStory(app::DefaultStoryPath(), 1.0 / 60.0);
    if (!story) {
        state.SkipWithError("the default story does not load");
        return;
    }
    double gameTime = 0, wallTime = 0, threadTime = 0;
    for (auto _ : state) {
        const DataFolder folder;
        const auto start = std::chrono::steady_clock::now();
        const double threadStart = ThreadSeconds();
        if (withSummary) {
            app::SessionOptions options;
            options.seconds = SessionSeconds;
            options.dataDir = folder.path.string();
            const app::SessionResult result = app::RunSession(options, *story);
            gameTime += result.summary.value("seconds", 0.0);
        } else {
            gameTime += PlayGameAlone(*story, folder.path.string());
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wallTime += seconds;
        threadTime += ThreadSeconds() - threadStart;
        state.SetIterationTime(seconds);
    }
    state.counters["game_s"] = gameTime / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = wallTime > 0 ? gameTime / wallTime : 0;
    state.counters["times_real_time_cpu"] = threadTime > 0 ? gameTime / threadTime : 0;
}
BENCHMARK(BM_DefaultSession)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
