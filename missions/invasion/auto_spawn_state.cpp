/*
 * Runs numbered waves from a start delay through timed spawns to a closing boss. Each update goes
 * through these stages in order, gated by isStartGen and then checkForSpawnBoss, and completing a
 * wave stores the next level and resets for it.
 */
#include "missions/invasion/auto_spawn_state.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"

namespace game::missions {

void AutoSpawnState::OnEnter() {
    ToiletSpawnerState::OnEnter();
    spawnerManager.spawnType = ToiletSpawnerManager::SpawnType::Auto;
    ToiletEnemy::SetSpawnType(ToiletSpawnerManager::SpawnType::Auto);
    OnReset();
}

void AutoSpawnState::OnUpdate() {
    ToiletSpawnerState::OnUpdate();
    OnCountdownDelay();
    OnSpawn();
    OnSpawnBoss();
}

void AutoSpawnState::OnReset() {
    // The spawn counter takes the interval held before this reset: 0 the first time, then 3.
    ToiletSpawnerState::OnReset();
    configureDelaySpawn = 3;
    // Keeps a stored level within 1 to 100, so completing wave 100 leads to wave 100 again.
    level = std::clamp(engine::Settings::GetInt(LevelKey, 1), 1, 100);
    delayBeginSpawn = engine::World::Current().random.Range(10.0f, 15.0f);
    // Level 1 asks for 5 enemies, level 2 for 12, and from level 25 on the number stays at 35.
    requireEnemies = level == 1 ? 5 : std::clamp(level + 10, 5, 35);
}

void AutoSpawnState::OnCountdownDelay() {
    if (isStartGen) return;
    delayBeginSpawn -= Step;
    if (delayBeginSpawn <= 0) {
        isStartGen = true;
        spawnerManager.ShowBeginWave();
    }
}

void AutoSpawnState::OnSpawn() {
    if (!isStartGen || countEnemies >= requireEnemies || spawnerManager.CountEnemies() > MaxRegisteredEnemies) return;
    delaySpawnCounter -= Step;
    if (delaySpawnCounter >= 0) return;
    delaySpawnCounter = configureDelaySpawn;
    // While a boss stands nothing is spawned, though the interval still restarts. The count grows
    // by what SpawnEnemy returns, so a spawn that returns 0 is tried again after the next
    // interval.
    if (spawnerManager.CountBosses() == 0) countEnemies += spawnerManager.SpawnEnemy(1);
    if (countEnemies >= requireEnemies) checkForSpawnBoss = true;
}

void AutoSpawnState::OnSpawnBoss() {
    if (!checkForSpawnBoss || spawnerManager.CountBossesAndEnemies() != 0) return;
    if (level == 1) {
        // The first wave has no boss.
        OnWaveComplete();
        spawnerManager.ShowCompleteWave();
        return;
    }
    // Tried every update until a boss stands; its death completes the wave.
    spawnerManager.SpawnBoss();
}

void AutoSpawnState::OnWaveComplete() {
    level += 1;
    // Must be stored before OnReset, which reads the level back from the settings and would
    // otherwise repeat the finished wave.
    engine::Settings::SetInt(LevelKey, level);
    engine::Settings::Save();
    OnReset();
}

}  // namespace game::missions
