// Costs of the engine core: a frame of many behaviours, and a Ref check.
#include <benchmark/benchmark.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

struct Counter : engine::Behaviour {
    using Behaviour::Behaviour;
    void FixedUpdate() override { ++n; }
    void Update() override { ++n; }
    void LateUpdate() override { ++n; }
    int n = 0;
};

// One frame of a world with 10,000 enabled behaviours; the counter reports the cost per
// behaviour per phase (Update, LateUpdate and the physics step's FixedUpdate when it comes).
void BM_FrameOf10000Behaviours(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create().AddComponent<Counter>();
    world.Step(2);
    int64_t phases = 0;
    for (auto _ : state) {
        int64_t before = world.time.fixedStepCount;
        world.Step();
        phases += 2 + (world.time.fixedStepCount - before);
    }
    state.counters["ns_per_behaviour_phase"] = benchmark::Counter(
        static_cast<double>(phases) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf10000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_RefCheckAndDereference(benchmark::State& state) {
    engine::World world;
    engine::GameObject& g = engine::GameObject::Create();
    Counter& c = g.AddComponent<Counter>();
    engine::Ref<Counter> ref(c);
    for (auto _ : state) {
        if (Counter* p = ref.Get()) benchmark::DoNotOptimize(p->n);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RefCheckAndDereference);

}  // namespace

BENCHMARK_MAIN();
