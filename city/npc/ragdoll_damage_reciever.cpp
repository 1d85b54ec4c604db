/*
 * Turns hits and collisions on one bone into damage on the ragdoll's RagdollStatus. OnHit passes
 * on the scaled damage and then a capped push. OnCollisionEnter filters contacts and reports the
 * hard ones to the status directly, so the bone's DamageMultiplier does not apply to them. Both
 * need RdStatus to be set beforehand and do nothing without it.
 */
#include "city/npc/ragdoll_damage_reciever.h"

#include <algorithm>
#include <cmath>

#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game::city {

namespace {

// The layer a player-faction ragdoll passes through on contact.
constexpr int kPlayerIgnoredLayer = 13;

// A vector shorter than 0.00001 becomes zero, since normalizing it would divide by a length close
// to zero.
engine::Vector3 Unit(engine::Vector3 v) {
    return engine::SqrMagnitude(v) < 1e-10f ? engine::Vector3(0) : engine::Normalize(v);
}

}  // namespace

void RagdollDamageReciever::Awake() {
    HitEntity::Awake();
    terrainLayer = engine::LayerMask::NameToLayer("Terrain");
    simpleStaticLayer = engine::LayerMask::NameToLayer("SimpleStaticObject");
    complexStaticLayer = engine::LayerMask::NameToLayer("ComplexStaticObject");
    waterLayer = engine::LayerMask::NameToLayer("Water");
}

void RagdollDamageReciever::Start() {
    rigidBody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
    Health.Setup();
    Dead = false;
}

float RagdollDamageReciever::Magnitude() {
    // The body is looked up here too, because a call may come before Start has run.
    if (!rigidBody) rigidBody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
    const engine::Rigidbody* body = rigidBody.Get();
    return body != nullptr ? engine::Magnitude(body->Velocity()) : 0;
}

void RagdollDamageReciever::OnHit(player::DamageType damageType, player::HitEntity* owner, float damage,
                                  engine::Vector3 hitPos, engine::Vector3 hitVector, float defenceReduction) {
    RagdollStatus* status = RdStatus.Get();
    if (status == nullptr) return;
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    if (!rigidBody) rigidBody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
    if (engine::Rigidbody* body = rigidBody.Get()) {
        // The push uses the unscaled damage, capped at 15 and divided by 20: 10 points give a
        // force of 0.5 along the hit, and 40 points give 0.75.
        status->ApplyForce(body, std::min(damage, MaxVelocityCounter) * Unit(hitVector) / AppliedForceReducer);
    }
    SpecifficEffect(hitPos);
}

void RagdollDamageReciever::OnCollisionEnter(const engine::Collision& collision) {
    RagdollStatus* status = RdStatus.Get();
    if (status == nullptr || collision.contacts.empty() || collision.transform == nullptr) return;
    // Contacts between parts under the same root are ignored, or the ragdoll's own limbs could
    // hurt it.
    if (engine::Transform* root = rootParent.Get(); root != nullptr && collision.transform->IsChildOf(*root)) return;
    const int layer = collision.gameObject != nullptr ? collision.gameObject->Layer() : -1;
    const bool ground =
        layer >= 0 && (layer == terrainLayer || layer == simpleStaticLayer || layer == complexStaticLayer);
    // The ground hurts only while the blender's state is Ragdolled. In another state, or without a
    // blender, touching the floor does nothing.
    if (ground) {
        const RagdollWakeUper* wakeUp = status->wakeUper.Get();
        if (wakeUp == nullptr || wakeUp->CurrentState != RagdollState::Ragdolled) return;
    }
    const engine::ContactPoint& contact = collision.contacts.front();
    // Bodies closing on each other give a positive impact.
    const float damage = engine::Dot(collision.relativeVelocity, contact.normal);
    // Only the speed along the normal counts: a fast slide with 5 along the normal is ignored,
    // while 8 along it becomes 8 points of damage.
    if (std::abs(damage) < OnCollisionKnockingTreshold) return;
    if (status->Faction == Faction::Player && layer == kPlayerIgnoredLayer) return;
    status->OnHit(player::DamageType::Collision, nullptr, damage, contact.point, Unit(contact.normal), 0);
}

void RagdollDamageReciever::DeInit() {
    if (engine::GameObject* sensor = RecieverSensor.Get()) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(sensor);
    }
    // Cleared even without a pool manager, so a second call can't return the same sensor twice.
    RecieverSensor.Reset();
}

}  // namespace game::city
