#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "minigame/levels/type_enemy.h"

namespace engine {
class Transform;
}

namespace game::minigame {

class ZavereDerEnemy;
class ZavereDerLevelManager;
class ZavereDerLevelObject;

// One station of a level: the route that leads to it, its spawn points and its sub-waves of
// enemies, all created hidden when the level loads and spawned in turn.
class ZavereDerWaveEnemy : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // ---- Operations ----
    // Creates every enemy of every sub-wave; false (logged) when the station's type has no
    // template, which fails the level's load.
    bool Initialize(ZavereDerLevelObject& level, ZavereDerLevelManager& manager);
    // Spawns the current sub-wave after delay seconds, one enemy every 0.2 s.
    void ActiveCurrentWave(float delay);
    // One enemy of the station died.
    void OnEnemyDie();
    // Hides every enemy of the station at once.
    void Clear();

    // ---- Template data ----
    std::vector<engine::Ref<engine::Transform>> spawnPoint;
    // Enemies of each sub-wave, in order.
    std::vector<int> wavesCount;
    // The player's route from the previous stop to this station.
    std::vector<engine::Ref<engine::Transform>> path;
    std::vector<engine::Ref<engine::Transform>> path2;
    TypeEnemy typeEnemy = TypeEnemy::All;
    // x: an enemy's index in the station's list, z: its size factor (y is not read).
    std::vector<engine::Vector3> sizeEnemy;

    // ---- State ----
    int waveIndex = 0;
    int waveEnemyCount = 0;
    int currentIndex = 0;
    std::vector<engine::Ref<ZavereDerEnemy>> listObject;
    engine::Ref<ZavereDerLevelObject> levelObject;

private:
    engine::Routine SpawnWave(float delay);
    std::vector<engine::Subscription> deaths_;
};

}  // namespace game::minigame
