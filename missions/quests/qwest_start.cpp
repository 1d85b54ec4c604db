/*
 * Starts the point's quest when the player enters and no timed quest is active, then returns the
 * point to the pool unless that quest is available again.
 */
#include "missions/quests/qwest_start.h"

#include <algorithm>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "missions/quests/game_event_manager.h"
#include "player/movement/character_sensor.h"

namespace game::missions {

void QwestStart::OnTriggerEnter(engine::Collider& other) {
    GameEventManager* quests = GameEventManager::Instance();
    if (quests == nullptr || quests->TimeQwestActive()) return;
    if (other.GetGameObject().GetComponent<player::CharacterSensor>() == nullptr) return;
    // Kept in a local because the search after StartQwest needs the quest that was started, even
    // if the field changes during the call.
    missions::Qwest* qwest = Qwest;
    quests->StartQwest(qwest);
    // Done inside its start, a repeatable quest waits at this point again.
    const auto& waiting = quests->availableQwests;
    if (qwest != nullptr && std::find(waiting.begin(), waiting.end(), qwest) != waiting.end()) return;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(this);
}

}  // namespace game::missions
