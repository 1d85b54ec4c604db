#pragma once

namespace game::missions {

class ToiletSpawnerManager;

// One way of supplying the streets with enemies. The director keeps all three states for its
// life, so a state's counters survive leaving and re-choosing it.
class ToiletSpawnerState {
public:
    explicit ToiletSpawnerState(ToiletSpawnerManager& spawnerManager) : spawnerManager(spawnerManager) {}
    virtual ~ToiletSpawnerState() = default;
    ToiletSpawnerState(const ToiletSpawnerState&) = delete;
    ToiletSpawnerState& operator=(const ToiletSpawnerState&) = delete;

    virtual void OnEnter() { isCurrentState = true; }
    // Every 0.5 s: here the automatic allies, up to numberOfAllies over the director's life.
    virtual void OnUpdate();
    virtual void OnExit() { isCurrentState = false; }
    // A new wave: nothing spawned yet, the spawn counter back at the interval.
    virtual void OnReset();
    virtual void OnCountdownDelay() {}
    virtual void OnSpawn() {}
    virtual void OnSpawnBoss() {}
    virtual void OnWaveComplete() {}
    virtual void OnWaveFail() {}
    virtual void ResetBoss() { countBosses = 0; }
    virtual bool IsSpawnBossAfterTenMinutes() const { return false; }

    int GetLevel() const { return level; }

    ToiletSpawnerManager& spawnerManager;
    bool isCurrentState = false;
    int level = 0;
    bool isStartGen = false;
    float delayBeginSpawn = 15;
    float configureDelaySpawn = 0;
    float delaySpawnCounter = 0;
    int requireEnemies = 0;
    int countEnemies = 0;
    int countBosses = 0;
    int numberOfAllies = 3;
    bool checkForSpawnBoss = false;

protected:
    static constexpr float Step = 0.5f;
};

}  // namespace game::missions
