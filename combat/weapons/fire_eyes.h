#pragma once

#include "combat/weapons/ranged_weapon.h"

namespace engine {
class Animator;
}

namespace game::combat {

// The hero's laser eyes: a gun whose beams' animation runs while it shoots.
class FireEyes : public RangedWeapon {
public:
    using RangedWeapon::RangedWeapon;

    void Attack(player::HitEntity* owner) override;
    using RangedWeapon::Attack;
    void EndAttack() override;

    // The second eye (its beam is drawn by the eyes' tracer).
    engine::Ref<engine::Transform> SecondMuzzle;
    engine::Ref<engine::Animator> weaponAnimator;
};

}  // namespace game::combat
