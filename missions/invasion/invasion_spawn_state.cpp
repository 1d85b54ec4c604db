/*
 * Each update advances the play clock and the level timer, adds at most one round of plain
 * enemies, then deals with bosses. A non-zero countBosses holds back further bosses until
 * ResetBoss clears it and starts a new countdown.
 */
#include "missions/invasion/invasion_spawn_state.h"

#include <algorithm>

#include "engine/core/world.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"

namespace game::missions {

void InvasionSpawnState::OnEnter() {
    ToiletSpawnerState::OnEnter();
    spawnerManager.spawnType = ToiletSpawnerManager::SpawnType::Invasion;
    ToiletEnemy::SetSpawnType(ToiletSpawnerManager::SpawnType::Invasion);
    spawnBossCountdown = static_cast<float>(engine::World::Current().random.Range(90, 120));
}

void InvasionSpawnState::OnUpdate() {
    timeCountTenMinutes += Step;
    if (levelUpCountdown > 0) {
        levelUpCountdown -= Step;
        if (levelUpCountdown <= 0) {
            level = std::max(1, std::min(level + 1, MaxLevel));
            // Each level lasts 15 s longer than the one before: level 3 holds for 45 s. At the cap
            // the timer keeps restarting but the level stays.
            levelUpCountdown = 15.0f * static_cast<float>(level);
        }
    }
    OnSpawn();
    OnSpawnBoss();
}

void InvasionSpawnState::OnSpawn() {
    if (spawnerManager.CountEnemies() < MaxEnemies) spawnerManager.SpawnEnemy(1);
}

void InvasionSpawnState::OnSpawnBoss() {
    // The double boss needs a countdown that is still running and no boss around. The flag is set
    // before placing, so this branch runs once per state object.
    if (timeCountTenMinutes > TenMinutes && !spawnBossAfterTenMinutes && spawnBossCountdown > 0 && countBosses == 0 &&
        spawnerManager.CountBosses() == 0) {
        spawnBossCountdown = 0;
        spawnBossAfterTenMinutes = true;
        int placed = 0;
        for (int attempt = 0; attempt < DoubleBossAttempts && spawnerManager.CountBosses() < 2; ++attempt)
            placed += spawnerManager.SpawnBoss();
        // Only bosses that stand count: with none placed the countdown path tries again.
        countBosses += placed;
        return;
    }
    if (spawnBossCountdown > 0) spawnBossCountdown -= Step;
    // When no boss could be placed the count stays 0 and the countdown stays spent, so the next
    // update tries again.
    if (spawnBossCountdown <= 0 && countBosses == 0) countBosses = spawnerManager.SpawnBoss();
}

void InvasionSpawnState::ResetBoss() {
    countBosses = 0;
    spawnBossCountdown = static_cast<float>(engine::World::Current().random.Range(60, 120));
}

}  // namespace game::missions
