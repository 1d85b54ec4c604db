/*
 * Keeps the health of a lying ragdoll and passes what happens to it on to the wake-up component
 * and the owner. Init binds a body: it registers the ragdoll, sets its health, gathers the rigid
 * bodies and puts damage receivers on chosen bones. Hits, death and drowning then run through
 * wakeUper, which may be gone, so the reference is checked before use. DeInit undoes the binding,
 * and Init has to run again before the ragdoll serves another body.
 */
#include "city/npc/ragdoll_status.h"

#include <algorithm>
#include <exception>

#include "city/npc/ragdoll_damage_reciever.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "player/movement/character_water_sensor.h"
#include "player/world/entity_manager.h"

namespace game::city {

void RagdollStatus::Init(float maxHp, float currentHp, const player::Defence& defence, engine::GameObject& rootObject,
                         city::Faction faction) {
    mainRootObject.Reset(&rootObject);
    player::EntityManager::Instance().RegisterLivingRagdoll(this);
    wakeUper.Reset(GetGameObject().GetComponent<RagdollWakeUper>());
    Health.Max = maxHp;
    Health.Setup(currentHp, maxHp);
    Defence = defence;
    Dead = false;
    Faction = faction;
    // Gathered only when the list is empty. DeInit empties it, so the next binding searches under
    // its own root again.
    if (rigidbodies.empty()) {
        rootObject.GetComponentsInChildren<engine::Rigidbody>(foundBodies, true);
        for (engine::Rigidbody* body : foundBodies) rigidbodies.emplace_back(body);
    }
    if (player::CharacterWaterSensor* sensor = WaterSensor.Get()) sensor->Init(this);
    SetupBones(rootObject, faction);
}

void RagdollStatus::SetupBones(engine::GameObject& rootObject, city::Faction faction) {
    for (const engine::Ref<engine::Rigidbody>& ref : rigidbodies) {
        engine::Rigidbody* body = ref.Get();
        if (body == nullptr) continue;
        engine::GameObject& bone = body->GetGameObject();
        const std::string& name = bone.Name();
        // Names must match exactly; a bone outside the list still takes forces but gets no
        // receiver.
        if (std::find(SourcedBonesNames.begin(), SourcedBonesNames.end(), name) == SourcedBonesNames.end()) continue;
        auto* reciever = bone.GetComponent<RagdollDamageReciever>();
        if (reciever == nullptr) reciever = &bone.AddComponent<RagdollDamageReciever>();
        damageRecievers.emplace_back(reciever);
        reciever->RdStatus.Reset(this);
        reciever->Immortal = true;
        reciever->Faction = faction;
        reciever->SetNPCShootVectorOffset({0, 0, 0});
        reciever->rootParent.Reset(&rootObject.GetTransform());
        // Bone hits hurt the ragdoll: the head five times, the rest once.
        reciever->DamageMultiplier = name == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
        if (name != ChestName || !BoneSource.IsSet()) continue;
        core::PoolManager* pools = core::PoolManager::Instance();
        engine::GameObject* sensor = nullptr;
        try {
            if (pools != nullptr) sensor = &pools->GetFromPool(BoneSource);
        } catch (const std::exception& e) {
            engine::Log::Warningf("RagdollStatus: no chest sensor for {}: {}", GetGameObject().Name(), e.what());
        }
        if (sensor == nullptr) break;
        // Parented without keeping its world pose, then zeroed, so the sensor sits exactly on the
        // chest whatever pose it had before.
        sensor->GetTransform().SetParent(&bone.GetTransform(), false);
        sensor->GetTransform().SetLocalPosition({0, 0, 0});
        sensor->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        reciever->RecieverSensor.Reset(sensor);
    }
}

void RagdollStatus::CheckWakeUpAbility() {
    // No wake-up is scheduled while the object is inactive.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(WakeUpLater());
}

engine::Routine RagdollStatus::WakeUpLater() {
    co_await engine::WaitForSeconds{WakeUpDelay};
    // Looked up after the wait, since the component may have gone in the meantime.
    if (RagdollWakeUper* wakeUp = wakeUper.Get()) wakeUp->SetRagdollWakeUpStatus(true);
}

void RagdollStatus::ApplyForce(engine::Rigidbody* appliedBodyPart, engine::Vector3 force) {
    for (const engine::Ref<engine::Rigidbody>& ref : rigidbodies) {
        engine::Rigidbody* body = ref.Get();
        if (body == nullptr) continue;
        // A velocity change ignores mass, so light and heavy parts speed up alike. With a force of
        // 4 the struck part gains 6 and the others 4; a null appliedBodyPart matches none, so all
        // gain 4.
        body->AddForce(body == appliedBodyPart ? force * ToSpecificBodyForceCounter : force,
                       engine::ForceMode::VelocityChange);
    }
}

void RagdollStatus::OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
                          engine::Vector3 hitVector, float defenceReduction) {
    RagdollWakeUper* wakeUp = wakeUper.Get();
    if (wakeUp != nullptr) {
        // Copied before the hit is applied, so the owner already carries it if the hit proves
        // deadly.
        if (player::HitEntity* origin = wakeUp->OriginHitEntity()) origin->KilledByAbility = KilledByAbility;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (wakeUp != nullptr) wakeUp->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    // Set before the owner dies: RagdollWakeUper::Drowning tests it and does not kill the ragdoll
    // a second time.
    Dead = true;
    RagdollWakeUper* wakeUp = wakeUper.Get();
    if (wakeUp == nullptr) return;
    player::HitEntity* origin = wakeUp->OriginHitEntity();
    if (origin != nullptr) {
        origin->KilledByAbility = KilledByAbility;
        origin->Die(LastHitOwner.Get());
    }
    // Tested after the owner's death, which may have unbound the wake-up component; a ragdoll
    // still bound to a Human stays bound here.
    if (wakeUp->IsPlayer()) return;
    // The owner's own death may already have finished the ragdoll; then this does nothing.
    wakeUp->DeInitRagdoll(true, true, false);
}

void RagdollStatus::Drowning(float waterDepth, float) {
    if (RagdollWakeUper* wakeUp = wakeUper.Get()) wakeUp->Drowning(waterDepth);
}

void RagdollStatus::DeInit() {
    for (const engine::Ref<RagdollDamageReciever>& ref : damageRecievers) {
        if (RagdollDamageReciever* reciever = ref.Get()) {
            reciever->DeInit();
            engine::Destroy(reciever);
        }
    }
    damageRecievers.clear();
    // Callers that need the bodies past this point must copy the list first, as
    // RagdollWakeUper::Drowning does.
    rigidbodies.clear();
    player::EntityManager::Instance().UnregisterRagdoll(this);
}

engine::Routine RagdollStatus::DeInitRagdoll() {
    co_await engine::WaitForSeconds{0.2f};
    if (RagdollWakeUper* wakeUp = wakeUper.Get()) wakeUp->DeInitRagdoll(true, true, false);
}

}  // namespace game::city
