#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"
#include "minigame/levels/type_enemy.h"

namespace game::minigame {

class ZavereDerGameManager;
class ZavereDerLevelObject;

// An enemy template and the kind it makes, so a station's choice knows the kind beforehand.
struct EnemyTemplate {
    engine::Prefab prefab;
    TypeEnemy typeEnemy = TypeEnemy::Ground;
};

// Loads the mini-game's levels from their templates (level n is template n - 1), places the
// player at a level's start and opens the upgrade popup before each one.
class ZavereDerLevelManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Joins onStartGame, then loads the stored level.
    void Initialize(ZavereDerGameManager& manager);
    // Replaces the live level by template level - 1; a template that cannot be set up is
    // logged and leaves no level.
    void LoadLevel(int level);
    // From the win and lose popups: onResetGame, then the stored level.
    void NextLevel();
    void RetryLevel();

    std::vector<EnemyTemplate> enemyPrefabs;
    std::vector<engine::Prefab> levelObjects;
    engine::Ref<ZavereDerLevelObject> currentLevel;
    engine::Ref<ZavereDerGameManager> gameManager;

private:
    void OnStartGame();
    engine::Subscription startGame_;
};

}  // namespace game::minigame
