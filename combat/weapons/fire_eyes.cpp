/*
 * Ties the beams' animation to firing: Attack runs it at normal speed and EndAttack freezes it.
 */
#include "combat/weapons/fire_eyes.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "player/body/player.h"

namespace game::combat {

void FireEyes::Attack(player::HitEntity* owner) {
    RangedWeapon::Attack(owner);
    if (engine::Animator* beams = weaponAnimator.Get()) beams->speed = 1;
}

void FireEyes::EndAttack() {
    RangedWeapon::EndAttack();
    // Speed 0 holds the animation at its current frame rather than rewinding it.
    if (engine::Animator* beams = weaponAnimator.Get()) beams->speed = 0;
}

}  // namespace game::combat
