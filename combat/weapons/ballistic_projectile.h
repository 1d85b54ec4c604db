/*
 * Declares the physics-flown explosive shot; each launch goes through Init, and the contact
 * handler leads to onHit and then DeInit.
 */
#pragma once

#include "combat/weapons/projectile.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace game::combat {

// A projectile that flies under physics and explodes on its first contact.
class BallisticProjectile : public Projectile {
public:
    using Projectile::Projectile;

    using Projectile::Init;
    void Init(player::HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
              player::DamageType damageType, float damageReduction) override;
    void onHit() override;
    void DeInit() override;
    // Stays true after the hit, even back in the pool, until the next Init.
    bool IsHitted() const { return isHitted; }
    player::HitEntity* CurrentOwner() const { return currentOwner.Get(); }

    engine::Prefab DetachedTrail;
    float DetachedTrailLifeTime = 2;
    engine::Ref<engine::Rigidbody> rigidBody;
    // Blast strength for the current flight, recomputed by Init from the base fields and the
    // owner's multipliers; a value written before Init is lost.
    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<player::HitEntity> currentOwner;
    engine::Ref<engine::Collider> _collider;
    bool isHitted = false;
};

}  // namespace game::combat
