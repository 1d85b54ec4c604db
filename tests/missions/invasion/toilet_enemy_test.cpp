/*
 * Exercises single invasion enemies, bosses and the registry that lists them, with the hero as
 * their target. EnemyWorld keeps a director only for its level, boss count and call-backs: it is
 * disabled, and the tests place enemies through Spawn, which takes one from the pool and registers
 * it. The usual order is mode and level first, then Spawn, then a direct call such as OnHit, Die
 * or PlayHitFx, or some 0.5 s updates. An enemy returned to the pool still exists, so its fields
 * can be read after its removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/traffic/traffic_manager.h"
#include "content/content.h"
#include "content/prefabs/invasion_enemy_prefabs.h"
#include "core/pools/pool_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_build.h"
#include "engine/navigation/navigation_system.h"
#include "engine/pooling/spawn_pools.h"
#include "items_shop/sub_missions/sub_missions_manager.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/camera_man.h"
#include "missions/invasion/health_bar.h"
#include "missions/invasion/toilet_boss.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "tests/city/traffic/road_map_builder.h"

namespace game::missions {
namespace {

using Mode = ToiletSpawnerManager::SpawnType;
using State = ToiletEnemyStateType;
const engine::Quaternion kNoRotation(1, 0, 0, 0);

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    return options;
}

// The city's enemy templates in "ToiletNodePool", a registry under a director whose level the
// test sets, and the hero at the origin. One frame is one physics step is one 0.5 s update.
struct EnemyWorld {
    engine::LogCapture log;
    engine::World world{Options()};
    player::Player* hero = nullptr;
    AIController* registry = nullptr;
    ToiletSpawnerManager* director = nullptr;
    engine::SpawnPool* pool = nullptr;

    explicit EnemyWorld(bool floor = false) {
        world.time.frameStep = 0.5;
        world.time.maximumDeltaTime = 0.5;
        world.time.fixedDeltaTime = 0.5;
        content::RegisterInvasionEnemyPrefabs(world);
        pool = &engine::SpawnPools::Create(core::kToiletNodePool);
        for (const char* name : content::InvasionEnemyPrefabNames()) pool->AddPrefab(name);
        auto& players = engine::GameObject::Create("Players").AddComponent<player::PlayerManager>();
        hero = &engine::GameObject::Create("Hero").AddComponent<player::Player>();
        players.Player.Reset(hero);
        hero->Health.Setup(1000, 1000);
        engine::GameObject& g = engine::GameObject::Create("ToiletSpawnerManager");
        registry = &g.AddComponent<AIController>();
        director =
            &g.AddComponentWith<ToiletSpawnerManager>([&](ToiletSpawnerManager& m) { m.aiController.Reset(registry); });
        // The director's own spawning stays out of these tests; only its level and call-backs count.
        director->SetEnabled(false);
        // A disabled director enters no state by itself, so it is pointed at the invasion state
        // here; SetLevel and the boss count in the death test work on that one.
        director->currentSpawnState = &director->invasionSpawnState;
        // The mode belongs to the class and not to one enemy, so each world starts by putting it
        // to a known value.
        ToiletEnemy::SetSpawnType(Mode::Auto);
        if (floor) {
            engine::NavMeshBuildSettings settings;
            settings.tileSize = 48;
            // The box is 1 m thick and centred at -0.5, so its top lies at y = 0. At 160 m wide it
            // reaches 80 m each way, which takes in a hero at 70 m.
            world.Module<engine::NavigationSystem>().Load(
                engine::BakeNavMesh({engine::NavMeshBuildSource::Box({0, -0.5f, 0}, {160, 1, 160})}, settings));
        }
    }

    // Call this before Spawn: the tests read health and damage right after the spawn, with no
    // update between.
    void SetLevel(int level) { director->invasionSpawnState.level = level; }

    // T must be on the named template, because the component found is dereferenced at once.
    template <class T = ToiletEnemy>
    T& Spawn(const char* name, engine::Vector3 at, bool boss = false) {
        engine::Transform* t = pool->Spawn(name, at, kNoRotation);
        registry->AddEnemy(*t, boss);
        return *t->GetGameObject().GetComponent<T>();
    }
    bool InPool(const BaseCharacter& c) const { return !pool->IsSpawned(&c.GetTransform()); }
    void Updates(int n) { world.Step(n); }
};

TEST(ToiletEnemy, HealthAndDamageFollowTheLevel) {
    const struct Case {
        const char* name;
        bool boss;
        int level;
        float health;
        int extraDamage;
    } cases[] = {
        {"Toilet1", false, 0, 350, 0},      {"Toilet1", false, 10, 500, 10},      {"ToiletBoss1", true, 0, 5000, 0},
        {"ToiletBoss1", true, 3, 11000, 9}, {"ToiletBoss1", true, 10, 25000, 30}, {"ToiletBoss1", true, 12, 25000, 36},
        {"ToiletBoss3", true, 4, 410, 3},
    };
    // Toilet1 gains 15 health and 1 damage a level: 350 + 10 * 15 = 500. ToiletBoss1 gains 2000
    // health and 3 damage: 5000 + 3 * 2000 = 11000. Its health is still 25000 at level 12, while
    // its damage goes on to 12 * 3 = 36. ToiletBoss3 fits the plain health rule, 350 + 4 * 15 =
    // 410, though it is registered as a boss.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(c.level));
        EnemyWorld w;
        w.SetLevel(c.level);
        ToiletEnemy& e = w.Spawn(c.name, {3, 0, 3}, c.boss);
        EXPECT_FLOAT_EQ(e.Health.Max, c.health);
        EXPECT_FLOAT_EQ(e.Health.Current, c.health);
        EXPECT_EQ(e.currDamage - e.damage, c.extraDamage);
        EXPECT_TRUE(e.isAlive);
        EXPECT_EQ(e.StateType(), State::Idle);
        EXPECT_EQ(e.healthBar->GetGameObject().ActiveSelf(), c.boss);
    }
}

TEST(ToiletEnemy, FirstStepChoosesChaseOrPatrolByMode) {
    const struct Case {
        Mode mode;
        bool boss;
        bool hit;
        State next;
    } cases[] = {
        {Mode::Invasion, false, false, State::Patrol},    {Mode::Invasion, false, true, State::Chase},
        {Mode::Invasion, true, false, State::Chase},      {Mode::Auto, false, false, State::Chase},
        {Mode::ExtraMission, false, false, State::Chase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.boss ? " boss" : " plain") + (c.hit ? " hit" : ""));
        EnemyWorld w;
        ToiletEnemy::SetSpawnType(c.mode);
        // At 60 m a plain invasion enemy does not chase unprovoked, so the chase in the second row
        // comes from the hit.
        w.hero->GetTransform().SetPosition({60, 0, 0});
        ToiletEnemy& e = w.Spawn(c.boss ? "ToiletBoss1" : "Toilet1", {0, 0, 0}, c.boss);
        // The hit lands before the first update, so the very first choice already takes it into
        // account.
        if (c.hit) e.OnHit(player::DamageType::Bullet, w.hero, 1, {0, 1, 0}, {0, 0, 1});
        w.Updates(1);
        EXPECT_EQ(e.StateType(), c.next);
    }
}

TEST(ToiletEnemy, PatrolFromAPointWithoutLinksStands) {
    EnemyWorld w;
    ToiletEnemy::SetSpawnType(Mode::Invasion);
    engine::GameObject::Create("TrafficManager").AddComponentWith<city::TrafficManager>([](city::TrafficManager& m) {
        // A single point with an empty link list leaves the patrol without a next point. The enemy
        // keeps the Patrol state and its exact place for 6 s.
        m.m_RoadMapPedestrian = city::testing::MapOf({{{2, 0, 2}, {}}});
        m.MaxCountVehicles = 0;
        m.MaxCountPedestrians = 0;
    });
    w.hero->GetTransform().SetPosition({90, 0, 0});
    ToiletEnemy& e = w.Spawn("Toilet1", {0, 0, 0});
    w.Updates(12);
    EXPECT_EQ(e.StateType(), State::Patrol);
    EXPECT_FLOAT_EQ(glm::distance(e.GetTransform().Position(), engine::Vector3(0)), 0);
}

TEST(ToiletEnemy, AHitKeepsAnInvasionEnemyChasingForTenSteps) {
    EnemyWorld w(true);
    ToiletEnemy::SetSpawnType(Mode::Invasion);
    w.hero->GetTransform().SetPosition({70, 0, 0});
    ToiletEnemy& e = w.Spawn("Toilet1", {0, 0, 0});
    e.OnHit(player::DamageType::Bullet, w.hero, 1, {0, 1, 0}, {0, 0, 1});
    w.Updates(1);  // idle, provoked
    ASSERT_EQ(e.StateType(), State::Chase);
    w.Updates(9);
    EXPECT_EQ(e.StateType(), State::Chase);
    // The chase is still on after updates 1 to 10 and ends with the 11th.
    w.Updates(1);
    EXPECT_EQ(e.StateType(), State::Patrol);
}

TEST(ToiletEnemy, ThePlayerInAVehicleShakesOffPlainInvasionEnemiesButNotBosses) {
    const struct Case {
        const char* name;
        bool boss;
        State after;
    } cases[] = {{"Toilet1", false, State::Patrol}, {"ToiletBoss1", true, State::Chase}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyWorld w(true);
        ToiletEnemy::SetSpawnType(Mode::Invasion);
        auto& interactions =
            engine::GameObject::Create("Interactions").AddComponent<player::PlayerInteractionsManager>();
        // At 20 m even an unprovoked plain enemy comes after the hero, unlike at 60 m.
        w.hero->GetTransform().SetPosition({20, 0, 0});
        ToiletEnemy& e = w.Spawn(c.name, {0, 0, 0}, c.boss);
        w.Updates(2);
        ASSERT_EQ(e.StateType(), State::Chase);
        // One update is enough for a plain enemy to give up, with the hero still 20 m from the
        // start; a boss ignores the vehicle.
        interactions.inVehicle = true;
        w.Updates(1);
        EXPECT_EQ(e.StateType(), c.after);
    }
}

TEST(ToiletEnemy, DeathAsBodyOrBrokenToiletAndWhoIsCredited) {
    const struct Case {
        const char* name;
        bool boss;
        // True leaves the enemy lying as a body; false has it replaced by a ToiletBroken at once.
        bool couldNotBeBroke;
        bool byHero;
        bool brokenNow;
    } cases[] = {
        {"ToiletBoss1", true, false, true, true},
        {"Toilet1", false, true, true, false},
        {"Toilet1", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.byHero ? " by the hero" : " by nobody"));
        EnemyWorld w;
        ToiletEnemy::SetSpawnType(Mode::Invasion);
        // Spawn does not raise this count, so it is set by hand for the boss below, whose death
        // must bring it back to 0.
        w.director->invasionSpawnState.countBosses = 1;
        std::vector<items_shop::ESubMission> credited;
        int extraKills = 0;
        engine::Subscription s1 = items_shop::SubMissionsManager::AddMission().Join(
            [&](items_shop::ESubMission kind, int) { credited.push_back(kind); });
        engine::Subscription s2 = ExtraMissionGamePlay::OnKillEnemy().Join([&](bool) { ++extraKills; });
        ToiletEnemy& e = w.Spawn(c.name, {0, 0, 0}, c.boss);
        e.couldNotBeBroke = c.couldNotBeBroke;
        e.Die(c.byHero ? w.hero : nullptr);

        EXPECT_FALSE(e.isAlive);
        EXPECT_TRUE(w.registry->listEnemies.empty() && w.registry->listBoss.empty());
        EXPECT_EQ(w.InPool(e), c.brokenNow);
        EXPECT_EQ(w.pool->SpawnedCount("ToiletBroken"), c.brokenNow ? 1 : 0);
        // Killer and rank decide the credit: the hero earns KillBosses or KillEnemies, while a
        // death with no killer credits neither a sub-mission nor the extra mission.
        const std::vector<items_shop::ESubMission> expected =
            c.byHero ? std::vector{c.boss ? items_shop::ESubMission::KillBosses : items_shop::ESubMission::KillEnemies}
                     : std::vector<items_shop::ESubMission>{};
        EXPECT_EQ(credited, expected);
        EXPECT_EQ(extraKills, c.byHero ? 1 : 0);
        if (c.boss) {
            EXPECT_EQ(w.director->invasionSpawnState.countBosses, 0);
        }
        if (!c.brokenNow) {
            // The dead enemy has already left the lists, so clearing them does not touch it and
            // its own timer stays in charge: 9.5 s after the death it is still out, at 10.5 s it
            // is pooled.
            w.registry->ClearAll();  // the player died meanwhile: the body still lies its 10 s
            w.Updates(19);
            EXPECT_FALSE(w.InPool(e));
            w.Updates(2);
            EXPECT_TRUE(w.InPool(e));
        }
        // A second death changes nothing.
        e.OnDie();
        EXPECT_EQ(extraKills, c.byHero ? 1 : 0);
    }
}

TEST(ToiletEnemy, RemovalKeepsTheAliveFlagAndCountsNoKill) {
    EnemyWorld w;
    int extraKills = 0;
    engine::Subscription s = ExtraMissionGamePlay::OnKillEnemy().Join([&](bool) { ++extraKills; });
    ToiletEnemy& e = w.Spawn("Toilet2", {0, 0, 0});
    // Destroy takes the enemy away without a death. It goes back to the pool at once and its state
    // becomes None, but isAlive stays true, so that flag alone does not tell whether an enemy is
    // in play.
    e.Destroy();
    EXPECT_TRUE(e.isAlive);
    EXPECT_EQ(e.StateType(), State::None);
    EXPECT_TRUE(w.registry->listEnemies.empty());
    EXPECT_TRUE(w.InPool(e));
    EXPECT_EQ(extraKills, 0);
}

TEST(ToiletEnemy, StrikesLandOnlyInReachAndTheCameraHeadsLate) {
    EnemyWorld w;
    w.SetLevel(2);
    ToiletEnemy& plain = w.Spawn("Toilet1", {0, 0, 0});
    const float full = w.hero->Health.Current;
    // At 1 m beyond the stopping distance the strike misses, at 0.2 m inside it lands; the limit
    // lies between the two.
    w.hero->GetTransform().SetPosition({0, 0, plain.GetStoppingDistance() + 1});
    plain.PlayHitFx();
    EXPECT_FLOAT_EQ(w.hero->Health.Current, full);
    w.hero->GetTransform().SetPosition({0, 0, plain.GetStoppingDistance() - 0.2f});
    plain.PlayHitFx();
    EXPECT_FLOAT_EQ(w.hero->Health.Current, full - static_cast<float>(plain.currDamage));

    auto& camera = w.Spawn<CameraToiletHead>("Toilet4", {0, 0, 0});
    const float before = w.hero->Health.Current;
    camera.PlayHitFx();
    EXPECT_FLOAT_EQ(w.hero->Health.Current, before);
    // This strike takes effect only now, not in the call. Both enemies run through the update, but
    // the plain one spends its first step leaving idle, so the loss is the camera's alone.
    w.Updates(1);
    EXPECT_FLOAT_EQ(w.hero->Health.Current, before - static_cast<float>(camera.currDamage));
}

TEST(ToiletBoss, AStrikeOnTheMarkCostsDoubleAndOffTheMarkStillCosts) {
    const struct Case {
        float fromMark;
        int times;
    } cases[] = {{0.5f, 2}, {3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromMark);
        EnemyWorld w;
        auto& boss = w.Spawn<ToiletBoss>("ToiletBoss1", {0, 0, 0}, true);
        boss.target.Reset(w.hero);
        // The mark is a fixed spot and can differ from where the hero stands when the strike
        // lands. At 0.5 m from it the damage counts twice, at 3 m once.
        boss.posPlayerTarget = {10, 0, 0};
        w.hero->GetTransform().SetPosition({10 + c.fromMark, 0, 0});
        boss.PlayHitFx();
        w.Updates(2);
        EXPECT_FLOAT_EQ(w.hero->Health.Current, 1000.0f - static_cast<float>(c.times * boss.currDamage));
    }
}

TEST(ToiletBoss, TheRocketHitsATargetThatMovedAway) {
    EnemyWorld w;
    // Level 4 adds 3 damage to ToiletBoss3. That is the 3 in the expected loss, and the rocket
    // counts the sum twice.
    w.SetLevel(4);
    auto& boss = w.Spawn<ToiletBossRocket>("ToiletBoss3", {0, 0, 0}, true);
    boss.target.Reset(w.hero);
    w.hero->GetTransform().SetPosition({0, 0, 8});
    const float full = w.hero->Health.Current;
    boss.PlayHitFx();
    // Moved after the shot, to some 57 m from the boss. The full damage still arrives, so the hit
    // goes by the target and not by the place it was fired at.
    w.hero->GetTransform().SetPosition({40, 0, 40});
    w.Updates(1);
    EXPECT_FLOAT_EQ(w.hero->Health.Current, full - 2.0f * static_cast<float>(boss.damage + 3));
    EXPECT_EQ(w.pool->SpawnedCount("RocketBullet"), 0);
}

TEST(EnemyRegistry, ListsQueriesAndClearing) {
    EnemyWorld w;
    EXPECT_EQ(w.registry->GetRandomEnemy(), nullptr);
    EXPECT_EQ(w.registry->GetRandomEnemyInRange({0, 0, 0}, 100), nullptr);
    ToiletEnemy& boss = w.Spawn("ToiletBoss2", {0, 0, 1}, true);
    // Registration order matters below: far, first and second stand at 30, 5 and 2 m, so with a
    // range of 10 m the search passes over far and stops at first.
    ToiletEnemy& far = w.Spawn("Toilet1", {30, 0, 0});
    ToiletEnemy& first = w.Spawn("Toilet2", {5, 0, 0});
    ToiletEnemy& second = w.Spawn("Toilet3", {2, 0, 0});
    ASSERT_EQ(w.registry->listBoss.size(), 1u);
    // A boss goes into listBoss alone, so the four spawns give 1 and 3.
    ASSERT_EQ(w.registry->listEnemies.size(), 3u);
    // The first registered within range, not the nearest, and never the boss.
    EXPECT_EQ(w.registry->GetRandomEnemyInRange({0, 0, 0}, 10), &first);
    EXPECT_NE(w.registry->GetRandomEnemyInRange({0, 0, 0}, 10), &second);
    // Repeated because a random pick could be right by chance; with no ally listed it must be the
    // hero each time.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(w.registry->GetRandomAlly(8), w.hero);

    // Something that is not a toilet enemy is refused with a line in the log.
    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    w.registry->AddEnemy(stranger.GetTransform(), false);
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Warning, "Stranger"));
    w.registry->DelEnemy(&boss, false, false);  // not in the plain list: nothing happens
    EXPECT_EQ(w.registry->listBoss.size(), 1u);
    EXPECT_EQ(w.registry->listEnemies.size(), 3u);

    engine::GameObject& allyObject = engine::GameObject::Create("Ally");
    auto& ally = allyObject.AddComponent<CameraMan>();
    w.registry->AddCameraMan(allyObject.GetTransform());
    EXPECT_EQ(w.registry->GetRandomAlly(1), &ally);
    w.registry->DeleteCameraMan(&ally);
    EXPECT_EQ(w.registry->GetRandomAlly(1), w.hero);

    // One robot goes into both transformer lists. ClearAll empties listTransformerEnemies but
    // leaves listBossTransformer as it is, and the robot itself stays active.
    engine::GameObject& robot = engine::GameObject::Create("Robot");
    auto& robotBody = robot.AddComponent<BaseCharacter>();
    w.registry->listBossTransformer.emplace_back(&robotBody);
    w.registry->listTransformerEnemies.emplace_back(&robotBody);
    w.registry->ClearAll();
    EXPECT_TRUE(w.registry->listEnemies.empty() && w.registry->listBoss.empty() && w.registry->listCameraMan.empty());
    EXPECT_TRUE(w.registry->listTransformerEnemies.empty());
    EXPECT_EQ(w.registry->listBossTransformer.size(), 1u);
    for (const ToiletEnemy* e : {&boss, &far, &first, &second}) EXPECT_TRUE(w.InPool(*e));
    EXPECT_TRUE(robot.ActiveSelf());
}

TEST(EnemyRegistry, RobotsNearASpawnPointBlockIt) {
    const struct Case {
        // Distance of the robot from the spawn point; a negative value means no robot. At 28 m it
        // still blocks and at 28.5 m it does not, so the limit lies at 28 m or just above.
        float robotAt;
        bool valid;
    } cases[] = {{-1, true}, {28, false}, {28.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.robotAt);
        EnemyWorld w;
        if (c.robotAt >= 0) {
            engine::GameObject& robot = engine::GameObject::Create("Robot");
            robot.GetTransform().SetPosition({c.robotAt, 0, 0});
            w.registry->listTransformerEnemies.emplace_back(&robot.AddComponent<BaseCharacter>());
        }
        EXPECT_EQ(w.registry->IsValidatePositionForSpawn({0, 0, 0}), c.valid);
    }
}

}  // namespace
}  // namespace game::missions
