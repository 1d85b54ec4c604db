// A steady frame of the assembled city (the "Game" scene as the program builds it, the hero
// standing at its start point), and the heap allocations such a frame makes: the target is none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"

namespace {

// Counts the allocations of this program while switched on. malloc, calloc, realloc and
// memalign are counted themselves, so the libraries' own allocations (physics, navigation, the
// store) are seen as well as the game's new, which goes through malloc.
std::atomic<bool> counting{false};
std::atomic<int64_t> allocations{0};

void Count() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

extern "C" {
// The C library's own entry points, under the names it exports for programs that replace it.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Count();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
}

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
