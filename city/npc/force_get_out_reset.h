#pragma once

#include "engine/animation/state_machine_behaviour.h"

namespace game::city {

// Clears the animator's forced get-out flag near the end of the get-out state, once per entry.
class ForceGetOutReset : public engine::StateMachineBehaviour {
public:
    static constexpr float ResetNormalizedTime = 0.9f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    bool reseted = false;
};

}  // namespace game::city
