#pragma once

#include "combat/weapons/ranged_weapon.h"

namespace engine {
class Rigidbody;
}

namespace game::combat {

class Projectile;

// A launcher: its shots are pooled projectiles from the muzzle instead of rays.
class RangeWeaponProjectile : public RangedWeapon {
public:
    static constexpr float MinDistanceForShoot = 1;

    using RangedWeapon::RangedWeapon;

    // The player's form, through the crosshair; point blank the blast goes off at once. A
    // launcher of homing projectiles launches them steered (HomingShot).
    void Attack(player::HitEntity* owner) override;
    // Vehicle guns and NPCs: along the direction, no scatter, no point blank.
    void Attack(player::HitEntity* owner, engine::Vector3 direction) override;
    using RangedWeapon::Attack;
    // A homing projectile to a point.
    void HomingAttack(player::HitEntity* owner, engine::Vector3 targetPosition);
    // A homing projectile after an entity; nothing (and nothing spent) at the owner itself.
    void HomingAttack(player::HitEntity* owner, player::HitEntity* target);

    engine::Prefab Projectile;
    float ProjectileSpeedRate = 50;
    float CurveRate = 0;
    engine::Ref<engine::Rigidbody> BaseRigidbody;

private:
    // The template's projectile, read off one inactive copy kept under the launcher.
    const combat::Projectile* TemplateProjectile();
    combat::Projectile* TakeProjectile();
    // After the aim assist's target when it has one, else to the point under the crosshair.
    void HomingShot(player::HitEntity* owner);
    void Launch(combat::Projectile& projectile, engine::Vector3 direction);
    engine::Vector3 BaseVelocity() const;

    engine::Ref<combat::Projectile> templateCopy;
};

}  // namespace game::combat
