// Cost of one quest search step over a full 200-slot buffer of pooled quest items (collect,
// sort by distance, hand out ten marks), with the heap allocations a step makes (none are
// expected).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "bench/allocation_counter.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "interface/marks/ui_mark_manager.h"
#include "items_shop/pickups/quest_pick_up.h"
#include "missions/quests/search_process.h"

namespace {

using game::items_shop::QuestPickUp;
using Search = game::missions::SearchProcess<QuestPickUp>;

// 250 quest items out of the pool, scattered, and the screen-mark manager.
struct SearchField {
    // Declared ahead of the search, so it is built first and destroyed last: the objects created
    // in the constructor have a world to live in, and the search is gone before that world is.
    engine::World world;
    Search search;

    SearchField() {
        world.prefabs.Register("QuestItem", []() -> engine::GameObject& {
            auto& g = engine::GameObject::Create("QuestItem");
            g.AddComponent<QuestPickUp>();
            return g;
        });
        world.prefabs.Register("Mark", []() -> engine::GameObject& {
            auto& g = engine::GameObject::Create("Mark");
            // The right side of an assignment is evaluated first, so the canvas group is on the
            // object before the mark view is added.
            g.AddComponent<game::interface::UIMarkViewBase>().m_CanvasGroup = &g.AddComponent<engine::CanvasGroup>();
            return g;
        });
        auto& pools = engine::GameObject::Create("Pools").AddComponent<game::core::PoolManager>();
        const engine::Prefab item{"QuestItem"};
        game::core::PoolConfig config;
        config.Prefab = item;
        config.MaximumCount = 300;
        pools.InitCustomConfig(std::move(config));
        engine::GameObject::Create("Marks").AddComponentWith<game::interface::UIMarkManager>(
            [](game::interface::UIMarkManager& m) {
                m.m_UIMarkSimplePrefab = {"Mark"};
                game::interface::MarkDetails kill;
                kill.markType = "Kill";
                m.m_MarksData.m_Details.push_back(kill);
            });
        world.Step();
        for (int i = 0; i < 250; ++i) {
            // Fixed arithmetic scatters the items alike in each run, x from -50 to 50 and z from
            // -48 to 48: item 1 lands at (-13, 5), item 2 at (24, -39). As 101 and 97 share no
            // factor, no two of the 250 coincide.
            const float x = static_cast<float>((i * 37) % 101) - 50;
            const float z = static_cast<float>((i * 53) % 97) - 48;
            pools.GetFromPool(item, {x, 0, z}, engine::Quaternion(1, 0, 0, 0));
        }
        search.Initialize();
    }
};

void BM_SearchStep(benchmark::State& state) {
    const bench::CountAllocations counting;
    SearchField f;
    // Read after the field is built, so that the allocations of its setup are left out of the
    // difference below.
    const int64_t before = bench::allocations.load();
    for (auto _ : state) {
        f.search.Processing();
        // Reading the first mark's target keeps the step's result in use. front() needs a mark to
        // be there, so the field must yield at least one.
        benchmark::DoNotOptimize(f.search.containersMarks.front()->target.Raw());
    }
    const double made = static_cast<double>(bench::allocations.load() - before);
    state.counters["allocs_per_step"] = benchmark::Counter(made / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SearchStep);

}  // namespace

BENCHMARK_MAIN();
