/*
 * Drives a mission's spawning from a few counters: each update times the banner, adds enemies,
 * adds bosses and then checks whether the wave is over. Which rules apply depends on missionType,
 * read once on entry. Only ClearWaves raises checkWaveComplete, so only that kind passes through
 * CheckWaveComplete, which either shows the win or calls OnReset to begin the next wave.
 */
#include "missions/invasion/mission_spawn_state.h"

#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"

namespace game::missions {

void MissionSpawnState::OnEnter() {
    ToiletSpawnerState::OnEnter();
    spawnerManager.spawnType = ToiletSpawnerManager::SpawnType::ExtraMission;
    ToiletEnemy::SetSpawnType(ToiletSpawnerManager::SpawnType::ExtraMission);
    // Must come before OnReset, which chooses the spawn delay by the missionType read here.
    Initialize();
    OnReset();
}

void MissionSpawnState::Initialize() {
    level = ExtraMissionGamePlay::CurrentLevel();
    missionType = ExtraMissionGamePlay::MissionType();
    currentWave = 0;
    const ExtraMissionGamePlay* run = ExtraMissionGamePlay::Instance();
    totalWaves = run != nullptr ? run->GetRequireWaves() : 0;
}

// The boss step precedes the wave check, so a boss placed in this update is already counted when
// the wave is tested for being empty.
void MissionSpawnState::OnUpdate() {
    ToiletSpawnerState::OnUpdate();
    OnCountdownDelay();
    OnSpawn();
    OnSpawnBoss();
    CheckWaveComplete();
}

void MissionSpawnState::OnReset() {
    ToiletSpawnerState::OnReset();
    isStartGen = false;
    countBosses = 0;
    // Read again for each wave. With no run controller the delay and the enemy quota keep their
    // earlier values.
    if (const ExtraMissionGamePlay* run = ExtraMissionGamePlay::Instance()) {
        delayBeginSpawn = run->GetDelaySpawn();
        requireEnemies = run->GetRequireEnemies();
    }
    checkWaveComplete = false;
    isWaveCompleted = false;
    switch (missionType) {
        case ExtraMissionType::KillEnemies:
            configureDelaySpawn = 1.5f;
            break;
        case ExtraMissionType::KillBosses:
            configureDelaySpawn = 3;
            break;
        case ExtraMissionType::ClearWaves:
        case ExtraMissionType::Survival:
            configureDelaySpawn = 2;
            break;
        case ExtraMissionType::None:
            break;
    }
}

void MissionSpawnState::OnCountdownDelay() {
    // Times only the banner; spawning does not wait for it.
    if (isStartGen) return;
    delayBeginSpawn -= Step;
    if (delayBeginSpawn <= 0) {
        isStartGen = true;
        spawnerManager.ShowBeginWave();
    }
}

void MissionSpawnState::OnSpawn() {
    const int n = spawnerManager.CountEnemies();
    switch (missionType) {
        case ExtraMissionType::KillEnemies:
            // With nine or more enemies standing the counter pauses too, so the remaining delay
            // continues once some have fallen. The quota is tested before a group is placed and
            // can be overshot: with 10 required and 9 counted, a full group of three makes 12.
            if (n > 8 || countEnemies >= requireEnemies) return;
            delaySpawnCounter -= Step;
            if (delaySpawnCounter <= 0) {
                countEnemies += spawnerManager.SpawnEnemy(3);
                delaySpawnCounter = configureDelaySpawn;
            }
            return;
        case ExtraMissionType::KillBosses:
            // No quota here: plain enemies keep coming for as long as the mission runs, paused
            // only while more than six stand.
            if (n > 6) return;
            delaySpawnCounter -= Step;
            if (delaySpawnCounter <= 0) {
                countEnemies += spawnerManager.SpawnEnemy(1);
                delaySpawnCounter = 3;
            }
            return;
        case ExtraMissionType::ClearWaves:
            if (n > 8 || countEnemies >= requireEnemies) return;
            delaySpawnCounter -= Step;
            if (delaySpawnCounter <= 0) {
                countEnemies += spawnerManager.SpawnEnemy(2);
                delaySpawnCounter = 2;
            }
            return;
        case ExtraMissionType::Survival:
            if (n > 8 || countEnemies >= requireEnemies) return;
            delaySpawnCounter -= Step;
            // Survival alone waits for the counter to pass below zero.
            if (delaySpawnCounter < 0) {
                countEnemies += spawnerManager.SpawnEnemy(2);
                delaySpawnCounter = 2;
            }
            return;
        case ExtraMissionType::None:
            return;
    }
}

void MissionSpawnState::OnSpawnBoss() {
    switch (missionType) {
        case ExtraMissionType::KillBosses:
            // The first boss comes at once; after that a new one is placed when none is left
            // standing. If placing fails the count is 0 again and the first branch retries on the
            // next update.
            if (countBosses <= 0)
                countBosses += spawnerManager.SpawnBoss();
            else if (spawnerManager.CountBosses() == 0)
                countBosses = spawnerManager.SpawnBoss();
            return;
        case ExtraMissionType::ClearWaves:
            // The flag lets the boss be requested once per wave and also opens CheckWaveComplete;
            // OnReset lowers it for the next wave.
            if (countEnemies >= requireEnemies && !checkWaveComplete) {
                checkWaveComplete = true;
                spawnerManager.SpawnBoss();
            }
            return;
        case ExtraMissionType::KillEnemies:
        case ExtraMissionType::Survival:
            if (countEnemies >= requireEnemies && countBosses <= 0) {
                const int bosses = spawnerManager.SpawnBoss();
                // Starts the enemy quota over, so plain enemies go on spawning beside the boss.
                // The positive countBosses keeps this branch shut until that count is cleared.
                countEnemies = 0;
                countBosses += bosses;
            }
            return;
        case ExtraMissionType::None:
            return;
    }
}

void MissionSpawnState::CheckWaveComplete() {
    // A wave is over only after its boss was requested and nobody is left. isWaveCompleted stays
    // set after the last wave, so the win is shown once and not on every later update.
    if (!checkWaveComplete || isWaveCompleted || spawnerManager.CountBossesAndEnemies() != 0) return;
    isWaveCompleted = true;
    currentWave += 1;
    ExtraMissionGamePlay* run = ExtraMissionGamePlay::Instance();
    // With three waves the counter reads 1 and 2 after the first two, which go on to the next
    // wave, and 3 after the last, which wins.
    if (currentWave >= totalWaves) {
        if (run != nullptr) run->ShowPopupWin();
        return;
    }
    spawnerManager.ShowCompleteWave();
    if (run != nullptr) run->UpdateClearWavesMission();
    // Comes last because it lowers both wave flags and reads the run's numbers after the run has
    // been told of the cleared wave.
    OnReset();
}

}  // namespace game::missions
