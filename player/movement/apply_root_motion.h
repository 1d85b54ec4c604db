#pragma once

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
}

namespace game::player {

// On states whose animation carries the body (vaults and climbs): the rigid body takes the
// animation's root motion as its velocity, vertical motion included.
class ApplyRootMotion : public engine::StateMachineBehaviour {
public:
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::Ref<engine::Rigidbody> rb;
};

}  // namespace game::player
