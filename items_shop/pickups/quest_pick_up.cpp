/*
 * Reports a collected quest item to the message log and to the quest events, then lets the base
 * pickup finish the collection.
 */
#include "items_shop/pickups/quest_pick_up.h"

#include "interface/log/in_game_log_manager.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest_pickup_type.h"

namespace game::items_shop {

void QuestPickUp::TakePickUp() {
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull()) {
        const char* name = engine::NameOf(type);
        log->RegisterNewMessage(interface::MessageType::QuestItem, name != nullptr ? name : "");
    }
    if (missions::GameEventManager* quests = missions::GameEventManager::Instance()) {
        quests->Event.PickedQwestItemEvent(GetTransform().Position(), type, RelatedTask);
    }
    // Must come last: going back to the pool clears RelatedTask, which the event above still
    // needs.
    PickUp::TakePickUp();
}

}  // namespace game::items_shop
