/*
 * Runs one frame of a boss's graph: a state's actions act first, then its transitions are asked in
 * order until the controller accepts a change of state.
 */
#include "missions/bosses/boss_state_machine.h"

#include "missions/bosses/boss_state_controller.h"

namespace game::missions {

void State::UpdateState(StateController& controller) const {
    for (const auto& action : actions) {
        if (action) action->Act(controller);
    }
    for (const Transition& transition : transitions) {
        // A transition without a decision counts as a false answer, so it tries falseState.
        const bool answer = transition.decision && transition.decision->Decide(controller);
        // An empty outcome falls through to the next transition.
        if (controller.TransitionToState(answer ? transition.trueState : transition.falseState)) return;
    }
}

const State* AIGraph::FindState(std::string_view stateName) const {
    for (const auto& state : states) {
        if (state->name == stateName) return state.get();
    }
    return nullptr;
}

}  // namespace game::missions
