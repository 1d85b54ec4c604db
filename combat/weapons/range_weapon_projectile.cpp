/*
 * Launches pooled projectiles from the muzzle, either straight or homing. A player's shot is aimed
 * by a cast from the camera, and the projectile then flies from the muzzle towards the point
 * found; the overload with a direction skips the cast. If the prefab is a homing one, Attack hands
 * over to HomingShot, which picks an entity or a point for HomingAttack. An inactive copy of the
 * prefab lets the code read the projectile's type and values without taking one from the pool.
 */
#include "combat/weapons/range_weapon_projectile.h"

#include <vector>

#include "combat/weapons/homing_projectile.h"
#include "combat/weapons/projectile.h"
#include "core/pools/pool_manager.h"
#include "core/world/explosion.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "player/body/hit_entity.h"
#include "player/world/target_manager.h"

namespace game::combat {

namespace {
// Vectors shorter than 0.00001 give zero, which avoids a division by almost nothing.
engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = engine::Magnitude(v);
    return length < 0.00001f ? engine::Vector3(0, 0, 0) : v / length;
}
}  // namespace

const combat::Projectile* RangeWeaponProjectile::TemplateProjectile() {
    // The copy is made on first use and kept. It is for reading only, as launched projectiles come
    // from the pool; the result is null when no prefab is set.
    if (!templateCopy && Projectile.IsSet()) {
        // Made under an inactive holder, so the copy never wakes up or flies.
        engine::GameObject& holder = engine::GameObject::Create("ProjectileTemplate");
        holder.SetActive(false);
        holder.GetTransform().SetParent(&GetTransform(), false);
        if (engine::GameObject* copy = engine::Instantiate(Projectile, &holder.GetTransform())) {
            templateCopy.Reset(copy->GetComponent<combat::Projectile>());
        }
    }
    return templateCopy.Get();
}

engine::Vector3 RangeWeaponProjectile::BaseVelocity() const {
    const engine::Rigidbody* base = BaseRigidbody.Get();
    return base != nullptr ? base->Velocity() : engine::Vector3(0, 0, 0);
}

combat::Projectile* RangeWeaponProjectile::TakeProjectile() {
    core::PoolManager* pools = core::PoolManager::Instance();
    // On null the callers skip the launch but still raise the alarm and set isShooting.
    if (pools == nullptr || !Projectile.IsSet()) {
        engine::Log::Error("RangeWeaponProjectile: no projectile to launch");
        return nullptr;
    }
    // Without a muzzle the weapon's own transform is the launch point.
    const engine::Transform& muzzle = Muzzle ? *Muzzle : GetTransform();
    auto* projectile = pools->GetFromPool<combat::Projectile>(Projectile, muzzle.Position(), muzzle.Rotation());
    if (projectile == nullptr) engine::Log::Error("RangeWeaponProjectile: " + Projectile.name + " has no projectile");
    return projectile;
}

void RangeWeaponProjectile::Launch(combat::Projectile& projectile, engine::Vector3 direction) {
    if (auto* body = projectile.GetGameObject().GetComponent<engine::Rigidbody>()) {
        // VelocityChange ignores mass, so heavy and light projectiles leave equally fast. The base
        // body's velocity is added, so a shot from a moving base keeps that motion. With a base at
        // rest, direction (0, 0, 1), CurveRate 0.1 and ProjectileSpeedRate 20, the change is (0,
        // 2, 20): CurveRate sets the upward lob.
        body->AddForce(BaseVelocity() + (direction + engine::Vector3(0, 1, 0) * CurveRate) * ProjectileSpeedRate,
                       engine::ForceMode::VelocityChange);
    }
    // The weapon supplies the direct damage, while -1 leaves the explosion damage to the
    // projectile.
    projectile.Init(WeaponOwner(), -1, Damage, WeaponDamageType, DefenceIgnorence);
}

void RangeWeaponProjectile::Attack(player::HitEntity* owner) {
    // A launcher of homing rockets launches them steered: after the aim assist's target when it
    // has one, else to the point under the crosshair.
    if (dynamic_cast<const HomingProjectile*>(TemplateProjectile()) != nullptr) {
        // The handover comes before PrepareAttack because HomingAttack calls it itself; otherwise
        // it would run twice for one shot.
        HomingShot(owner);
        return;
    }
    if (!PrepareAttack()) return;
    player::TargetManager* targets = player::TargetManager::Instance();
    if (targets == nullptr) return;
    const engine::Vector3 scatter = GetScatterVector();
    engine::Vector3 shotDirection{0, 0, 0};
    const player::CastResult& result =
        targets->ShootFromCamera(owner, scatter, shotDirection, AttackDistance, this, true);
    engine::Vector3 target = result.HitPosition;
    if (!result.TargetObject) {
        const engine::Camera* camera = targets->Camera.Get();
        const engine::Vector3 eye = camera != nullptr ? camera->GetTransform().Position() : GetTransform().Position();
        // With nothing struck, the aim point lies 100 units from the camera along the shot. From
        // an eye at (0, 2, 0) looking along (0, 0, 1) that is (0, 2, 100).
        target = eye + shotDirection * 100.0f;
    }
    // Closer than the minimum distance no projectile flies: the struck entity is hit directly and
    // the explosion is placed at the aim point. Damage, range and force come from the template
    // here. A ray of exactly the minimum length still launches.
    if (result.RayLength < MinDistanceForShoot) {
        if (const combat::Projectile* shape = TemplateProjectile()) {
            if (player::HitEntity* struck = result.HitEntity.Get()) {
                struck->OnHit(shape->HitDamageType, WeaponOwner(), shape->ProjectileDamage, target, shotDirection, 0);
            }
            core::PoolManager* pools = core::PoolManager::Instance();
            if (pools != nullptr && shape->ExplosionPrefab.IsSet()) {
                engine::GameObject& blast =
                    pools->GetFromPool(shape->ExplosionPrefab, target, engine::Quaternion(1, 0, 0, 0));
                if (auto* explosion = blast.GetComponent<core::Explosion>()) {
                    explosion->Init(WeaponOwner(), shape->ExplosionDamage, shape->ExplosionRange, shape->ExplosionForce,
                                    std::vector<engine::GameObject*>{});
                }
            }
        }
    } else if (combat::Projectile* projectile = TakeProjectile()) {
        const engine::Transform& muzzle = Muzzle ? *Muzzle : GetTransform();
        engine::Vector3 direction = target - muzzle.Position();
        // The camera and the muzzle are in different places, so the aim point can lie behind the
        // muzzle. With the muzzle at z = 3 facing +z and the point at z = 2, the dot product is
        // negative and the projectile would fly backwards; it takes the camera's shot direction
        // instead.
        if (engine::Dot(direction, muzzle.Forward()) < 0) direction = shotDirection;
        Launch(*projectile, NormalizedOrZero(direction));
    }
    OnShootAlarm(owner, nullptr);
    isShooting = true;
}

void RangeWeaponProjectile::Attack(player::HitEntity* owner, engine::Vector3 direction) {
    if (!PrepareAttack()) return;
    // The given direction may have any length, since it is normalised here. This path has no
    // minimum distance check, so a projectile is launched even at close range.
    if (combat::Projectile* projectile = TakeProjectile()) Launch(*projectile, NormalizedOrZero(direction));
    OnShootAlarm(owner, nullptr);
    isShooting = true;
}

void RangeWeaponProjectile::HomingShot(player::HitEntity* owner) {
    player::TargetManager* targets = player::TargetManager::Instance();
    if (targets == nullptr) return;
    // The assisted target counts only while auto aim is on and its object carries a HitEntity;
    // otherwise the shot goes to the crosshair point.
    const engine::Transform* aimed = targets->UseAutoAim ? targets->AutoAimTarget.Get() : nullptr;
    if (player::HitEntity* target =
            aimed != nullptr ? aimed->GetGameObject().GetComponent<player::HitEntity>() : nullptr) {
        HomingAttack(owner, target);
        return;
    }
    engine::Vector3 shotDirection{0, 0, 0};
    // This cast only finds a point to steer to, so unlike Attack there is no close-range branch
    // after it.
    const player::CastResult& result =
        targets->ShootFromCamera(owner, GetScatterVector(), shotDirection, AttackDistance, this, true);
    engine::Vector3 point = result.HitPosition;
    if (!result.TargetObject) {
        const engine::Camera* camera = targets->Camera.Get();
        const engine::Vector3 eye = camera != nullptr ? camera->GetTransform().Position() : GetTransform().Position();
        point = eye + shotDirection * 100.0f;
    }
    HomingAttack(owner, point);
}

void RangeWeaponProjectile::HomingAttack(player::HitEntity* owner, engine::Vector3 targetPosition) {
    if (!PrepareAttack()) return;
    if (combat::Projectile* projectile = TakeProjectile()) {
        if (auto* homing = dynamic_cast<HomingProjectile*>(projectile)) {
            // The rocket gets a fixed point here, so it has no entity to follow. As in Launch, -1
            // keeps its own explosion damage.
            homing->Init(targetPosition, WeaponOwner(), -1, Damage, WeaponDamageType, DefenceIgnorence);
        }
    }
    OnShootAlarm(owner, nullptr);
    isShooting = true;
}

void RangeWeaponProjectile::HomingAttack(player::HitEntity* owner, player::HitEntity* target) {
    // A launch at its own owner is refused before anything is spent.
    if (owner == target) return;
    if (!PrepareAttack()) return;
    if (combat::Projectile* projectile = TakeProjectile()) {
        if (auto* homing = dynamic_cast<HomingProjectile*>(projectile)) {
            // Passing the entity itself, not its position, gives the rocket a target that can
            // move.
            homing->Init(target, WeaponOwner(), -1, Damage, WeaponDamageType, DefenceIgnorence);
        }
    }
    // The alarm names the target here; the other launches pass null because they have no chosen
    // victim.
    OnShootAlarm(owner, target);
    isShooting = true;
}

}  // namespace game::combat
