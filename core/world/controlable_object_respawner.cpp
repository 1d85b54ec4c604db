/*
 * Swaps the template of a respawner at run time and, when it is active, respawns at once.
 */
#include "core/world/controlable_object_respawner.h"

#include "core/pools/pool_manager.h"
#include "engine/time/time.h"

namespace game::core {

void ControlableObjectRespawner::SetNewObject(const engine::Prefab& prefab, RespawnedObjectType type,
                                              bool instantReturn) {
    // An unset prefab changes nothing, and the object out stays.
    if (!prefab.IsSet()) return;
    if (instantReturn && controlledObject) {
        if (PoolManager* pools = PoolManager::Instance()) pools->ReturnToPool(controlledObject.Get());
    }
    ObjectPrefab = prefab;
    if (type != RespawnedObjectType::None) ObjectType = type;
    // Backdates the loss of control by twice the respawn time, so with 10 seconds it appears to
    // lie 20 seconds back.
    lostControllTime = engine::Time::ScaledTime() - 2 * RespawnTime;
    if (IsActiveAndEnabled()) Respawn();
}

}  // namespace game::core
