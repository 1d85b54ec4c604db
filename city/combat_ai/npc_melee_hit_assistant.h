#pragma once

#include "city/combat_ai/npc_shooting_assistant.h"
#include "engine/animation/state_machine_behaviour.h"

namespace game::city {

// On the NPC's melee states: strikes once per entry with the attack "Melee" named at the entry.
class NPCMeleeHitAssistant : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    NPCWeaponControllerLink weaponController;
    int meleeAttackState = 0;
    bool hitted = false;
};

}  // namespace game::city
