#pragma once

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/ref.h"

namespace game::combat {
class WeaponController;
}

namespace game::player {

// On the shooting states of the hero's animation: fires the weapon in hand at the state's first
// update and again each update past 90 % of its pass (a looping state keeps firing; the
// weapon's own delay limits the shots), and ends the attack when the state is left.
class ShootingAssistant : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::Ref<combat::WeaponController> weaponController;
    bool shooted = false;
};

}  // namespace game::player
