#pragma once

#include "engine/core/behaviour.h"
#include "missions/bosses/mission_state.h"

namespace game::missions {

// Runs the boss missions of the city as a small state machine. (So far its state, which the
// quests read before starting a spontaneous quest.)
class MissionManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // No mission is offered, running or ending.
    bool MissionInactive() const { return m_State == MissionState::Inactive; }

    MissionState m_State = MissionState::Inactive;
    MissionState m_NextState = MissionState::Inactive;
    // Seconds left before m_NextState while in TimedTransition.
    float m_TransitionTime = 0;
};

}  // namespace game::missions
