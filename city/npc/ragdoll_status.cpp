#include "city/npc/ragdoll_status.h"

#include "city/npc/ragdoll_wake_uper.h"
#include "engine/core/game_object.h"
#include "player/world/entity_manager.h"

namespace game::city {

void RagdollStatus::Init(RagdollWakeUper* wakeUp) {
    wakeUper.Reset(wakeUp);
    player::EntityManager::Instance().RegisterLivingRagdoll(this);
}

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
}

void RagdollStatus::CheckWakeUpAbility() {
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(WakeUpLater());
}

engine::Routine RagdollStatus::WakeUpLater() {
    co_await engine::WaitForSeconds{WakeUpDelay};
    if (RagdollWakeUper* wakeUp = wakeUper.Get()) wakeUp->SetRagdollWakeUpStatus(true);
}

void RagdollStatus::DeInit() {
    player::EntityManager::Instance().UnregisterRagdoll(this);
}

engine::Routine RagdollStatus::DeInitRagdoll() {
    co_await engine::WaitForSeconds{0.2f};
    if (RagdollWakeUper* wakeUp = wakeUper.Get()) wakeUp->DeInitRagdoll(true, true, false);
}

}  // namespace game::city
