/*
 * Checks whom the invasion director places, when and in which state, by stepping a small world in
 * 0.5 s updates. A DirectorWorld builds the pool, camera, hero and, if wanted, sidewalk points; a
 * test then changes a setting, the hero's place or a running mission, calls Start and steps.
 * Results come from two sides: the registry's lists hold the characters present now, the
 * director's PlacedCounts what it has placed or refused so far. Several tests overwrite a state's
 * countdown so that the next update runs it out, and do so after the first update, once the state
 * is entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_names.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/render/camera.h"
#include "engine/settings/settings.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/camera_man.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "tests/city/traffic/road_map_builder.h"

namespace game::missions {
namespace {

using city::testing::MapOf;
using city::testing::P;

constexpr engine::Vector3 kCamera{2, 0, 2};
constexpr float kSectorSize = 20;
// Only what stands on this layer takes a spawn point.
constexpr int kBlockerLayer = 13;
constexpr const char* kPool = core::kToiletNodePool;

// Twenty-four sidewalk points on a ring 30 m round the camera: all outside its 20 m, all within
// 50 m of a hero standing by the camera.
std::vector<P> Ring() {
    std::vector<P> ring;
    constexpr int n = 24;
    for (int i = 0; i < n; ++i) {
        // Point i sits at 15 * i degrees: point 0 at (2, 0, 32), point 6 at (32, 0, 2). Each links
        // to the one before and the one after, and adding n before the modulo makes the first link
        // of point 0 come out as 23 instead of -1.
        const float a = glm::radians(15.0f * static_cast<float>(i));
        ring.push_back(
            {{kCamera.x + 30 * std::sin(a), 0, kCamera.z + 30 * std::cos(a)}, {(i + n - 1) % n, (i + 1) % n}});
    }
    return ring;
}

template <class T>
void RegisterTemplate(engine::World& world, const std::string& name) {
    // The name is captured by copy because the factory can run after this function has returned.
    world.prefabs.Register(name, [name]() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.AddComponent<T>();
        return g;
    });
    // Reached once per template with the same pool name, so all of them end up together only if
    // Create hands back the pool that is already there.
    engine::SpawnPools::Create(kPool).AddPrefab(name);
}

// The director and its registry on one object, bare enemy and ally templates in the pool, the
// hero by the camera and, with streets, the traffic director's sidewalk ring. One frame is one
// physics step is one 0.5 s update of the director.
struct DirectorWorld {
    // Declared ahead of the world, so it captures while the world is being built and is destroyed
    // after it.
    engine::LogCapture log;
    engine::World world;
    player::Player* hero = nullptr;
    city::TrafficManager* traffic = nullptr;
    AIController* registry = nullptr;
    ToiletSpawnerManager* director = nullptr;

    explicit DirectorWorld(bool streets = true) {
        world.time.frameStep = 0.5;
        world.time.fixedDeltaTime = 0.5;
        world.time.maximumDeltaTime = 0.5;
        world.layers.SetName(kBlockerLayer, "Blocker");
        for (int i = 1; i <= 5; ++i) RegisterTemplate<ToiletEnemy>(world, "Toilet" + std::to_string(i));
        for (int i = 1; i <= 4; ++i) RegisterTemplate<ToiletEnemy>(world, "ToiletBoss" + std::to_string(i));
        for (int i = 1; i <= 3; ++i) RegisterTemplate<CameraMan>(world, "CameraMan_" + std::to_string(i));
        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetPosition(kCamera);
        auto& players = engine::GameObject::Create("Players").AddComponent<player::PlayerManager>();
        hero = &engine::GameObject::Create("Hero").AddComponent<player::Player>();
        hero->GetTransform().SetPosition(kCamera);
        players.Player.Reset(hero);
        if (streets) {
            engine::GameObject::Create("Sectors").AddComponentWith<core::SectorManager>(
                [](core::SectorManager& m) { m.SectorSize = kSectorSize; });
            traffic = &engine::GameObject::Create("TrafficManager")
                           .AddComponentWith<city::TrafficManager>([](city::TrafficManager& m) {
                               // A mask with one bit per layer, here bit 13 alone. The tests put
                               // nothing on that layer, so no ring point is blocked.
                               m.CollisionDetectionLayes = 1 << kBlockerLayer;
                               m.m_RoadMapPedestrian = MapOf(Ring());
                               m.m_RoadMapCars = MapOf({{{-30, 0, 2}, {}}});
                               // With no vehicles or pedestrians of its own, the manager serves
                               // only as the source of sidewalk points.
                               m.MaxCountVehicles = 0;
                               m.MaxCountPedestrians = 0;
                           });
        }
    }

    // Places the director; its first update runs with the next frame (in free play only when it
    // starts there).
    void Start(bool startInFreePlay = true) {
        // Settings, the hero's place and a running mission have to be ready before this call,
        // because the director picks its state when it starts.
        engine::GameObject& g = engine::GameObject::Create("ToiletSpawnerManager");
        registry = &g.AddComponent<AIController>();
        director = &g.AddComponentWith<ToiletSpawnerManager>([&](ToiletSpawnerManager& m) {
            m.aiController.Reset(registry);
            m.startInFreePlay = startInFreePlay;
        });
    }
    void Updates(int n) { world.Step(n); }
    // The hero walks off, out of every boss placement's 50 m.
    void HeroAway() { hero->GetTransform().SetPosition({1000, 0, 1000}); }
    // These three count the live lists: a character that is removed drops out, unlike in
    // PlacedCounts.
    int Enemies() const { return static_cast<int>(registry->listEnemies.size()); }
    int Bosses() const { return static_cast<int>(registry->listBoss.size()); }
    int Allies() const { return static_cast<int>(registry->listCameraMan.size()); }
};

TEST(SpawnDirector, ChoosesItsStateAtStartAndKeepsTheFlagItStartedWith) {
    const struct Case {
        int flagAtStart;
        int flagAtDeath;
        ToiletSpawnerManager::SpawnType expected;
    } cases[] = {
        {0, 0, ToiletSpawnerManager::SpawnType::Invasion},
        {1, 1, ToiletSpawnerManager::SpawnType::Auto},
        // A remote value arriving mid-scene does not swap in a state that was never entered.
        {0, 1, ToiletSpawnerManager::SpawnType::Invasion},
        {1, 0, ToiletSpawnerManager::SpawnType::Auto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("flag " + std::to_string(c.flagAtStart) + " then " + std::to_string(c.flagAtDeath));
        DirectorWorld w(false);
        engine::Settings::SetInt("use_old_enemy_spawn", c.flagAtStart);
        w.Start();
        w.Updates(1);
        EXPECT_EQ(ToiletSpawnerManager::GetSpawnType(), c.expected);
        ToiletSpawnerState* entered = w.director->CurrentState();
        engine::Settings::SetInt("use_old_enemy_spawn", c.flagAtDeath);
        // Setting the state again goes back to the one chosen at the start, so with flag 0 and
        // then 1 the director stays in the invasion state.
        w.director->SetState();  // the player's death
        EXPECT_EQ(w.director->CurrentState(), entered);
        EXPECT_TRUE(entered->isCurrentState);
    }
}

TEST(InvasionSpawnState, LevelRisesOnItsClockUpToFifty) {
    DirectorWorld w(false);
    w.Start();
    // Update k runs 0.5 * (k - 1) s after the first.
    const struct Case {
        int updates;
        int level;
    } cases[] = {{1, 0}, {2, 1}, {31, 1}, {32, 2}, {91, 2}, {92, 3}, {302, 5}, {1351, 9}, {1352, 10}};
    // The rows fit a wait of 15 s times the current level: level 1 comes at 0.5 s, level 2 at 15.5
    // s, level 3 at 45.5 s and level 10 at 0.5 + 15 * 45 = 675.5 s, which is update 1352. The
    // updates add up on one director, so the loop steps just the difference and the rows must stay
    // in ascending order.
    int done = 0;
    for (const Case& c : cases) {
        w.Updates(c.updates - done);
        done = c.updates;
        EXPECT_EQ(ToiletSpawnerManager::GetLevel(), c.level) << "after " << 0.5 * (c.updates - 1) << " s";
    }
    InvasionSpawnState& invasion = w.director->invasionSpawnState;
    invasion.level = 49;
    // One 0.5 s update uses this up. The first time it lifts level 49 to 50; the second time the
    // level is at its limit and stays.
    invasion.levelUpCountdown = 0.5f;
    w.Updates(1);
    EXPECT_EQ(invasion.level, 50);
    invasion.levelUpCountdown = 0.5f;
    w.Updates(1);
    EXPECT_EQ(invasion.level, 50);
}

TEST(InvasionSpawnState, KeepsAtMostFifteenPlainEnemiesWhileItsBossTimerRuns) {
    DirectorWorld w;
    w.HeroAway();  // no boss can stand, so only plain enemies are counted
    w.Start();
    w.Updates(1);
    const float countdown = w.director->invasionSpawnState.spawnBossCountdown;
    w.Updates(30);
    EXPECT_EQ(w.Enemies(), InvasionSpawnState::MaxEnemies);
    EXPECT_EQ(w.director->PlacedCounts().enemies, InvasionSpawnState::MaxEnemies);
    // The 15 is seconds, 30 updates of 0.5 s, and not the enemy limit: the boss timer runs on
    // while the plain enemies are at their maximum.
    EXPECT_FLOAT_EQ(w.director->invasionSpawnState.spawnBossCountdown, countdown - 15);
}

TEST(InvasionSpawnState, ABossRefusedBeyondFiftyMetresIsNotCounted) {
    const struct Case {
        bool heroNear;
        int bosses;
        int refused;
        int counted;
    } cases[] = {{true, 1, 0, 1}, {false, 0, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroNear ? "hero near" : "hero far");
        DirectorWorld w;
        if (!c.heroNear) w.HeroAway();
        w.Start();
        w.Updates(1);
        InvasionSpawnState& invasion = w.director->invasionSpawnState;
        // With the hero far away both updates end in a refusal, which gives 2: a refused boss does
        // not restart the wait. With the hero near, the first update places the boss and the
        // second adds none.
        invasion.spawnBossCountdown = 0.5f;
        w.Updates(2);  // the countdown runs out, and a refused boss is tried again
        EXPECT_EQ(w.Bosses(), c.bosses);
        EXPECT_EQ(w.director->PlacedCounts().refusedBosses, c.refused);
        EXPECT_EQ(invasion.countBosses, c.counted);
    }
}

TEST(InvasionSpawnState, TheTenMinuteDoubleBossComesOnceAndTriesAtMostEightTimes) {
    const struct Case {
        bool heroNear;
        int bosses;
        int refused;
    } cases[] = {{true, 2, 0}, {false, 0, InvasionSpawnState::DoubleBossAttempts}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroNear ? "hero near" : "hero far");
        DirectorWorld w;
        if (!c.heroNear) w.HeroAway();
        w.Start();
        w.Updates(1);
        InvasionSpawnState& invasion = w.director->invasionSpawnState;
        // Puts the clock at its limit so that a single update brings the double boss. With the
        // hero far off, all the attempts are used up by the end of that update.
        invasion.timeCountTenMinutes = InvasionSpawnState::TenMinutes;
        w.Updates(1);
        // The mark is set in both rows, also when neither of the two bosses could be placed.
        EXPECT_TRUE(invasion.spawnBossAfterTenMinutes);
        // The query keeps the base answer in every state, the invasion's too.
        EXPECT_FALSE(invasion.IsSpawnBossAfterTenMinutes());
        EXPECT_EQ(w.Bosses(), c.bosses);
        EXPECT_EQ(w.director->PlacedCounts().refusedBosses, c.refused);
        EXPECT_EQ(invasion.countBosses, c.bosses);
        EXPECT_EQ(invasion.spawnBossCountdown, 0);
    }
}

TEST(AutoSpawnState, PlacesAtMostThreeAutomaticAlliesOverTheDirectorsLife) {
    DirectorWorld w;
    engine::Settings::SetInt("use_old_enemy_spawn", 1);
    w.Start();
    w.Updates(5);
    EXPECT_EQ(w.Allies(), 3);
    // The loop walks a copy, so it holds even if the registry's list changes while an ally dies.
    for (const engine::Ref<CameraMan>& ally : std::vector<engine::Ref<CameraMan>>(w.registry->listCameraMan))
        ally->Die();
    w.Updates(8);  // 3 s after their deaths they are gone
    EXPECT_EQ(w.Allies(), 0);
    // The total stays at 3 after the allies are gone, so their deaths make no room for new ones.
    EXPECT_EQ(w.director->countAllies, 3);
    EXPECT_EQ(w.director->PlacedCounts().allies, 3);
}

TEST(MissionSpawnState, SurvivalAloneWaitsForItsCounterToPassBelowZero) {
    const struct Case {
        ExtraMissionType kind;
        int afterFirst;
        int afterSecond;
    } cases[] = {
        {ExtraMissionType::KillEnemies, 3, 3},
        {ExtraMissionType::KillBosses, 1, 1},
        {ExtraMissionType::ClearWaves, 2, 2},
        {ExtraMissionType::Survival, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        DirectorWorld w;
        w.Start();
        w.Updates(1);
        MissionSpawnState& mission = w.director->missionSpawnState;
        w.director->spawnType = ToiletSpawnerManager::SpawnType::ExtraMission;
        mission.missionType = c.kind;
        // Far above what two calls place, so the requirement does not cut a batch short.
        mission.requireEnemies = 100;
        mission.countEnemies = 0;
        mission.configureDelaySpawn = 2;
        // One 0.5 s frame brings this to exactly 0. That is enough for the first three kinds,
        // which place their batch in the first call and then wait again. Survival needs a value
        // below 0, so it places nothing at 0 and its 2 at -0.5.
        mission.delaySpawnCounter = 0.5f;
        mission.OnSpawn();
        EXPECT_EQ(mission.countEnemies, c.afterFirst);
        mission.OnSpawn();
        EXPECT_EQ(mission.countEnemies, c.afterSecond);
    }
}

// A ClearWaves mission of 6 enemies and 3 waves running in the city.
ExtraMissionGamePlay& RunWaves() {
    // Created in the world that exists at the call, so a DirectorWorld must come first, and the
    // returned reference is good only as long as that world.
    auto& run = engine::GameObject::Create("ExtraMissionGamePlay").AddComponent<ExtraMissionGamePlay>();
    run.currentMission = ExtraMission(6, ExtraMissionType::ClearWaves, 6, 3, 0);
    run.currentWave = 0;
    return run;
}

TEST(MissionSpawnState, ARunningMissionGetsTheMissionStateWhateverTheFlag) {
    for (int flag : {0, 1}) {
        DirectorWorld w(false);
        engine::Settings::SetInt("use_old_enemy_spawn", flag);
        RunWaves();
        w.Start();
        w.Updates(1);
        EXPECT_EQ(ToiletSpawnerManager::GetSpawnType(), ToiletSpawnerManager::SpawnType::ExtraMission) << flag;
        EXPECT_EQ(w.director->CurrentState(), &w.director->missionSpawnState) << flag;
    }
}

TEST(SpawnDirector, AFreePlayThatWaitsStartsAtBeginAndAMissionNeverWaits) {
    {
        // The inner scope ends this world before the next one is built.
        DirectorWorld w;
        w.Start(false);
        w.Updates(6);
        EXPECT_FALSE(w.director->Begun());
        EXPECT_EQ(w.Enemies(), 0);
        w.director->Begin();
        w.Updates(4);
        EXPECT_EQ(ToiletSpawnerManager::GetSpawnType(), ToiletSpawnerManager::SpawnType::Invasion);
        EXPECT_GT(w.Enemies(), 0);
    }
    DirectorWorld w(false);
    // Created before Start, so the director finds a mission and begins despite the false passed to
    // it.
    RunWaves();
    w.Start(false);
    w.Updates(1);
    EXPECT_TRUE(w.director->Begun());
    EXPECT_EQ(ToiletSpawnerManager::GetSpawnType(), ToiletSpawnerManager::SpawnType::ExtraMission);
}

TEST(MissionSpawnState, ClearWavesAsksForMoreEachWaveAndWinsAfterTheLast) {
    DirectorWorld w(false);  // no streets: nothing is placed, so a wave is clear once it is spawned
    ExtraMissionGamePlay& run = RunWaves();
    w.Start();
    w.Updates(1);
    MissionSpawnState& mission = w.director->missionSpawnState;
    EXPECT_EQ(mission.totalWaves, 3);
    // The need grows by 5 with each wave, starting from the mission's 6: 6 + 5 = 11, then 16, then
    // 21.
    for (int expected : {11, 16, 21}) {
        EXPECT_EQ(mission.requireEnemies, expected) << "wave " << mission.currentWave;
        EXPECT_EQ(run.WinPopups(), 0);
        mission.countEnemies = mission.requireEnemies;  // the wave's enemies are out and gone
        w.Updates(1);
    }
    EXPECT_EQ(mission.currentWave, 3);
    EXPECT_EQ(run.currentWave, 2);  // the last wave is a win, not a cleared wave
    EXPECT_EQ(run.WinPopups(), 1);
}

TEST(CameraMan, HealthComesFromTheStoredSettingAndFiveHundredForNoneAboveZero) {
    const struct Case {
        const char* stored;  // null: unset
        float health;
    } cases[] = {{nullptr, 500}, {"800", 800}, {"0", 500}, {"-20", 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "unset");
        DirectorWorld w(false);
        // Stored before the spawn, because the test reads the ally's maximum right after it with
        // no update between.
        if (c.stored != nullptr) engine::Settings::SetInt(CameraMan::MaxHealthKey, std::stoi(c.stored));
        engine::Transform* t = engine::SpawnPools::Get(kPool)->Spawn("CameraMan_1", kCamera, {1, 0, 0, 0});
        const CameraMan& ally = *t->GetGameObject().GetComponent<CameraMan>();
        EXPECT_FLOAT_EQ(ally.Health.Max, c.health);
        EXPECT_FLOAT_EQ(ally.Health.Current, c.health);
        // A warning is expected just for a stored value that was rejected, 0 or -20. The condition
        // recognises a rejection by the 500, so the table holds no row with a valid stored 500.
        EXPECT_EQ(w.log.Contains(engine::LogLevel::Warning, CameraMan::MaxHealthKey),
                  c.health == 500 && c.stored != nullptr);
    }
}

TEST(CameraMan, AnAllyClearedAtThePlayersDeathKeepsItsNextLife) {
    DirectorWorld w(false);
    w.Start();
    w.Updates(1);
    engine::SpawnPool& pool = *engine::SpawnPools::Get(kPool);
    engine::Transform* t = pool.Spawn("CameraMan_1", kCamera, {1, 0, 0, 0});
    w.registry->AddCameraMan(*t);
    CameraMan& ally = *t->GetGameObject().GetComponent<CameraMan>();
    ally.Die();
    w.Updates(2);
    w.registry->ClearAll();  // 1 s after the death, its removal still pending
    EXPECT_FALSE(pool.IsSpawned(t));
    // The same ally is called again and must not vanish when the old removal would have run.
    ASSERT_EQ(pool.Spawn("CameraMan_1", kCamera, {1, 0, 0, 0}), t);
    w.registry->AddCameraMan(*t);
    // These 5 s go well past the 2 s after which the removal left over from the first life was
    // due.
    w.Updates(10);
    EXPECT_TRUE(pool.IsSpawned(t));
    EXPECT_EQ(w.Allies(), 1);
    EXPECT_TRUE(ally.isAlive);
}

TEST(CameraMan, ItsShotCarriesNoOwner) {
    DirectorWorld w(false);
    w.Start();
    w.Updates(1);
    engine::SpawnPool& pool = *engine::SpawnPools::Get(kPool);
    engine::Transform* enemyAt = pool.Spawn("Toilet1", kCamera + engine::Vector3{3, 0, 0}, {1, 0, 0, 0});
    w.registry->AddEnemy(*enemyAt, false);
    ToiletEnemy& enemy = *enemyAt->GetGameObject().GetComponent<ToiletEnemy>();
    CameraMan& ally = *pool.Spawn("CameraMan_1", kCamera, {1, 0, 0, 0})->GetGameObject().GetComponent<CameraMan>();
    // The ally is not in the registry and gets its target by hand, so the test does not depend on
    // how an ally picks one.
    ally.toiletTarget.Reset(&enemy);
    const float before = enemy.Health.Current;
    ally.PlayHitFx();
    w.Updates(1);
    EXPECT_FLOAT_EQ(enemy.Health.Current, before - CameraMan::ShotDamage);
    EXPECT_EQ(enemy.LastHitOwner.Get(), nullptr);
}

}  // namespace
}  // namespace game::missions
