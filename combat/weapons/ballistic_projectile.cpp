/*
 * Runs one flight of a pooled, physics-driven explosive shot, from launch to return. Init arms it:
 * it stores the owner and the damage, works out the blast's final strength and attaches a trail.
 * The first contact that counts hurts the struck entity and goes on to onHit, which spawns the
 * explosion and ends in DeInit, where the object is stilled and handed back to the pool. The
 * isHitted flag ties these steps together: Init clears it and onHit sets it.
 */
#include "combat/weapons/ballistic_projectile.h"

#include <vector>

#include "city/npc/body_part_damage_reciever.h"
#include "core/pools/pool_manager.h"
#include "core/world/explosion.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::combat {

// The collider is looked up once here; Init and DeInit then switch it on and off at each reuse.
void BallisticProjectile::Awake() {
    _collider.Reset(GetGameObject().GetComponent<engine::Collider>());
}

void BallisticProjectile::Init(player::HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
                               player::DamageType damageType, float damageReduction) {
    currentOwner.Reset(projectileOwner);
    isHitted = false;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    // -1 means no override, so the stored damage stays; 0 is a real value and is taken.
    if (explosionMaxDamage != -1) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != -1) ProjectileDamage = projectileDamage;
    // The final values are rebuilt from the base fields at each launch, so the multipliers do not
    // pile up on a reused object: 100 with a multiplier of 1.5 gives 150 on the second launch too,
    // not 225.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    // The cast gives null for a missing owner or one that is no Player, and the plain values then
    // stand.
    if (const auto* body = dynamic_cast<const player::Player*>(projectileOwner)) {
        finalExplosionDamage *= body->stats.GetPlayerStat(player::StatsList::ExplosionDamageMult);
        finalExplosionForce *= body->stats.GetPlayerStat(player::StatsList::ExplosionForceMult);
    }
    if (!rigidBody) rigidBody.Reset(GetGameObject().GetComponent<engine::Rigidbody>());
    ShowTrail();
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
    core::PoolManager* pools = core::PoolManager::Instance();
    // Only the trail setup follows, so a projectile without a trail prefab is fully armed by now.
    if (!DetachedTrail.IsSet() || pools == nullptr) return;
    engine::GameObject& trail = pools->GetFromPool(DetachedTrail);
    trail.GetTransform().SetParent(&GetTransform(), false);
    trail.GetTransform().SetLocalPosition({0, 0, 0});
    trail.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    if (auto* emitter = trail.GetComponent<engine::ParticleSystem>()) emitter->emission.enabled = true;
    engine::Ref<engine::GameObject> trailRef(&trail);
    const float lifeTime = DetachedTrailLifeTime;
    // The trail has to leave the projectile before the pool takes the projectile back. It moves
    // under the root, stops emitting, and is returned on its own after lifeTime, so particles
    // already in the air can fade out.
    pools->AddBeforeReturnEvent(&GetGameObject(), core::PoolEvent([trailRef, lifeTime](engine::GameObject& self) {
        engine::GameObject* detached = trailRef.Get();
        core::PoolManager* manager = core::PoolManager::Instance();
        if (detached == nullptr || manager == nullptr) return;
        detached->GetTransform().SetParent(&self.GetTransform().Root(), true);
        if (auto* emitter = detached->GetComponent<engine::ParticleSystem>()) emitter->emission.enabled = false;
        // Leftover particles are cleared so that the next user of this pooled trail does not show
        // them.
        manager->AddBeforeReturnEvent(detached, core::PoolEvent([](engine::GameObject& t) {
                                          if (auto* e = t.GetComponent<engine::ParticleSystem>()) e->Clear();
                                      }));
        manager->ReturnToPoolWithDelay(detached, lifeTime);
    }));
}

void BallisticProjectile::OnCollisionEnter(const engine::Collision& collision) {
    if (isHitted) return;
    player::HitEntity* owner = currentOwner.Get();
    player::HitEntity* struck =
        collision.collider != nullptr ? collision.collider->GetGameObject().GetComponent<player::HitEntity>() : nullptr;
    if (struck != nullptr) {
        if (auto* part = dynamic_cast<city::BodyPartDamageReciever*>(struck)) {
            // A body part takes over the faction of the entity it reroutes to before the check
            // below, which could otherwise judge it by an outdated one.
            if (player::HitEntity* reroute = part->RerouteEntity.Get()) part->Faction = reroute->Faction;
        }
        // Leaving here keeps isHitted false, so the shot can still strike something else.
        if (owner != nullptr && struck->Faction == city::Faction::Player && owner->Faction == city::Faction::Player) {
            return;  // the player's own shot flies on through the player's side
        }
        // With no contact points, the projectile's own position and a zero normal stand in.
        const engine::Vector3 point =
            collision.contacts.empty() ? GetTransform().Position() : collision.contacts[0].point;
        const engine::Vector3 normal =
            collision.contacts.empty() ? engine::Vector3(0, 0, 0) : collision.contacts[0].normal;
        struck->OnHit(HitDamageType, owner, ProjectileDamage, point, normal, DefenceIgnorance);
    }
    // Reached for walls and other things without a HitEntity too. It must come after OnHit,
    // because DeInit at its end drops the owner and gives the object back.
    onHit();
}

void BallisticProjectile::onHit() {
    // Set before the blast is spawned, so a further contact cannot set off a second one.
    isHitted = true;
    player::HitEntity* owner = currentOwner.Get();
    if (core::PoolManager* pools = core::PoolManager::Instance(); pools != nullptr && ExplosionPrefab.IsSet()) {
        engine::GameObject& blast =
            pools->GetFromPool(ExplosionPrefab, GetTransform().Position(), engine::Quaternion(1, 0, 0, 0));
        std::vector<engine::GameObject*> ignored;
        if (owner != nullptr) ignored.push_back(&owner->GetGameObject());
        auto* body = dynamic_cast<player::Player*>(owner);
        player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
        // For a transformer player in a vehicle, that vehicle joins the owner on the blast's
        // ignore list.
        if (body != nullptr && body->IsTransformer && interactions != nullptr && interactions->inVehicle) {
            if (vehicles::DrivableVehicle* vehicle = interactions->LastDrivableVehicle.Get())
                ignored.push_back(&vehicle->GetGameObject());
        }
        if (auto* explosion = blast.GetComponent<core::Explosion>())
            explosion->Init(owner, finalExplosionDamage, ExplosionRange, finalExplosionForce, ignored);
    }
    DeInit();
}

void BallisticProjectile::DeInit() {
    HideTrail();
    if (engine::Rigidbody* body = rigidBody.Get()) {
        // Leftover motion would otherwise carry over into the next launch of this pooled body.
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
    currentOwner.Reset();
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}

}  // namespace game::combat
