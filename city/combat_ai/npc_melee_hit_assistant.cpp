/*
 * State entry looks up the weapon handler and stores the attack number; the first update after it
 * spends the single strike.
 */
#include "city/combat_ai/npc_melee_hit_assistant.h"

#include "city/combat_ai/smart_humanoid_weapon_controller.h"
#include "engine/animation/animator.h"

namespace game::city {

void NPCMeleeHitAssistant::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    weaponController.Find(animator);
    meleeAttackState = animator.GetInteger("Melee");
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (hitted) return;
    if (SmartHumanoidWeaponController* weapons = weaponController.Get()) weapons->MeleeWeaponAttack(meleeAttackState);
    // Set even when no handler was found, so the strike is not retried before the next entry.
    hitted = true;
}

}  // namespace game::city
