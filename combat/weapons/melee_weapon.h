#pragma once

#include <vector>

#include "combat/weapons/weapon.h"

namespace game::combat {

// Hand weapons: attack animations picked at random. (So far the choice of the attack; the
// damage triggers come with the melee weapons themselves.)
class MeleeWeapon : public Weapon {
public:
    using MeleeWeaponType = combat::MeleeWeaponType;

    // One attack: its animation and its length.
    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::None;
        float AnimationLength = 0;
    };

    explicit MeleeWeapon(engine::GameObject& owner);

    // Idle while on cooldown, None without attacks, else a random attack's animation.
    MeleeAttackState GetMeleeAttackState() const;

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;
};

}  // namespace game::combat
