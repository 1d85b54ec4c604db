#include "city/npc/ragdoll_wake_uper.h"

#include "city/npc/ragdoll_status.h"
#include "core/pools/pool_manager.h"

namespace game::city {

void RagdollWakeUper::Bind(player::HitEntity* body, RagdollStatus* ragdoll) {
    originHitEntity.Reset(body);
    ragdollStatus.Reset(ragdoll);
    CurrentState = RagdollState::Ragdolled;
    if (ragdoll != nullptr) ragdoll->Init(this);
}

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool) {
    RagdollStatus* ragdoll = ragdollStatus.Get();
    if (mainObjectDead && callOnDieEvent) {
        if (player::HitEntity* body = originHitEntity.Get()) body->OnDieEventCaller();
    }
    if (ragdoll != nullptr) ragdoll->DeInit();
    CurrentState = RagdollState::Animated;
    if (mainObjectDead && ragdoll != nullptr) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&ragdoll->GetGameObject());
    }
}

}  // namespace game::city
