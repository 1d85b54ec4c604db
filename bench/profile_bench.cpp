#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "core/persistence/base_profile.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "items_shop/loadout/loadout.h"

namespace {

// A counter read back through the profile store (in memory): parse, tag check, conversion.
void BM_ResolveInt(benchmark::State& state) {
    engine::World world;
    game::core::BaseProfile::StoreValue(int32_t{650}, "FarClipPlane");
    for (auto _ : state) benchmark::DoNotOptimize(game::core::BaseProfile::ResolveValue("FarClipPlane", int32_t{0}));
}
BENCHMARK(BM_ResolveInt);

// The loadout record written and read whole, as equipment changes do.
void BM_LoadoutRoundTrip(benchmark::State& state) {
    engine::World world;
    game::items_shop::Loadout loadout;
    for (int i = 0; i < 8; ++i) loadout.Weapons[game::items_shop::Loadout::KeyFromWeaponSlot(i)] = 10 + i;
    for (int i = 0; i < 23; ++i) loadout.Skin["Slot" + std::to_string(i) + "ID"] = i;
    for (auto _ : state) {
        game::core::BaseProfile::StoreValue(loadout, "Loadout");
        benchmark::DoNotOptimize(game::core::BaseProfile::ResolveValue("Loadout", game::items_shop::Loadout{}));
    }
}
BENCHMARK(BM_LoadoutRoundTrip);

// A take and return on a warm pool: the per-object cost of pooled effects.
void BM_PoolTakeReturn(benchmark::State& state) {
    engine::World world;
    world.prefabs.Register("Spark", []() -> engine::GameObject& { return engine::GameObject::Create("Spark"); });
    auto& pools = engine::GameObject::Create("Pools").AddComponent<game::core::PoolManager>();
    engine::Prefab spark{"Spark"};
    for (auto _ : state) {
        engine::GameObject& copy = pools.GetFromPool(spark);
        pools.ReturnToPool(&copy);
    }
}
BENCHMARK(BM_PoolTakeReturn);

}  // namespace

BENCHMARK_MAIN();
