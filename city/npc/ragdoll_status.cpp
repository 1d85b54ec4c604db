#include "city/npc/ragdoll_status.h"

#include "city/npc/ragdoll_wake_uper.h"
#include "player/world/entity_manager.h"

namespace game::city {

void RagdollStatus::Init(RagdollWakeUper* wakeUp) {
    wakeUper.Reset(wakeUp);
    player::EntityManager::Instance().RegisterLivingRagdoll(this);
}

void RagdollStatus::DeInit() {
    player::EntityManager::Instance().UnregisterRagdoll(this);
}

engine::Routine RagdollStatus::DeInitRagdoll() {
    co_await engine::WaitForSeconds{0.2f};
    if (RagdollWakeUper* wakeUp = wakeUper.Get()) wakeUp->DeInitRagdoll(true, true, false);
}

}  // namespace game::city
