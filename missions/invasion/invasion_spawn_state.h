#pragma once

#include "missions/invasion/toilet_spawner_state.h"

namespace game::missions {

// Endless free play: the level rises with time, up to 15 plain enemies at once, a boss every
// minute or two and, once after ten minutes, two at a time.
class InvasionSpawnState : public ToiletSpawnerState {
public:
    static constexpr int MaxLevel = 50;
    static constexpr int MaxEnemies = 15;
    static constexpr float TenMinutes = 600;
    // Placement tries of the double boss in its one update: no free point near the player
    // would otherwise keep it trying without end.
    static constexpr int DoubleBossAttempts = 8;

    using ToiletSpawnerState::ToiletSpawnerState;

    void OnEnter() override;
    void OnUpdate() override;
    void OnSpawn() override;
    void OnSpawnBoss() override;
    void ResetBoss() override;

    float spawnBossCountdown = 0;
    float levelUpCountdown = 1;
    float timeCountTenMinutes = 0;
    bool spawnBossAfterTenMinutes = false;
    float slowUpdateTime = 0.5f;
};

}  // namespace game::missions
