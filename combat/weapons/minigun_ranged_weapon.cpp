/*
 * Holds back fire until the barrel has spun up. State requests add speed, while the fixed step
 * turns the barrel and slows it after a pause; the two share currentRotateSpeed and
 * lastAttackTime.
 */
#include "combat/weapons/minigun_ranged_weapon.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace game::combat {

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = engine::Time::ScaledTime();
    if (currentRotateSpeed <= RotateToShooting) {
        currentRotateSpeed += engine::Time::DeltaTime() * CrankingCounter;
        // Stamping the time during spin-up keeps FixedUpdate from slowing the barrel meanwhile.
        // Called every frame with the default values, the speed gains 1 per second and needs about
        // ten seconds to pass 10.
        lastAttackTime = engine::Time::ScaledTime();
        return RangedAttackState::Idle;
    }
    return RangedWeapon::GetRangedAttackState();
}

void MinigunRangedWeapon::FixedUpdate() {
    if (currentRotateSpeed <= 0) return;
    if (engine::Transform* axis = RotationAxisY.Get()) {
        if (engine::GameObject* rotated = RotatedObject.Get()) {
            engine::Transform& t = rotated->GetTransform();
            t.RotateAround(t.Position(), axis->Up(), currentRotateSpeed);
        }
    } else if (engine::GameObject* rotated = RotatedObject.Get()) {
        rotated->GetTransform().Rotate({currentRotateSpeed, 0, 0});
    }
    // With an AttackDelay of 0.1, slowing begins 1.1 seconds after the last stamp.
    if (engine::Time::ScaledTime() > lastAttackTime + AttackDelay + 1) {
        currentRotateSpeed -= engine::Time::DeltaTime() * CrankingCounter;
    }
}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    // The next use has to spin up from rest.
    currentRotateSpeed = 0;
}

}  // namespace game::combat
