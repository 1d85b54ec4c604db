#pragma once

#include "missions/extra/extra_mission_game_play.h"
#include "missions/invasion/toilet_spawner_state.h"

namespace game::missions {

// The spawning of a running extra mission: the run controller gives the numbers, this state
// reports cleared waves and the last wave's win.
class MissionSpawnState : public ToiletSpawnerState {
public:
    using ToiletSpawnerState::ToiletSpawnerState;

    void OnEnter() override;
    void OnUpdate() override;
    void OnReset() override;
    void OnCountdownDelay() override;
    void OnSpawn() override;
    void OnSpawnBoss() override;
    // Level, kind and wave count from the running mission.
    void Initialize();
    // After a wave's boss and every enemy are gone: the win after the last wave, else the next.
    void CheckWaveComplete();

    ExtraMissionType missionType = ExtraMissionType::None;
    int currentWave = 0;
    int totalWaves = 0;
    bool checkWaveComplete = false;
    bool isWaveCompleted = false;
};

}  // namespace game::missions
