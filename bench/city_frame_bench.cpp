// A steady frame of the assembled city (the "Game" scene as the program builds it, no player
// body yet), and the heap allocations such a frame makes: the target is none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"

namespace {

// Counts every allocation of this program while switched on.
std::atomic<bool> counting{false};
std::atomic<int64_t> allocations{0};

void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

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
    allocations = 0;
    counting = true;
    City city;
    counting = false;
    state.counters["objects"] = static_cast<double>(city.world.ObjectCount());
    state.counters["allocs_to_build"] = static_cast<double>(allocations.load());
    int64_t frames = 0;
    allocations = 0;
    counting = true;
    for (auto _ : state) {
        city.world.Step();
        ++frames;
    }
    counting = false;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load()) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyCityFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
