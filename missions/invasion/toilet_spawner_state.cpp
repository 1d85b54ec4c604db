#include "missions/invasion/toilet_spawner_state.h"

#include "missions/invasion/toilet_spawner_manager.h"

namespace game::missions {

void ToiletSpawnerState::OnUpdate() {
    // countAllies never falls, so dead allies are not replaced.
    if (spawnerManager.countAllies < numberOfAllies) spawnerManager.SpawnAlly();
}

void ToiletSpawnerState::OnReset() {
    isStartGen = false;
    checkForSpawnBoss = false;
    countEnemies = 0;
    countBosses = 0;
    delaySpawnCounter = configureDelaySpawn;
}

}  // namespace game::missions
