/*
 * Turns trigger contacts into quest progress: a start point starts its quest, and a point reached
 * on foot or by vehicle raises an event that carries its task. The first two go back to the pool
 * once they have fired, while the vehicle point stays and reports again on a further entry. The
 * defense point counts down a start delay and reports completion when EndTask is called.
 */
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest_point.h"
#include "missions/quests/qwest_start.h"
#include "player/body/character_source.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/character_sensor.h"

namespace game::missions {

void QwestStart::OnTriggerEnter(engine::Collider& other) {
    GameEventManager* quests = GameEventManager::Instance();
    if (quests == nullptr || quests->TimeQwestActive()) return;
    if (other.GetGameObject().GetComponent<player::CharacterSensor>() == nullptr) return;
    missions::Qwest* qwest = Qwest;
    quests->StartQwest(qwest);
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(this);
}

void QwestPoint::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<player::CharacterSensor>() == nullptr) return;
    BaseTask* task = Task;
    const engine::Vector3 position = GetTransform().Position();
    if (GameEventManager* quests = GameEventManager::Instance()) quests->Event.PointReachedEvent(position, task);
    Task = nullptr;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(this);
}

void QwestVehiclePoint::SetRadius(float triggerRadius) {
    // Without a sphere collider on the object the call changes nothing.
    if (auto* sphere = GetGameObject().GetComponent<engine::SphereCollider>()) sphere->SetRadius(triggerRadius);
}

void QwestVehiclePoint::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<player::CharacterSource>() == nullptr) return;
    GameEventManager* quests = GameEventManager::Instance();
    if (quests == nullptr) return;
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    // With no interactions manager the event still goes out, so its handlers can receive a null
    // vehicle.
    vehicles::DrivableVehicle* vehicle = interactions != nullptr ? interactions->LastDrivableVehicle.Get() : nullptr;
    quests->Event.PointReachedByVehicleEvent(GetTransform().Position(), Task, vehicle);
}

void QwestDefensePoint::Initialize(int waves, bool boss) {
    waveCount = 0;
    totalWaves = waves;
    delayStart = 1.5f;
    hasBoss = boss;
}

void QwestDefensePoint::EndTask() {
    if (GameEventManager* quests = GameEventManager::Instance()) quests->Event.DefenseCompleteEvent(Task);
}

void QwestDefensePoint::Update() {
    // The last step can pass zero: 0.01 left minus a 0.016 frame gives -0.006, and it then stays
    // there. Test for "not above 0", not for "equal to 0".
    if (delayStart > 0) delayStart -= engine::Time::DeltaTime();
}

}  // namespace game::missions
