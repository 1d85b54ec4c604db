/*
 * Turns hits, collisions and fast movement of an NPC into alarms, damage and falls, and its death
 * into a pickup. A collision strong enough is passed to OnHit, which alarms the surroundings
 * before the base class applies the damage. A slow tick separately measures ground speed, and both
 * paths end in OnCollisionSpecific, the hook subclasses fill. An alarm arriving here is forwarded
 * to the body component, which decides whether to fight.
 */
#include "city/npc/base_status_npc.h"

#include <cmath>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "items_shop/pickups/pick_up_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/world/entity_manager.h"
#include "vehicles/body/vehicle_status.h"

namespace game::city {

BaseStatusNPC::BaseStatusNPC(engine::GameObject& owner)
    : HitEntity(owner), slowUpdateProc([this] { CheckSpeed(); }, SlowUpdatePeriod) {}

void BaseStatusNPC::Awake() {
    HitEntity::Awake();
    bigDynamicLayerNumber = engine::LayerMask::NameToLayer("BigDynamic");
    if (!BaseNPC) BaseNPC.Reset(GetGameObject().GetComponent<city::BaseNPC>());
}

void BaseStatusNPC::OnEnable() {
    // Measuring starts from where the body is enabled, so distance from an earlier use is not read
    // as speed.
    lastPosition = GetTransform().Position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::FixedUpdate() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void BaseStatusNPC::Init() {
    Initialization(true, true);
}

void BaseStatusNPC::OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
                          engine::Vector3 hitVector, float defenceReduction) {
    if (owner != nullptr) {
        // Sent before the damage, while the body is still in place; a hit without an owner has
        // nobody to accuse and raises no alarm.
        player::EntityManager::Instance().OverallAlarm(owner, this, GetTransform().Position(), AlarmShoutRange);
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnStatusAlarm(player::HitEntity* disturber) {
    if (city::BaseNPC* body = BaseNPC.Get()) body->OnAlarm(disturber);
}

void BaseStatusNPC::OnDie() {
    HitEntity::OnDie();
    // The drop point comes from this body's transform, so the pickup is made before the body goes
    // back to the pool.
    DropPickup();
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}

player::HitEntity* BaseStatusNPC::FindCollisionDriver(const engine::Collision& collision) const {
    if (collision.collider == nullptr) return nullptr;
    const auto* vehicle = collision.collider->GetGameObject().GetComponent<vehicles::VehicleStatus>();
    return vehicle != nullptr ? vehicle->GetVehicleDriver() : nullptr;
}

void BaseStatusNPC::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.contacts.empty()) return;
    const engine::ContactPoint& contact = collision.contacts.front();
    // Closing bodies give a positive impact speed, so a real blow does positive damage.
    float damage = engine::Dot(collision.relativeVelocity, contact.normal);
    // The factors multiply: an impact of 4 is below the threshold of 10, but from a BigDynamic
    // object it becomes 12, and 24 if the direction test below also passes.
    if (collision.collider != nullptr && collision.collider->GetGameObject().Layer() == bigDynamicLayerNumber) {
        damage *= OnBigDynamicCollisionForceCounter;
    }
    // Both vectors have unit length, so 0.2 means the relative velocity lies within about 78
    // degrees of the NPC's forward direction.
    if (engine::Dot(GetTransform().Forward(), engine::Normalize(collision.relativeVelocity)) > 0.2f) {
        damage *= OnBackCollisionRelativeForceCouter;
    }
    if (std::fabs(damage) < OnCollisionKnockingTreshold) return;
    OnHit(player::DamageType::Collision, FindCollisionDriver(collision), damage, contact.point,
          engine::Normalize(contact.normal), 0);
    OnCollisionSpecific(&collision);
}

// Overrides must accept null: CheckSpeed passes it because no contact is involved, while
// OnCollisionEnter passes the collision.
void BaseStatusNPC::OnCollisionSpecific(const engine::Collision*) {}

void BaseStatusNPC::CheckSpeed() {
    const float elapsed = slowUpdateProc.DeltaTime();
    const engine::Vector3 position = GetTransform().Position();
    // Height is left out, so a straight drop counts as no speed.
    const engine::Vector3 moved{position.x - lastPosition.x, 0, position.z - lastPosition.z};
    const float speed = elapsed > 0 ? engine::Magnitude(moved) / elapsed : 0;
    // Updated even during the grace time, so the first judged tick covers one interval only. With
    // 1 second ticks the timer goes 2, 1, 0 and the third tick judges; 9 m in it exceeds the limit
    // of 8.
    lastPosition = position;
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
        return;
    }
    if (speed > MinVelocityToFall) OnCollisionSpecific(nullptr);
}

void BaseStatusNPC::DropPickup() {
    items_shop::PickUpManager* pickups = items_shop::PickUpManager::Instance();
    if (pickups == nullptr) return;
    const engine::Vector3 point = GetTransform().Position() + GetTransform().Right();
    const player::PlayerManager* manager = player::PlayerManager::Instance();
    const player::Player* hero = manager != nullptr ? manager->Player.Get() : nullptr;
    // With a maximum of 100, health of 25 still gives a health pack and 26 gives money; so does a
    // missing player.
    if (hero != nullptr && hero->Health.Current <= MinPlayerHealthProcentForHealthPack * hero->Health.Max) {
        pickups->GenerateHealthPackOnPoint(point, items_shop::HealthPackType::Random);
    } else {
        pickups->GenerateMoneyOnPoint(point);
    }
}

}  // namespace game::city
