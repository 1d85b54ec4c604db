#pragma once

#include "engine/core/ref.h"
#include "player/body/hit_entity.h"

namespace engine {
class Rigidbody;
}

namespace game::city {

class RagdollStatus;

// A hit box on a bone of a knocked-down body, added while the body lies: hits on the bone go to
// the ragdoll's status (scaled by the bone's multiplier) and push the whole ragdoll; hard
// contacts of the bone hurt it.
class RagdollDamageReciever : public player::HitEntity {
public:
    static constexpr float OnCollisionKnockingTreshold = 6.0f;
    static constexpr float MaxVelocityCounter = 15.0f;
    static constexpr float AppliedForceReducer = 20;

    using HitEntity::HitEntity;

    void OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
               engine::Vector3 hitVector, float defenceReduction = 0) override;
    // The bone only passes hits on; it never dies itself.
    void OnDie() override {}
    // The chest sensor back to its pool.
    void DeInit();

    // The speed of the bone's rigid body (0 without one).
    float Magnitude();
    engine::Rigidbody* BodyPartRigidbody() const { return rigidBody.Get(); }

    engine::Ref<RagdollStatus> RdStatus;
    engine::Ref<engine::GameObject> RecieverSensor;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::Transform> rootParent;
    float DamageMultiplier = 1;

protected:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // Layer numbers by name, looked up when a receiver is created.
    int terrainLayer = -1;
    int simpleStaticLayer = -1;
    int complexStaticLayer = -1;
    int waterLayer = -1;
};

}  // namespace game::city
