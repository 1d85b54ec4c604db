/*
 * Each enable starts one named timer of m_TimeDisable seconds, which ends by handing the object
 * back to the pool chosen by m_PoolName.
 */
#include "missions/invasion/despawn_obj.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/pooling/spawn_pools.h"

namespace game::missions {

DespawnObj::DespawnObj(engine::GameObject& owner) : Behaviour(owner) {
    SetMethod("DelayDisable", [this] { DelayDisable(); });
}

void DespawnObj::OnEnable() {
    // Drops a timer left from an earlier showing, which would otherwise cut this one short.
    CancelInvoke("DelayDisable");
    Invoke("DelayDisable", m_TimeDisable);
}

void DespawnObj::DelayDisable() {
    engine::SpawnPool* pool = engine::SpawnPools::Get(PoolNameText(m_PoolName));
    if (pool == nullptr) return;
    if (pool->IsSpawned(&GetTransform())) pool->Despawn(&GetTransform());
}

}  // namespace game::missions
