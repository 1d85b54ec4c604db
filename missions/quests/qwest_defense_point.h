#pragma once

#include "engine/core/behaviour.h"

namespace game::missions {

class BaseTask;

// Carries a defense task's state.
class QwestDefensePoint : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void Initialize(int waves, bool hasBoss);
    // The defense is won: tells the quests.
    void EndTask();

    int waveCount = 0;
    int totalWaves = 0;
    bool hasBoss = false;
    float delayStart = 1.5f;
    BaseTask* Task = nullptr;

protected:
    void Update() override;
};

}  // namespace game::missions
