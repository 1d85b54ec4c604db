#pragma once

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace game::missions {

class BaseTask;

// Carries a defense task's state and runs the defense: after its start delay the hero holds
// out wave after wave, each for WaveLength seconds, and the defense is won when the last one
// is over.
class QwestDefensePoint : public engine::Behaviour {
public:
    static constexpr float WaveLength = 30;

    using Behaviour::Behaviour;

    // Starts the defense afresh.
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

private:
    engine::Routine Defense();

    engine::RoutineHandle defense;
};

}  // namespace game::missions
