#pragma once

#include "combat/weapons/projectile.h"
#include "engine/math/types.h"

namespace engine {
class Rigidbody;
class SphereCollider;
struct Collision;
}  // namespace engine

namespace game::combat {

// A projectile that flies plain, or steers: first to a waypoint ahead of the launcher, then
// to a point (where it waits) or after an entity.
class HomingProjectile : public Projectile {
public:
    using Projectile::Projectile;

    using Projectile::Init;
    // The plain flight.
    void Init(player::HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
              player::DamageType damageType, float damageReduction) override;
    // Steered to the point.
    void Init(engine::Vector3 position, player::HitEntity* projectileOwner, float explosionMaxDamage,
              float projectileDamage, player::DamageType damageType, float damageReduction);
    // Steered after the entity.
    void Init(player::HitEntity* target, player::HitEntity* projectileOwner, float explosionMaxDamage,
              float projectileDamage, player::DamageType damageType, float damageReduction);
    void onHit() override;
    void DeInit() override;

    engine::Vector3 FirstPoint{0, 2, 3};
    float Speed = 10;
    float homingStep = 0;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<player::HitEntity> currentOwner;
    engine::Vector3 currentTargetPos{0, 0, 0};
    engine::Vector3 endPosition{0, 0, 0};
    engine::Vector3 startPosition{0, 0, 0};
    engine::Ref<player::HitEntity> currentTarget;
    bool homingToFirstPos = false;
    bool homingToTarget = false;
    bool haveTarget = false;
    bool havePosition = false;
    bool isSimple = false;
    engine::Ref<engine::SphereCollider> sphereCollider;

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Launch(player::HitEntity* projectileOwner, player::DamageType damageType, float damageReduction);
    void SteeredLaunch(float explosionMaxDamage, float projectileDamage);
    void EnableCollider(bool enabled);
    // Moves along the current leg toward the point; true once the leg is done.
    void StepToward(engine::Vector3 goal);
};

}  // namespace game::combat
