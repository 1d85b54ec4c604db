#pragma once

#include "combat/weapons/ranged_weapon.h"

namespace game::combat {

// A minigun: it spins up while fire is held and fires only above its shooting speed.
class MinigunRangedWeapon : public RangedWeapon {
public:
    using RangedWeapon::RangedWeapon;

    RangedAttackState GetRangedAttackState() override;
    void DeInit() override;

    engine::Ref<engine::GameObject> RotatedObject;
    engine::Ref<engine::Transform> RotationAxisY;
    float RotateToShooting = 10;
    float CrankingCounter = 1;
    float currentRotateSpeed = 0;

protected:
    void FixedUpdate() override;
};

}  // namespace game::combat
