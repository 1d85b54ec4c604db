/*
 * Carries out a blast in a single call: the Init overloads with an initiator store the strength,
 * emit the effect, process everything in range and return the object to the pool. ProcessTargets
 * works out distance, force and damage for each collider, and Classify decides whether it is
 * replaced, hit or merely pushed. Hit deals damage once per entity and then throws people,
 * ragdolls or vehicles. Because these overloads overwrite the public strength fields, Awake keeps
 * a copy that the plain Init puts back.
 */
#include "core/world/explosion.h"

#include <algorithm>

#include "city/npc/body_part_damage_reciever.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/ragdoll_mark.h"
#include "city/npc/ragdoll_status.h"
#include "core/pools/pool_manager.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/core/game_object.h"
#include "engine/math/rng.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "player/body/explosion_sfx.h"
#include "player/body/hit_entity.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"

namespace game::core {

namespace {

// An ignored object also covers everything below it in the hierarchy; null entries are skipped.
bool IsIgnored(const engine::GameObject& object, const std::vector<engine::GameObject*>& ignored) {
    for (engine::GameObject* root : ignored) {
        if (root == nullptr) continue;
        if (&object == root || object.GetTransform().IsChildOf(root->GetTransform())) return true;
    }
    return false;
}

}  // namespace

void Explosion::Awake() {
    configuredDamage = MaxDamage;
    configuredRange = ExplosionRange;
    configuredForce = MaxForce;
    explodedEntities.reserve(100);
}

void Explosion::Init() {
    MaxDamage = configuredDamage;
    ExplosionRange = configuredRange;
    MaxForce = configuredForce;
}

void Explosion::Init(player::HitEntity* initiator, float maxDamage, float explosionRange, float explosionForce,
                     const std::vector<engine::GameObject*>& ignored) {
    // Must be set before the call below, which carries out the whole blast before it returns.
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignored);
}

void Explosion::Init(player::HitEntity* initiator, const std::vector<engine::GameObject*>& ignored) {
    Init(initiator, MaxDamage, ExplosionRange, ignored);
}

void Explosion::Init(player::HitEntity* initiator, float maxDamage, float explosionRange,
                     const std::vector<engine::GameObject*>& ignored) {
    explosionInitiator.Reset(initiator);
    currentMaxDamage = MaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    if (needEmit) {
        if (player::ExplosionSFX* fx = player::ExplosionSFX::Instance())
            fx->Emit(GetTransform().Position(), ExplosionFxPrefab);
    }
    ProcessTargets(ignored);
    // Comes last, since the blast still needs this object's position and fields until the targets
    // are done.
    if (PoolManager* pools = PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}

// The first match wins, so the order matters: an object with both a PseudoDynamicObject and a
// HitEntity is replaced by its dynamic form and not hit as an entity.
ExplodableTypes Explosion::Classify(const engine::Collider& collider) {
    const engine::GameObject& object = collider.GetGameObject();
    if (object.GetComponent<PseudoDynamicObject>() != nullptr) return ExplodableTypes::PDO;
    if (object.GetComponent<city::BodyPartDamageReciever>() != nullptr) return ExplodableTypes::BodyPartDMGReceiver;
    if (object.GetComponent<player::HitEntity>() != nullptr) return ExplodableTypes::HitEntity;
    if (object.GetComponent<city::RagdollMark>() != nullptr) return ExplodableTypes::Ragdoll;
    return ExplodableTypes::None;
}

bool Explosion::Blocked(const engine::Vector3& point) const {
    return engine::Physics::Linecast(GetTransform().Position(), point, ExplosionBlockerLayerMask,
                                     engine::QueryTriggerInteraction::Ignore);
}

void Explosion::ProcessTargets(const std::vector<engine::GameObject*>& ignored) {
    const engine::Vector3 centre = GetTransform().Position();
    // Refs, since a hit may put a victim away (pooled or destroyed) while the list is walked.
    std::vector<engine::Ref<engine::Collider>> found;
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, ExplosionRange, AffectedLayerMask))
        found.emplace_back(c);
    for (const auto& ref : found) {
        engine::Collider* collider = ref.Get();
        if (collider == nullptr || IsIgnored(collider->GetGameObject(), ignored)) continue;
        const engine::Bounds bounds = collider->GetBounds();
        Target t{};
        // The point of the collider's bounding box nearest the centre. With the centre inside the
        // box, the distance is 0, so damage and force are full but the direction is zero.
        t.point = glm::clamp(centre, bounds.Min(), bounds.Max());
        t.direction = t.point - centre;
        t.distance = glm::length(t.direction);
        t.direction = t.distance > 1e-5f ? t.direction / t.distance : engine::Vector3{0};
        // Linear falloff: at distance 2.5 with range 10 it is 0.75, so 100 damage becomes 75 and a
        // force of 1000 becomes 750.
        const float falloff = 1 - t.distance / ExplosionRange;
        t.force = MaxForce * falloff;
        t.damage = currentMaxDamage * falloff;
        switch (Classify(*collider)) {
            case ExplodableTypes::PDO:
                if (!Blocked(t.point)) {
                    collider->GetGameObject().GetComponent<PseudoDynamicObject>()->ReplaceOnDynamic(
                        t.direction * t.force * ForceMultipliers.PDO, engine::Vector3{0});
                }
                break;
            case ExplodableTypes::BodyPartDMGReceiver:
                // Body parts pass the hit on to the entity they belong to, so several parts may
                // lead to the same one; Hit counts it once.
                Hit(collider->GetGameObject().GetComponent<city::BodyPartDamageReciever>()->RerouteEntity.Get(), t);
                break;
            case ExplodableTypes::HitEntity:
                Hit(collider->GetGameObject().GetComponent<player::HitEntity>(), t);
                break;
            case ExplodableTypes::Ragdoll:
                // The wake-up switch-off before this push addresses no component of the blast.
                Push(collider->AttachedRigidbody(), t, t.direction * t.force * ForceMultipliers.ragdoll);
                break;
            default:
                break;
        }
    }
    // Emptied so that the next blast of this pooled object can hit the same entities again.
    explodedEntities.clear();
}

void Explosion::Hit(player::HitEntity* entity, const Target& t) {
    if (entity == nullptr || !entity->IsActiveAndEnabled()) return;
    if (std::find(explodedEntities.begin(), explodedEntities.end(), entity) != explodedEntities.end()) return;
    // Tested before the entity is recorded, so when one collider is behind cover, another collider
    // of the same entity can still take the hit.
    if (Blocked(t.point)) return;
    // OnHit may destroy the entity, so this reference is checked before the pointer is used for
    // the throw.
    engine::Ref<player::HitEntity> victim(entity);
    entity->OnHit(DamageType, explosionInitiator.Get(), t.damage, t.point, t.direction, 0);
    explodedEntities.push_back(entity);
    if (!ChangeHumanOnRagdoll || !victim) return;
    // The upward 1 is added after scaling, so a victim at the very centre, with zero direction, is
    // still thrown up.
    const engine::Vector3 throwVector = t.direction * t.force * ForceMultipliers.human + engine::Vector3{0, 1, 0};
    if (auto* npc = dynamic_cast<city::HumanoidStatusNPC*>(entity)) {
        if (!npc->Dead && npc->Ragdollable) npc->ReplaceOnRagdoll(true, throwVector);
    } else if (auto* ragdoll = dynamic_cast<city::RagdollStatus*>(entity)) {
        Push(ragdoll->GetGameObject().GetComponent<engine::Rigidbody>(), t,
             t.direction * t.force * ForceMultipliers.ragdoll);
    } else if (auto* vehicle = dynamic_cast<vehicles::VehicleStatus*>(entity)) {
        vehicles::DrivableVehicle* drivable = vehicle->rootDrivableVehicle.Get();
        engine::Rigidbody* body = drivable != nullptr ? drivable->MainRigidbody() : nullptr;
        if (body == nullptr) return;
        const float m = drivable->GetVehicleType() == vehicles::VehicleType::Tank ? ForceMultipliers.hevyVehicle
                                                                                  : ForceMultipliers.car;
        const engine::Vector3 up{0, 1, 0};
        const float r = engine::Rng::Range(0.3f, 1.0f);
        // For a level or rising direction the spin tips the top of the vehicle away from the
        // blast; for a falling one it is reversed.
        const float s = t.direction.y >= 0 ? -1.0f : 1.0f;
        // With force 750, the car multiplier 2, direction (1, 0, 0) and r = 0.5, the push is
        // (1500, 750, 0). The torque also grows with the mass, so heavy vehicles still turn.
        Push(body, t, m * t.force * (up * r + t.direction),
             m * t.force * s * glm::cross(t.direction, up) * body->Mass());
    }
}

void Explosion::Push(engine::Rigidbody* body, const Target& t, const engine::Vector3& force,
                     const engine::Vector3& torque) {
    // Bodies lighter than MinMassToBeExploded are left alone. The line of sight is tested again
    // here because ragdoll colliders come straight from ProcessTargets without passing through
    // Hit.
    if (body == nullptr || body->Mass() < MinMassToBeExploded || Blocked(t.point)) return;
    body->AddForce(force, engine::ForceMode::Impulse);
    if (torque != engine::Vector3{0}) body->AddTorque(torque, engine::ForceMode::Impulse);
}

}  // namespace game::core
