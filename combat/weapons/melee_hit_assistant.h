#pragma once

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/ref.h"

namespace game::combat {

class WeaponController;

// On the melee states of the hero's animation: once per entry, tells the weapon controller
// which attack began ("Melee" at the entry), so the weapon arms its trigger.
class MeleeHitAssistant : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    engine::Ref<WeaponController> weaponController;
    int previousInteger = 0;
    int meleeAttackState = 0;

private:
    void FindController(engine::Animator& animator);
};

}  // namespace game::combat
