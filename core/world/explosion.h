#pragma once

#include <cstdint>
#include <vector>

#include "core/pools/i_initable.h"
#include "core/world/effect.h"
#include "core/world/force_multipliers.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"
#include "vocabulary/player/damage_type.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game::player {
class HitEntity;
}

namespace game::core {

enum class ExplodableTypes { None = 0, Rigidbody = 1, HitEntity = 2, BodyPartDMGReceiver = 3, PDO = 4, Ragdoll = 5 };

// The one-shot blast of rockets, grenades, wrecks and smashes: taken from the pool at the
// blast point, it damages and pushes what is around it with linear falloff, once per entity and
// only in line of sight, then goes back to the pool.
class Explosion : public Effect, public IInitable {
public:
    static constexpr float MinMassToBeExploded = 4.5f;

    using Effect::Effect;

    // The blast with this push at the centre.
    void Init(player::HitEntity* initiator, float maxDamage, float explosionRange, float explosionForce,
              const std::vector<engine::GameObject*>& ignored);
    // The blast with the current push.
    void Init(player::HitEntity* initiator, float maxDamage, float explosionRange,
              const std::vector<engine::GameObject*>& ignored);
    // The blast with the current damage, range and push.
    void Init(player::HitEntity* initiator, const std::vector<engine::GameObject*>& ignored);

    // Taken from the pool: back to the configured strength, whatever its last user passed.
    void Init() override;
    void DeInit() override {}

    int32_t AffectedLayerMask = -1;
    int32_t ExplosionBlockerLayerMask = 0;
    engine::Prefab ExplosionFxPrefab;
    float ExplosionRange = 10;
    float MaxDamage = 100;
    player::DamageType DamageType = player::DamageType::Explosion;
    bool ChangeHumanOnRagdoll = true;
    float MaxForce = 1000;
    player::ForceMultipliers ForceMultipliers;
    bool needEmit = true;
    engine::Ref<player::HitEntity> explosionInitiator;
    std::vector<player::HitEntity*> explodedEntities;

protected:
    void Awake() override;

private:
    struct Target {
        engine::Vector3 point;
        engine::Vector3 direction;
        float distance;
        float force;
        float damage;
    };

    void ProcessTargets(const std::vector<engine::GameObject*>& ignored);
    void Hit(player::HitEntity* entity, const Target& target);
    // An instant push (and turn) unless blocked, bodiless or too light.
    void Push(engine::Rigidbody* body, const Target& target, const engine::Vector3& force,
              const engine::Vector3& torque = engine::Vector3{0});
    bool Blocked(const engine::Vector3& point) const;
    static ExplodableTypes Classify(const engine::Collider& collider);

    float currentMaxDamage = 0;
    // The strength the explosion was made with.
    float configuredDamage = 100;
    float configuredRange = 10;
    float configuredForce = 1000;
};

}  // namespace game::core
