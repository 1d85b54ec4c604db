#pragma once

#include "engine/animation/animator_state_info.h"

namespace engine {

class Animator;

// Logic attached to a state of an animator's state machine; each animator gets its own copy.
// The state passed in is the one the behaviour is attached to.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // The state started (its transition in began, or it was played).
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    // Each animator step while the state plays (also while it blends in or out).
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    // The state stopped (the transition out ended, or another state was played).
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    // After the step's root motion is known, before it is applied.
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    // In the layer's inverse-kinematics pass.
    virtual void OnStateIK(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
};

}  // namespace engine
