/*
 * Keeps the boss's current state and the time spent in it. SetupAI picks the start state, Update
 * advances the timer and runs the state, and TransitionToState swaps it.
 */
#include "missions/bosses/boss_state_controller.h"

#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/time/time.h"

namespace game::missions {

void StateController::SetupAI(bool aiActivationFromManager, const std::vector<MissionPoint>& wayPointsFromManager) {
    m_WayPoints = wayPointsFromManager;
    aiActive = aiActivationFromManager;
    // Without a graph the current state is left as it was; if that is null, Update does nothing.
    if (aiActive && m_AiGragh) {
        m_CurrentState = m_AiGragh->m_StartState;
        stateTimeElapsed = 0;
    }
    if (auto* agent = GetGameObject().GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(aiActive);
}

bool StateController::TransitionToState(const State* next) {
    if (next == nullptr) return false;
    m_CurrentState = next;
    stateTimeElapsed = 0;
    return true;
}

void StateController::UpdateState() {
    if (m_CurrentState != nullptr) m_CurrentState->UpdateState(*this);
}

void StateController::Update() {
    if (!aiActive || m_CurrentState == nullptr) return;
    // Advanced before the state runs, so its decisions see this frame's time included.
    stateTimeElapsed += engine::Time::DeltaTime();
    UpdateState();
}

}  // namespace game::missions
