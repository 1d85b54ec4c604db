#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game::minigame {

class ZavereDerGameManager;
class ZavereDerLevelManager;
class ZavereDerWaveEnemy;

// One level: a start point, an end point and its stations in order. Clearing a station walks
// the player to the next; clearing the last walks the hands to the end and wins.
class ZavereDerLevelObject : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Sets up every station in order; false when one cannot be set up.
    bool Initialize(ZavereDerGameManager& manager, ZavereDerLevelManager& levels);
    // Hides the previous station's enemies and spawns the current station's first sub-wave.
    void ActiveLevel();
    // 0.3 s on, walks the player to the next station, or to the end and then wins.
    void StartMove();

    std::vector<engine::Ref<ZavereDerWaveEnemy>> waves;
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> endPos;
    int indexWave = 0;
    engine::Ref<ZavereDerGameManager> gameManager;

private:
    engine::Routine Move();
};

}  // namespace game::minigame
