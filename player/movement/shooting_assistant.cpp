/*
 * Ties weapon fire to an animation state: entry derives a speed parameter from the weapon's delay,
 * updates attack while shooted is false, and exit ends the attack. The controller found on the
 * animator's object is kept for later calls; a failed lookup is repeated on the next entry.
 */
#include "player/movement/shooting_assistant.h"

#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::player {

void ShootingAssistant::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!weaponController) {
        weaponController.Reset(animator.GetGameObject().GetComponent<combat::WeaponController>());
        if (!weaponController) engine::Log::Error("Can't find WeaponController");
    }
    if (combat::WeaponController* weapons = weaponController.Get()) {
        // A zero delay would divide by zero, so ShootSpeed is then left alone; a delay of 0.5
        // gives 2.
        if (const combat::Weapon* weapon = weapons->CurrentWeapon(); weapon != nullptr && weapon->AttackDelay > 0) {
            animator.SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
        }
    }
    // A pass left before 90 % leaves the flag set; clearing it lets the next entry fire.
    shooted = false;
}

void ShootingAssistant::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state, int) {
    combat::WeaponController* weapons = weaponController.Get();
    if (!shooted && weapons != nullptr) {
        weapons->AttackWithWeapon();
        shooted = true;
    }
    if (state.normalizedTime > 0.9f) shooted = false;
}

void ShootingAssistant::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (combat::WeaponController* weapons = weaponController.Get()) weapons->EndAttackWithWeapon();
}

}  // namespace game::player
