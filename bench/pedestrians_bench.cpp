// Cost of the city's people in one frame: the generated streets with the traffic director and its
// sidewalk map, empty; with 8 pooled pedestrians walking the sidewalks on their pedestrian
// controllers; and with 2 of those knocked over, their ragdolls held in the get-up blend. Each
// case reports the time of a whole frame and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_counter.h"
#include "city/factions/factions_manager.h"
#include "city/npc/humanoid_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/pedestrian_humanoid_controller.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "city/traffic/traffic_manager.h"
#include "content/content.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/city_road_maps.h"
#include "core/pools/pool_manager.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace {

using namespace game;

// The sidewalk points the walkers start from: two on each ring of the four blocks around the
// city's middle (points 1 and 7 of a 12-point ring lie along its sides, clear of the crossings).
std::vector<int> StartPoints() {
    constexpr int kRing = 12;
    std::vector<int> points;
    for (int bx : {2, 3})
        for (int bz : {2, 3})
            for (int k : {1, 7}) points.push_back((bx * content::CityBlocks + bz) * kRing + k);
    return points;
}

// The streets, pools, factions, a viewer at the city's middle, the sector grid and the traffic
// director with the city's maps; `walkers` pedestrians spawned as traffic spawns them, and
// `knocked` of them knocked over and held getting up.
struct PeopleOnTheStreets {
    engine::World world;
    city::TrafficManager* traffic = nullptr;
    core::PoolManager* pools = nullptr;
    std::vector<city::HumanoidNPC*> people;
    std::vector<city::RagdollWakeUper*> blending;

    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        return options;
    }

    PeopleOnTheStreets(int walkers, int knocked) : world(Options()) {
        content::Register(world);
        content::BuildCityLayout();
        pools = &engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        engine::GameObject::Create("FactionsManager").AddComponent<city::FactionsManager>();
        engine::GameObject& viewer = engine::GameObject::Create("Main Camera");
        viewer.SetTag("MainCamera");
        viewer.AddComponent<engine::Camera>();
        // One sector spans the whole city, so no walker wanders out of the live sectors and back
        // to its pool during a long run.
        engine::GameObject::Create("SectorManager").AddComponentWith<core::SectorManager>([](core::SectorManager& m) {
            m.SectorSize = 400;
        });
        const auto sidewalks = content::CitySidewalkMap(world);
        traffic = &engine::GameObject::Create("TrafficManager")
                       .AddComponentWith<city::TrafficManager>([&](city::TrafficManager& m) {
                           m.OffsetFromCrossRoadPoint = content::kCityOffsetFromCrossRoadPoint;
                           m.m_RoadMapCars = content::CityLaneMap(world);
                           m.m_RoadMapPedestrian = sidewalks;
                       });
        world.Step();
        const std::vector<int> starts = StartPoints();
        for (int i = 0; i < walkers; ++i)
            Spawn(*sidewalks, sidewalks->Item(starts[static_cast<size_t>(i) % starts.size()]));
        // Walking before anyone falls.
        world.Step(60);
        for (int i = 0; i < knocked && i < static_cast<int>(people.size()); ++i) {
            auto* status = people[static_cast<size_t>(i)]->GetGameObject().GetComponent<city::HumanoidStatusNPC>();
            status->ReplaceOnRagdoll(true);
        }
        // The ragdolls lie 2 s, then start getting up.
        world.Step(60 * 2 + 10);
        for (int i = 0; i < knocked && i < static_cast<int>(people.size()); ++i) {
            auto* status = people[static_cast<size_t>(i)]->GetGameObject().GetComponent<city::HumanoidStatusNPC>();
            if (city::RagdollWakeUper* w = status->currentWakeUper.Get();
                w != nullptr && w->CurrentState == city::RagdollState::BlendToAnim)
                blending.push_back(w);
        }
    }

    // A pedestrian at sidewalk point p, as the traffic director spawns one: at the start of the
    // sidewalk segment toward p's destination, under the director, on that path in line 1.
    void Spawn(const city::RoadMap& map, const city::RoadMapPoint& p) {
        const city::RoadMapPoint& to = city::TrafficManager::BestDestinationPoint(map, p);
        engine::Vector3 start, end;
        traffic->CalcTargetSidewalkPoint(map, p, to, 1, start, end);
        auto* npc = pools->GetFromPool<city::HumanoidNPC>(engine::Prefab{content::kPedestrianTemplate}, start,
                                                          engine::Quaternion(1, 0, 0, 0));
        npc->GetTransform().SetParent(&traffic->GetTransform(), true);
        npc->GetTransform().SetRotation(engine::Quaternion(1, 0, 0, 0));
        npc->QuietControllerType = city::NPCControllerType::Pedestrian;
        if (auto* walker = dynamic_cast<city::PedestrianHumanoidController*>(
                npc->ChangeController(city::NPCControllerType::Pedestrian)))
            walker->InitPedestrianPath(traffic->m_RoadMapPedestrian, &p, &to, 1);
        people.push_back(npc);
    }

    // One frame, the ragdolls held back inside the blend's alignment window (its dearest part:
    // the ground probe and the root's turn, besides the bone blend).
    void Frame() {
        for (city::RagdollWakeUper* w : blending) {
            w->CurrentState = city::RagdollState::BlendToAnim;
            w->rdEndTime = engine::Time::ScaledTime();
        }
        world.Step();
    }

    // Pedestrians still out walking on their sidewalk controllers.
    int Walking() const {
        int n = 0;
        for (const city::HumanoidNPC* npc : people) {
            if (!pools->IsTaken(&npc->GetGameObject()) || !npc->GetGameObject().ActiveInHierarchy()) continue;
            if (dynamic_cast<const city::PedestrianHumanoidController*>(npc->CurrentController()) != nullptr) ++n;
        }
        return n;
    }
};

// Arguments: pedestrians spawned, and how many of them lie in the get-up blend.
void BM_StreetFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    const int walkers = static_cast<int>(state.range(0));
    const int knocked = static_cast<int>(state.range(1));
    PeopleOnTheStreets s(walkers, knocked);
    if (static_cast<int>(s.people.size()) != walkers) state.SkipWithError("not every pedestrian was spawned");
    if (static_cast<int>(s.blending.size()) != knocked) state.SkipWithError("not every ragdoll is getting up");
    // Ten seconds for the pools to top up again after the takes (a refill builds whole objects).
    for (int i = 0; i < 60 * 10; ++i) s.Frame();
    // Only the frames' own allocations: the benchmark library allocates at the loop's ends.
    const bench::CountAllocations counting;
    int64_t frames = 0;
    int64_t made = 0;
    for (auto _ : state) {
        const int64_t before = bench::allocations.load(std::memory_order_relaxed);
        s.Frame();
        made += bench::allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(frames);
    state.counters["walking"] = static_cast<double>(s.Walking());
    state.counters["blending"] = static_cast<double>(s.blending.size());
}
BENCHMARK(BM_StreetFrame)
    ->ArgNames({"walkers", "ragdolls"})
    ->Args({0, 0})
    ->Args({8, 0})
    ->Args({8, 2})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
