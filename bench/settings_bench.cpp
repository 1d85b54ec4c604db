#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/settings/settings_store.h"

namespace {

// One changed key saved to a file store: the cost a game pays per Save of a setting.
void BM_SetIntAndSave(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("brannic_settings_bench_" + std::to_string(getpid()));
    fs::remove_all(folder);
    {
        auto store = engine::SettingsStore::OpenFile(folder.string());
        if (!store) {
            state.SkipWithError("cannot open the settings store");
            return;
        }
        int32_t value = 0;
        for (auto _ : state) {
            store->SetInt("volume", ++value);
            if (!store->Save()) {
                state.SkipWithError("save failed");
                break;
            }
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_SetIntAndSave);

}  // namespace

BENCHMARK_MAIN();
