// Cost of one frame of the invasion at its busiest ordinary moment: the spawn director over the
// traffic director's sidewalk ring with 15 plain enemies, 2 bosses and 3 allies registered, each
// running its own 0.5 s step. One frame is 1/60 s with the 0.02 s physics step, so the director
// and every character update on one frame in about thirty.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "city/traffic/road_map.h"
#include "city/traffic/road_map_point.h"
#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_names.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/render/camera.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/camera_man.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace {

using game::missions::AIController;
using game::missions::CameraMan;
using game::missions::ToiletEnemy;
using game::missions::ToiletSpawnerManager;

std::shared_ptr<game::city::RoadMap> Ring(engine::Vector3 centre, float radius, int n) {
    std::vector<game::city::RoadMapPoint> points;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        game::city::RoadMapPoint p;
        p.Point = centre + engine::Vector3{radius * std::sin(a), 0, radius * std::cos(a)};
        p.LinkedPointIndexes = {(i + n - 1) % n, (i + 1) % n};
        points.push_back(p);
    }
    return std::make_shared<game::city::RoadMap>(std::move(points));
}

template <class T>
void Template(engine::World& world, const std::string& name) {
    world.prefabs.Register(name, [name]() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.AddComponent<T>();
        return g;
    });
    engine::SpawnPools::Create(game::core::kToiletNodePool).AddPrefab(name);
}

struct InvasionField {
    engine::World world;
    ToiletSpawnerManager* director = nullptr;
    AIController* registry = nullptr;

    InvasionField() {
        for (int i = 1; i <= 5; ++i) Template<ToiletEnemy>(world, "Toilet" + std::to_string(i));
        Template<ToiletEnemy>(world, "ToiletBoss1");
        for (int i = 1; i <= 3; ++i) Template<CameraMan>(world, "CameraMan_" + std::to_string(i));
        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        auto& players = engine::GameObject::Create("Players").AddComponent<game::player::PlayerManager>();
        auto& hero = engine::GameObject::Create("Hero").AddComponent<game::player::Player>();
        players.Player.Reset(&hero);
        engine::GameObject::Create("Sectors").AddComponentWith<game::core::SectorManager>(
            [](game::core::SectorManager& m) { m.SectorSize = 20; });
        engine::GameObject::Create("TrafficManager")
            .AddComponentWith<game::city::TrafficManager>([](game::city::TrafficManager& m) {
                m.CollisionDetectionLayes = 1 << 13;
                m.m_RoadMapPedestrian = Ring({0, 0, 0}, 30, 48);
                m.m_RoadMapCars = Ring({0, 0, 0}, 40, 4);
                m.MaxCountVehicles = 0;
                m.MaxCountPedestrians = 0;
            });
        engine::GameObject& g = engine::GameObject::Create("ToiletSpawnerManager");
        registry = &g.AddComponent<AIController>();
        director =
            &g.AddComponentWith<ToiletSpawnerManager>([&](ToiletSpawnerManager& m) { m.aiController.Reset(registry); });
        // Fill up: the invasion keeps 15 plain enemies; two bosses and three allies join them.
        world.Step(600);
        engine::SpawnPool& pool = *engine::SpawnPools::Get(game::core::kToiletNodePool);
        while (registry->listBoss.size() < 2)
            registry->AddEnemy(*pool.Spawn("ToiletBoss1", {5, 0, 25}, {1, 0, 0, 0}), true);
        for (int i = 0; i < 3; ++i) director->SpawnAlly();
        // The hero steps out of every boss placement's reach, so the count stays at two.
        hero.GetTransform().SetPosition({1000, 0, 1000});
    }
};

void BM_InvasionFrame(benchmark::State& state) {
    InvasionField field;
    for (auto _ : state) field.world.Step();
    state.counters["enemies"] = static_cast<double>(field.registry->listEnemies.size());
    state.counters["bosses"] = static_cast<double>(field.registry->listBoss.size());
    state.counters["allies"] = static_cast<double>(field.registry->listCameraMan.size());
}
BENCHMARK(BM_InvasionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
