/*
 * Entering the state re-arms the reset; the first update past 0.9 of the state's normalized time
 * clears the bool, and reseted stops later updates from clearing it again.
 */
#include "city/npc/force_get_out_reset.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_state_info.h"

namespace game::city {

void ForceGetOutReset::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    reseted = false;
}

void ForceGetOutReset::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (state.normalizedTime > ResetNormalizedTime && !reseted) {
        animator.SetBool("ForceGet", false);
        reseted = true;
    }
}

}  // namespace game::city
