// Cost of the ads in a steady frame: the facade, its callback queue, the in-house plug-in's
// hubs and every adapter on their object, with a rewarded ad and an interstitial loaded and
// nothing asked, against an empty World's frame; and the heap allocations of those frames.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ads/bridges/ads_admob_my_bridge.h"
#include "ads/mediation/ads_admob_my.h"
#include "ads/mediation/ads_helper.h"
#include "ads/mediation/ads_no_fill.h"
#include "ads/mediation/ads_process_cb.h"
#include "bench/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/native_ad_plugin.h"

namespace {

using namespace game::ads;

struct AdsRig {
    engine::World world;

    explicit AdsRig(bool withAds) {
        if (!withAds) return;
        world.Module<engine::NativeAdPlugins>().Install(AdsAdmobMyHub::kPluginClass, "main");
        engine::GameObject& o = engine::GameObject::Create("AdsHelper");
        o.AddComponent<AdsProcessCB>();
        o.AddComponent<AdsAdmobMyBridge>();
        o.AddComponent<AdsAdmobMyLowBridge>();
        auto& admobMy = o.AddComponentWith<AdsAdmobMy>([](AdsAdmobMy& a) {
            a.android_full_id = "ca-app-pub-1000000000000000/1000000001";
            a.android_gift_id = "ca-app-pub-1000000000000000/1000000002";
        });
        auto& admob = o.AddComponent<AdsAdmob>();
        auto& fb = o.AddComponent<AdsFB>();
        auto& iron = o.AddComponent<AdsIron>();
        auto& target = o.AddComponent<AdsMyTarget>();
        auto& yandex = o.AddComponent<AdsMyYandex>();
        auto& topon = o.AddComponent<AdsToponMe>();
        o.AddComponentWith<AdsHelper>([&](AdsHelper& h) {
            h.adsAdmob = &admob;
            h.adsAdmobMy = &admobMy;
            h.adsFb = &fb;
            h.adsIron = &iron;
            h.adsMyTarget = &target;
            h.adsMyYandex = &yandex;
            h.adsToponMe = &topon;
        });
        // Past the start-up: the networks started, both formats loaded.
        world.RunFor(10);
    }
};

void Run(benchmark::State& state, bool withAds) {
    const bench::CountAllocations counting;
    AdsRig rig(withAds);
    rig.world.Step(60);
    const int64_t before = bench::allocations.load();
    for (auto _ : state) rig.world.Step();
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(bench::allocations.load() - before) /
                                                            static_cast<double>(state.iterations()));
}

void BM_SteadyFrameWithTheAds(benchmark::State& state) {
    Run(state, true);
}
void BM_SteadyFrameOfAnEmptyWorld(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_SteadyFrameWithTheAds)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_SteadyFrameOfAnEmptyWorld)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
