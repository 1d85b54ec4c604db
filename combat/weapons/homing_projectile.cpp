/*
 * Flies a pooled projectile that either travels plainly or is steered in two legs. An Init
 * overload picks the mode through the flags, and FixedUpdate reads them: the first leg goes to a
 * waypoint, the second to a fixed point or after an entity. Both legs share startPosition and
 * homingStep, from which StepToward works out the place on the line. A collision damages the
 * struck entity, spawns the blast and ends in DeInit, which clears the flags for the next launch.
 */
#include "combat/weapons/homing_projectile.h"

#include <vector>

#include "city/npc/body_part_damage_reciever.h"
#include "core/pools/pool_manager.h"
#include "core/world/explosion.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "player/body/hit_entity.h"

namespace game::combat {

// Common start of every Init. It records the launch point and resets the travelled distance, so
// the transform must already be at its starting place.
void HomingProjectile::Launch(player::HitEntity* projectileOwner, player::DamageType damageType,
                              float damageReduction) {
    if (!rigidbody) rigidbody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
    if (!sphereCollider) sphereCollider.Reset(GetGameObject().GetComponent<engine::SphereCollider>());
    ShowTrail();
    startPosition = GetTransform().Position();
    homingStep = 0;
    currentOwner.Reset(projectileOwner);
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
}

void HomingProjectile::EnableCollider(bool enabled) {
    if (engine::SphereCollider* collider = sphereCollider.Get()) collider->SetEnabled(enabled);
}

void HomingProjectile::Init(player::HitEntity* projectileOwner, float, float projectileDamage,
                            player::DamageType damageType, float damageReduction) {
    Launch(projectileOwner, damageType, damageReduction);
    // -1 keeps the projectile's own damage here too: the one-argument launch passes -1 and
    // would otherwise strike with negative damage.
    if (projectileDamage != -1) ProjectileDamage = projectileDamage;
    currentTargetPos = GetTransform().Position() + FirstPoint;
    havePosition = true;
    homingToFirstPos = true;
    // FixedUpdate tests this flag first, so the homing flag set above does not steer a plain
    // flight.
    isSimple = true;
}

// Sets up the waypoint leg only; the calling Init adds the final goal.
void HomingProjectile::SteeredLaunch(float explosionMaxDamage, float projectileDamage) {
    if (explosionMaxDamage != -1) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != -1) ProjectileDamage = projectileDamage;
    const engine::Transform& t = GetTransform();
    // FirstPoint is measured along the projectile's own axes. With the default {0, 2, 3}, a
    // projectile at the origin facing +X with +Y up heads for (3, 2, 0).
    currentTargetPos = t.Position() + t.Right() * FirstPoint.x + t.Up() * FirstPoint.y + t.Forward() * FirstPoint.z;
    homingToFirstPos = true;
}

void HomingProjectile::Init(engine::Vector3 position, player::HitEntity* projectileOwner, float explosionMaxDamage,
                            float projectileDamage, player::DamageType damageType, float damageReduction) {
    Launch(projectileOwner, damageType, damageReduction);
    SteeredLaunch(explosionMaxDamage, projectileDamage);
    endPosition = position;
    havePosition = true;
}

void HomingProjectile::Init(player::HitEntity* target, player::HitEntity* projectileOwner, float explosionMaxDamage,
                            float projectileDamage, player::DamageType damageType, float damageReduction) {
    Launch(projectileOwner, damageType, damageReduction);
    SteeredLaunch(explosionMaxDamage, projectileDamage);
    // A body part is swapped for the entity it reroutes to, so the chase follows that entity and
    // not the part.
    if (auto* part = dynamic_cast<city::BodyPartDamageReciever*>(target)) target = part->RerouteEntity.Get();
    currentTarget.Reset(target);
    haveTarget = true;
}

void HomingProjectile::StepToward(engine::Vector3 goal) {
    // Distance covered on this leg so far. At Speed 10 and a physics step of 0.02 it grows by 0.2,
    // so a leg of length 4 advances by a twentieth each step.
    homingStep += engine::Time::FixedDeltaTime() * Speed;
    const float leg = engine::Distance(startPosition, goal);
    // A leg of no length is already travelled.
    const float t = leg > 0 ? engine::Clamp01(homingStep / leg) : 1.0f;
    // The place is worked out from the leg's start, not from the current position. When the goal
    // moves, the whole line swings with it and the same covered distance is applied to its new
    // length.
    GetTransform().SetPosition(startPosition + (goal - startPosition) * t);
}

void HomingProjectile::FixedUpdate() {
    engine::Transform& t = GetTransform();
    if (isSimple) {
        // DeInit leaves the collider off, so a reused projectile cannot touch anything until it is
        // 1.2 units from its launch point.
        if (engine::Distance(t.Position(), startPosition) >= 1.2f) EnableCollider(true);
        return;
    }
    if (homingToFirstPos) {
        StepToward(currentTargetPos);
        t.LookAt(currentTargetPos);
        if (engine::Distance(t.Position(), currentTargetPos) <= 0.1f) {
            homingToFirstPos = false;
            homingToTarget = true;
            // The second leg is measured from here. Start and distance must be reset together;
            // otherwise StepToward would count the first leg's travel toward the second and jump
            // ahead.
            startPosition = t.Position();
            homingStep = 0;
            EnableCollider(true);
        }
        // The second leg begins with the next physics step.
        return;
    }
    if (!homingToTarget) return;
    if (haveTarget) {
        // When the target is gone, nothing moves the projectile here and it keeps its place and
        // facing.
        if (const player::HitEntity* target = currentTarget.Get()) {
            // The flight aims at the offset point, while the facing below follows the target's
            // transform.
            const engine::Vector3 aim = target->GetTransform().Position() + target->NPCShootVectorOffset();
            StepToward(aim);
            t.LookAt(target->GetTransform());
        }
    } else if (havePosition) {
        t.LookAt(endPosition);
        StepToward(endPosition);
        // Arrival ends the steering but not the projectile: it stays live, collider on, until
        // something touches it.
        if (engine::Distance(t.Position(), endPosition) <= 0.01f) havePosition = false;
    }
}

void HomingProjectile::OnCollisionEnter(const engine::Collision& collision) {
    player::HitEntity* struck =
        collision.collider != nullptr ? collision.collider->GetGameObject().GetComponent<player::HitEntity>() : nullptr;
    if (struck != nullptr) {
        const engine::Vector3 point =
            collision.contacts.empty() ? GetTransform().Position() : collision.contacts[0].point;
        const engine::Vector3 normal =
            collision.contacts.empty() ? engine::Vector3(0, 0, 0) : collision.contacts[0].normal;
        struck->OnHit(player::DamageType::Explosion, currentOwner.Get(), ProjectileDamage, point, normal, 0);
    }
    // Anything touched sets off the blast, even without a HitEntity.
    onHit();
}

void HomingProjectile::onHit() {
    if (core::PoolManager* pools = core::PoolManager::Instance(); pools != nullptr && ExplosionPrefab.IsSet()) {
        engine::GameObject& blast =
            pools->GetFromPool(ExplosionPrefab, GetTransform().Position(), engine::Quaternion(1, 0, 0, 0));
        // The owner has to be read before DeInit clears it.
        if (auto* explosion = blast.GetComponent<core::Explosion>())
            explosion->Init(currentOwner.Get(), ExplosionDamage, ExplosionRange, std::vector<engine::GameObject*>{});
    }
    DeInit();
}

void HomingProjectile::DeInit() {
    HideTrail();
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
    EnableCollider(false);
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
    currentOwner.Reset();
    // Each Init only raises the flags it needs, so all must be down before reuse. A leftover
    // isSimple, for one, would make FixedUpdate return early and a steered launch would never
    // steer.
    isSimple = homingToFirstPos = homingToTarget = haveTarget = havePosition = false;
}

}  // namespace game::combat
