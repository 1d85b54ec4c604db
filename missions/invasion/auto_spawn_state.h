#pragma once

#include <string>

#include "missions/invasion/toilet_spawner_state.h"

namespace game::missions {

// The older wave mode: numbered waves, each closed by a boss from level 2 on; the level is
// stored, so a new session goes on from the last completed wave.
class AutoSpawnState : public ToiletSpawnerState {
public:
    static constexpr const char* LevelKey = "levelZorvik";
    static constexpr int MaxRegisteredEnemies = 7;

    using ToiletSpawnerState::ToiletSpawnerState;

    void OnEnter() override;
    void OnUpdate() override;
    void OnReset() override;
    void OnCountdownDelay() override;
    void OnSpawn() override;
    void OnSpawnBoss() override;
    void OnWaveComplete() override;
    void OnWaveFail() override { OnReset(); }

    float slowUpdateTime = 0.5f;
};

}  // namespace game::missions
