/*
 * Starts the weapon's melee attack from the animation, on the first update after a state is
 * entered.
 */
#include "combat/weapons/melee_hit_assistant.h"

#include "combat/weapons/weapon_controller.h"
#include "core/scenes/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::combat {

void MeleeHitAssistant::FindController(engine::Animator& animator) {
    if (weaponController) return;
    weaponController.Reset(animator.GetGameObject().GetComponent<WeaponController>());
    if (!weaponController && core::GameManager::ShowDebugs()) engine::Log::Error("Can't find WeaponController");
}

void MeleeHitAssistant::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    previousInteger = 0;
    // The attack number is taken at entry, so a later change of the parameter does not alter the
    // attack already begun.
    meleeAttackState = animator.GetInteger("Melee");
    FindController(animator);
}

void MeleeHitAssistant::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (previousInteger != 0) return;
    // The latch closes before the controller is looked up: 0 means not yet reported, 1 reported.
    // Without it the attack would start again on every update.
    previousInteger = 1;
    FindController(animator);
    if (WeaponController* weapons = weaponController.Get()) weapons->MeleeWeaponAttack(meleeAttackState);
}

}  // namespace game::combat
