/*
 * Reports a point as reached when the player walks into its trigger: the event carries the
 * position and the task, then the point gives up the task and returns to its pool.
 */
#include "missions/quests/qwest_point.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "missions/quests/game_event_manager.h"
#include "player/movement/character_sensor.h"

namespace game::missions {

void QwestPoint::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<player::CharacterSensor>() == nullptr) return;
    BaseTask* task = Task;
    const engine::Vector3 position = GetTransform().Position();
    if (GameEventManager* quests = GameEventManager::Instance()) quests->Event.PointReachedEvent(position, task);
    // Cleared before pooling, so the point does not go back still holding a task it has already
    // reported.
    Task = nullptr;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(this);
}

}  // namespace game::missions
