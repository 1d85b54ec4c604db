// Costs of the engine core, each beside what it is measured against: a frame of many behaviours
// beside a plain loop of virtual calls doing the same phases, a Ref check beside a raw pointer's,
// and the teardown and mass destroy of many objects. The paired benchmarks run the two sides in
// turn within one run and report the median of their ratios, which a busy machine sways less
// than two separate figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

constexpr int Behaviours = 10000;

struct Counter : engine::Behaviour {
    using Behaviour::Behaviour;
    void FixedUpdate() override { ++n; }
    void Update() override { ++n; }
    void LateUpdate() override { ++n; }
    int n = 0;
};

// The same work without the engine: objects made one after the other, called through a base
// class in three phases, with the World's step and fixed step.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
};

struct PlainCounter : PlainBase {
    void FixedUpdate() override { ++n; }
    void Update() override { ++n; }
    void LateUpdate() override { ++n; }
    int n = 0;
};

struct PlainLoop {
    std::vector<std::unique_ptr<PlainBase>> objects;
    double time = 0;
    double fixedTime = 0;
    int64_t fixedSteps = 0;

    void Frame() {
        time += 1.0 / 60.0;
        while (fixedTime + 0.02 <= time + 1e-9) {
            fixedTime += 0.02;
            ++fixedSteps;
            for (auto& o : objects) o->FixedUpdate();
        }
        for (auto& o : objects) o->Update();
        for (auto& o : objects) o->LateUpdate();
    }
};

void ReportPerPhase(benchmark::State& state, int64_t phases) {
    state.counters["ns_per_behaviour_phase"] = benchmark::Counter(
        static_cast<double>(phases) * Behaviours, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame of a world with 10,000 enabled behaviours; the counter reports the cost per
// behaviour per phase (Update, LateUpdate and the physics step's FixedUpdate when it comes).
void BM_FrameOf10000Behaviours(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < Behaviours; ++i) engine::GameObject::Create().AddComponent<Counter>();
    world.Step(2);
    int64_t phases = 0;
    const bench::CountAllocations counted;
    for (auto _ : state) {
        const int64_t before = world.time.fixedStepCount;
        world.Step();
        phases += 2 + (world.time.fixedStepCount - before);
    }
    ReportPerPhase(state, phases);
    state.counters["allocs_per_frame"] = static_cast<double>(counted.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOf10000Behaviours)->Unit(benchmark::kMicrosecond);

// What the frame above is held against.
void BM_PlainLoopOf10000VirtualCalls(benchmark::State& state) {
    PlainLoop loop;
    for (int i = 0; i < Behaviours; ++i) loop.objects.push_back(std::make_unique<PlainCounter>());
    loop.Frame();
    loop.Frame();
    int64_t phases = 0;
    for (auto _ : state) {
        const int64_t before = loop.fixedSteps;
        loop.Frame();
        phases += 2 + (loop.fixedSteps - before);
    }
    ReportPerPhase(state, phases);
}
BENCHMARK(BM_PlainLoopOf10000VirtualCalls)->Unit(benchmark::kMicrosecond);

// Takes the value into a register, so that it is really read from the object (DoNotOptimize
// may take it as a memory operand and read nothing).
inline void Load(int value) {
    asm volatile("" : : "r"(value));
}

struct Holder {
    engine::Ref<Counter> ref;
    Counter* raw = nullptr;
};

void BM_RefCheckAndDereference(benchmark::State& state) {
    engine::World world;
    Counter& c = engine::GameObject::Create().AddComponent<Counter>();
    Holder holder{engine::Ref<Counter>(c), &c};
    for (auto _ : state) {
        if (Counter* p = holder.ref.Get()) Load(p->n);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RefCheckAndDereference);

// What the Ref check above is held against.
void BM_RawPointerCheckAndDereference(benchmark::State& state) {
    engine::World world;
    Counter& c = engine::GameObject::Create().AddComponent<Counter>();
    Holder holder{engine::Ref<Counter>(c), &c};
    for (auto _ : state) {
        if (Counter* p = holder.raw) Load(p->n);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RawPointerCheckAndDereference);

// The median of paired ratios, and the first side's time as the benchmark's.
class Pairs {
public:
    template <typename A, typename B>
    void Run(benchmark::State& state, A&& a, B&& b) {
        using Clock = std::chrono::steady_clock;
        bool aFirst = true;
        for (auto _ : state) {
            double ta = 0, tb = 0;
            // In turns, so that neither side always runs on the other's warm caches.
            for (int side = 0; side < 2; ++side) {
                const bool runA = (side == 0) == aFirst;
                const auto t0 = Clock::now();
                if (runA)
                    a();
                else
                    b();
                const double t = std::chrono::duration<double>(Clock::now() - t0).count();
                (runA ? ta : tb) = t;
            }
            aFirst = !aFirst;
            ratios_.push_back(ta / tb);
            state.SetIterationTime(ta);
        }
        std::sort(ratios_.begin(), ratios_.end());
        state.counters["median_ratio"] = ratios_.empty() ? 0 : ratios_[ratios_.size() / 2];
    }

private:
    std::vector<double> ratios_;
};

// The engine's frame of 10,000 behaviours against the plain loop, frame by frame.
void BM_FrameAgainstPlainLoop(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < Behaviours; ++i) engine::GameObject::Create().AddComponent<Counter>();
    world.Step(2);
    PlainLoop loop;
    for (int i = 0; i < Behaviours; ++i) loop.objects.push_back(std::make_unique<PlainCounter>());
    loop.Frame();
    loop.Frame();
    Pairs pairs;
    pairs.Run(
        state, [&] { world.Step(); }, [&] { loop.Frame(); });
}
BENCHMARK(BM_FrameAgainstPlainLoop)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

// A pass over 10,000 references to as many components, checked and read, against the same pass
// over raw pointers: the handle table is read beside each object.
void BM_RefsAgainstRawPointers(benchmark::State& state) {
    engine::World world;
    std::vector<Holder> holders;
    holders.reserve(Behaviours);
    for (int i = 0; i < Behaviours; ++i) {
        Counter& c = engine::GameObject::Create().AddComponent<Counter>();
        c.n = i;
        holders.push_back(Holder{engine::Ref<Counter>(c), &c});
    }
    Pairs pairs;
    pairs.Run(
        state,
        [&] {
            for (const Holder& h : holders) {
                if (Counter* p = h.ref.Get()) Load(p->n);
            }
        },
        [&] {
            for (const Holder& h : holders) {
                if (Counter* p = h.raw) Load(p->n);
            }
        });
}
BENCHMARK(BM_RefsAgainstRawPointers)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

// A World of n objects (one behaviour each, some in a hierarchy) that has run a few frames.
std::unique_ptr<engine::World> WorldOf(int n) {
    auto world = std::make_unique<engine::World>();
    engine::Transform* parent = nullptr;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& g = engine::GameObject::Create();
        g.AddComponent<Counter>();
        // Every tenth object is a root; the others hang below it.
        if (i % 10 == 0)
            parent = &g.GetTransform();
        else
            g.GetTransform().SetParent(parent);
    }
    world->Step(2);
    return world;
}

// Destroying a World of 10,000 objects.
void BM_TeardownOf10000Objects(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = WorldOf(Behaviours);
        state.ResumeTiming();
        world.reset();
    }
}
BENCHMARK(BM_TeardownOf10000Objects)->Unit(benchmark::kMillisecond);

// Destroying n objects in one frame: the time per object should not grow with n.
void BM_DestroyInOneFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = WorldOf(n);
        std::vector<engine::GameObject*> objects;
        world->ForEachObject([&](engine::GameObject& g) { objects.push_back(&g); });
        state.ResumeTiming();
        for (engine::GameObject* g : objects) engine::Destroy(g);
        world->Step();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyInOneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
