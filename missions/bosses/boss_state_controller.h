#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "missions/bosses/boss_state_machine.h"
#include "missions/bosses/mission_point.h"

namespace game::missions {

class BossHitEntity;
class BossMovment;
class BossShooting;

// Runs the boss's graph every frame: the current state's actions, then its transitions.
class StateController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Stores the way points and whether the machine runs; a running one starts in the graph's
    // start state. The navigation agent is on exactly while the machine runs.
    void SetupAI(bool aiActivationFromManager, const std::vector<MissionPoint>& wayPointsFromManager);
    // Moves to next (timer back to 0); false and no change when next is empty.
    bool TransitionToState(const State* next);
    bool CheckIfCountDownElapsed(float duration) const { return duration <= stateTimeElapsed; }
    void OnExitState() { stateTimeElapsed = 0; }
    // One pass of actions and transitions without advancing the timer.
    void UpdateState();

    const State* currentState() const { return m_CurrentState; }

    std::shared_ptr<AIGraph> m_AiGragh;
    engine::Ref<engine::Transform> eyes;
    EnemyStats m_EnemyStats;
    engine::Ref<BossHitEntity> m_HitEntity;
    engine::Ref<BossMovment> m_Movment;
    engine::Ref<BossShooting> m_Shooting;
    std::vector<MissionPoint> m_WayPoints;
    int32_t nextWayPoint = 0;
    engine::Ref<engine::Transform> chaseTarget;
    float stateTimeElapsed = 0;
    bool aiActive = false;

protected:
    void Update() override;

private:
    const State* m_CurrentState = nullptr;
};

}  // namespace game::missions
