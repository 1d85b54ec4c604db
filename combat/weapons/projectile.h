#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"
#include "vocabulary/player/damage_type.h"

namespace engine {
class TrailRenderer;
}

namespace game::player {
class HitEntity;
}

namespace game::combat {

// A pooled projectile a launcher sends from its muzzle: it strikes what it touches and then sets
// off a pooled explosion.
class Projectile : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The impact: the explosion, then back to the pool.
    virtual void onHit() = 0;
    // The launch with the projectile's own explosion and no direct damage.
    virtual void Init(player::HitEntity* projectileOwner) {
        Init(projectileOwner, 0, -1, player::DamageType::Explosion, 0);
    }
    // The launch; -1 for a damage keeps the projectile's own value.
    virtual void Init(player::HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
                      player::DamageType damageType, float damageReduction) = 0;
    virtual void DeInit() = 0;

    engine::Prefab ExplosionPrefab;
    engine::Ref<engine::TrailRenderer> Trail;
    float ExplosionRange = 5;
    float ExplosionDamage = 100;
    float ExplosionForce = 1000;
    float ProjectileDamage = 0;
    player::DamageType HitDamageType = player::DamageType::Explosion;
    float DefenceIgnorance = 0;

protected:
    // The trail cleared and shown at launch.
    void ShowTrail();
    void HideTrail();
};

}  // namespace game::combat
