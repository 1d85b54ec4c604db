// Cost of a frame of the mini-game: a station of 10 enemies running at the player while the gun
// fires (its bullets fly past them), with the heap allocations the frame makes.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "content/content.h"
#include "content/scenes/city_layout.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "engine/ui/scripted_input.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/zavere_der_enemy.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/levels/zavere_der_level_object.h"
#include "minigame/levels/zavere_der_wave_enemy.h"
#include "minigame/player/gun_script.h"
#include "minigame/player/tt_player.h"
#include "player/progress/player_info_manager.h"

namespace {

namespace mg = game::minigame;

// One station of 10 of the shipped runners, 1.5 km ahead, a few metres apart on either side of
// the player's line of fire.
engine::GameObject& BenchLevel() {
    engine::GameObject& root = engine::GameObject::Create("BenchLevel");
    auto& level = root.AddComponent<mg::ZavereDerLevelObject>();
    engine::GameObject& start = engine::GameObject::Create("Start");
    start.GetTransform().SetParent(&root.GetTransform(), false);
    level.startPosition = &start.GetTransform();
    level.endPos = &start.GetTransform();
    engine::GameObject& g = engine::GameObject::Create("Station");
    g.GetTransform().SetParent(&root.GetTransform(), false);
    auto& station = g.AddComponent<mg::ZavereDerWaveEnemy>();
    station.typeEnemy = mg::TypeEnemy::Ground;
    station.wavesCount = {10};
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& point = engine::GameObject::Create("Spawn");
        point.GetTransform().SetParent(&g.GetTransform(), false);
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(2 + 2 * (i / 2));
        point.GetTransform().SetLocalPosition({side, 0.5f, 1500});
        station.spawnPoint.emplace_back(&point.GetTransform());
    }
    level.waves.emplace_back(&station);
    return root;
}

void BM_MiniGameStationFrame(benchmark::State& state) {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    engine::World world(options);
    content::Register(world);
    world.prefabs.Register("MiniGameBenchLevel", BenchLevel);
    engine::GameObject::Create("Wallet").AddComponent<game::player::PlayerInfoManager>();
    engine::SceneManager::LoadScene(game::core::Constants::SceneName(game::core::Constants::Scenes::VuvuzoRazuder));
    world.Step(2);
    content::StaticBox("BenchGround", nullptr, {0, -0.5f, 800}, {200, 1, 1800}, "Terrain").SetTag("Ground");
    mg::ZavereDerGameManager& manager = mg::ZavereDerGameManager::Instance();
    mg::ZavereDerLevelManager& levels = *manager.levelManager;
    levels.levelObjects = {engine::Prefab{"MiniGameBenchLevel"}};
    levels.LoadLevel(1);
    engine::ScriptedInput& input = world.Module<engine::ScriptedInput>();
    world.Step(60);  // the popup has grown to its size
    input.TapWidget("UpgradeCloseButton");
    world.Step(240);
    // A finger held on the look area: the gun fires, reloads and fires again.
    input.Press({960, 700}, 3);
    world.Step(240);
    const int shotsBefore = manager.player->gunScript->shots;
    int64_t made = 0;
    {
        const bench::CountAllocations counted;
        for (auto _ : state) world.Step();
        made = counted.Count();
    }
    int running = 0;
    for (auto& enemy : levels.currentLevel->waves[0]->listObject) running += enemy->isActive ? 1 : 0;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(made) / state.iterations());
    state.counters["running"] = running;
    state.counters["shots"] = manager.player->gunScript->shots - shotsBefore;
    state.counters["playing"] = manager.gameState() == mg::GameState::PLAYING ? 1 : 0;
}
// About 6 minutes of play at most: the runners are still far off.
BENCHMARK(BM_MiniGameStationFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
