#pragma once

#include <string>
#include <vector>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "missions/invasion/auto_spawn_state.h"
#include "missions/invasion/invasion_spawn_state.h"
#include "missions/invasion/mission_spawn_state.h"

namespace game::missions {

class AIController;

// The city's single spawn director of the toilet-enemy mode: its state decides what to place
// every 0.5 s; enemies, bosses and allies come from "ToiletNodePool" at free sidewalk points
// and are registered with the enemy registry.
class ToiletSpawnerManager : public engine::Behaviour {
public:
    enum class SpawnType { Auto = 0, ExtraMission = 1, Invasion = 2 };

    static constexpr float slowUpdateTime = 0.5f;
    // Bosses are placed only this near the player.
    static constexpr float BossSpawnRange = 50;

    explicit ToiletSpawnerManager(engine::GameObject& owner);

    // The live director, or null.
    static ToiletSpawnerManager* Instance() { return engine::Instance<ToiletSpawnerManager>::Get(); }
    static ToiletSpawnerManager* InstanceOrNull() { return engine::Instance<ToiletSpawnerManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<ToiletSpawnerManager>::Exists(); }
    // The current state's level (0 without a director).
    static int GetLevel();
    // The current state's kind (Auto without a director).
    static SpawnType GetSpawnType();

    // Chooses the current state without entering it: the mission state while an extra
    // mission runs, else the older wave mode when its flag was set at the scene's start, else
    // the invasion.
    void SetState();
    // Enters the chosen state and starts its updates (once). At the scene's start unless the
    // scene waits for the player in free play (startInFreePlay off).
    void Begin();
    bool Begun() const { return begun; }
    // A boss died in the invasion or a mission.
    void ResetBoss();
    // The current state's wave failed (the player died) or completed.
    void ResetEnemy(bool isPlayerDie);
    // The rewarded ally: one camera man at the camera's target.
    void AddCameraMan();
    // Two to four enemies in a ring at one free point; how many were placed.
    int SpawnGroupEnemies();

    // Asks the traffic director for amount free sidewalk points and places one at each; how
    // many were placed.
    int SpawnEnemy(int amount);
    // One boss; how many were placed (a point beyond 50 m from the player places none).
    int SpawnBoss();
    // One automatic ally; counted in countAllies.
    void SpawnAlly();

    int CountEnemies() const;
    int CountBosses() const;
    int CountBossesAndEnemies() const { return CountEnemies() + CountBosses(); }

    void ShowBeginWave();
    void ShowWarningBoss();
    void ShowCompleteWave();

    std::string GetEnemyName();
    std::string GetEnemyNameForAutoSpawn();
    std::string GetEnemyNameForExtraMission();
    std::string GetBossName();

    ToiletSpawnerState* CurrentState() const { return currentSpawnState; }
    // The older wave mode's flag as read at the scene's start.
    bool UseOldEnemySpawn() const { return useOldEnemySpawn; }

    engine::Ref<AIController> aiController;
    // Off: in free play the chosen state waits for Begin (the city's invasion button).
    bool startInFreePlay = true;
    int countAllies = 0;
    std::vector<std::string> nameOfToilets;
    SpawnType spawnType = SpawnType::Auto;
    ToiletSpawnerState* currentSpawnState = nullptr;
    AutoSpawnState autoSpawnState;
    MissionSpawnState missionSpawnState;
    InvasionSpawnState invasionSpawnState;

    // What the director placed over its life, for the session summary.
    struct Placed {
        int enemies = 0;
        int bosses = 0;
        int allies = 0;
        int refusedBosses = 0;
    };
    const Placed& PlacedCounts() const { return placed; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override {
        if (begun) slowUpdateProc.ProceedOnFixedUpdate();
    }

private:
    void SpawnEnemyAtPosition(const engine::Vector3& p);
    bool SpawnBossAtPosition(const engine::Vector3& p);
    void SpawnCameraAtPosition(const engine::Vector3& p);
    void SpawnGroupEnemyAtPosition(const engine::Vector3& origin, int& placedCount);
    engine::Transform* TakeFromPool(const std::string& name, const engine::Vector3& p);
    int Random(int min, int maxExclusive);
    int StateLevel() const { return currentSpawnState != nullptr ? currentSpawnState->GetLevel() : 0; }

    core::SlowUpdateProc slowUpdateProc;
    bool useOldEnemySpawn = false;
    bool begun = false;
    Placed placed;
};

}  // namespace game::missions
