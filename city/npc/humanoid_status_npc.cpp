#include "city/npc/humanoid_status_npc.h"

#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace game::city {

engine::Transform* HumanoidStatusNPC::GetRagdollHips() const {
    engine::GameObject* ragdoll = currentRagdoll.Get();
    return ragdoll != nullptr ? ragdoll->GetTransform().Find("metarig/hips") : nullptr;
}

namespace {

// Forgets the ragdoll once it goes back to its pool.
core::PoolEvent PoolEventFor(engine::Ref<HumanoidStatusNPC> self) {
    return core::PoolEvent([self](engine::GameObject&) {
        if (self) self->currentRagdoll.Reset();
    });
}

}  // namespace

void HumanoidStatusNPC::ReplaceOnRagdoll(bool wakeUp, engine::Vector3 forceVector) {
    if (!RagdollPrefab.IsSet() || currentRagdoll) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    engine::Transform& body = GetTransform();
    engine::GameObject& ragdoll = pools->GetFromPool(RagdollPrefab, body.Position(), body.Rotation());
    currentRagdoll.Reset(&ragdoll);
    engine::Ref<HumanoidStatusNPC> self(this);
    pools->AddBeforeReturnEvent(&ragdoll, PoolEventFor(self));
    canWakeUp = wakeUp;
    RagdollStatus* status = ragdoll.GetComponentInChildren<RagdollStatus>(true);
    if (status != nullptr) {
        status->Health.Current = Health.Current;
        status->Faction = Faction;
    }
    RagdollWakeUper* wakeUper = ragdoll.GetComponent<RagdollWakeUper>();
    if (wakeUper == nullptr) wakeUper = &ragdoll.AddComponent<RagdollWakeUper>();
    wakeUper->Bind(this, status);
    engine::Transform* hips = GetRagdollHips();
    engine::Rigidbody* thrown = hips != nullptr ? hips->GetGameObject().GetComponent<engine::Rigidbody>()
                                                : ragdoll.GetComponent<engine::Rigidbody>();
    if (thrown != nullptr) thrown->AddForce(forceVector, engine::ForceMode::Impulse);
    // The animated body steps aside while its ragdoll lies in the street.
    GetGameObject().SetActive(false);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(float health, engine::GameObject*& initedRagdoll) {
    initedRagdoll = nullptr;
    if (currentRagdoll) return;
    ReplaceOnRagdoll(true, engine::Vector3{0, 0, 0});
    engine::GameObject* ragdoll = currentRagdoll.Get();
    if (ragdoll == nullptr) return;
    if (auto* status = ragdoll->GetComponentInChildren<RagdollStatus>(true)) status->Health.Current = health;
    initedRagdoll = ragdoll;
}

}  // namespace game::city
