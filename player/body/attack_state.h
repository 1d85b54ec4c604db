#pragma once

#include "vocabulary/combat/weapon_types.h"

namespace game::player {

// A humanoid's attack wish and its result for one step, handed to the animation controller.
struct AttackState {
    combat::MeleeAttackState MeleeAttackState = combat::MeleeAttackState::None;
    combat::RangedAttackState RangedAttackState = combat::RangedAttackState::None;
    combat::RangedWeaponType RangedWeaponType = combat::RangedWeaponType::None;
    combat::MeleeWeaponType MeleeWeaponType = combat::MeleeWeaponType::Hand;
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace game::player
