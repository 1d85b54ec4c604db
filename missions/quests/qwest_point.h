#pragma once

#include "engine/core/behaviour.h"

namespace game::missions {

class BaseTask;

// A place the player must reach on foot; it reports to its task once and goes back to the pool.
class QwestPoint : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    BaseTask* Task = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// A place to drive to: reports every entry of the player's body; its task decides and returns it.
class QwestVehiclePoint : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Sizes the trigger sphere, when the point has one.
    void SetRadius(float triggerRadius);

    BaseTask* Task = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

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
