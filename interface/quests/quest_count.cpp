/*
 * Counts the active quests for a badge and shows the badge only above zero; the quest manager is
 * looked up again while the held reference is empty.
 */
#include "interface/quests/quest_count.h"

#include "missions/quests/game_event_manager.h"

namespace game::interface {

missions::GameEventManager* QuestCount::Manager() {
    if (!manager) manager.Reset(missions::GameEventManager::Instance());
    return manager.Get();
}

int QuestCount::GetCount() {
    const missions::GameEventManager* quests = Manager();
    return quests != nullptr ? static_cast<int>(quests->ActiveQwests.size()) : 0;
}

bool QuestCount::NeedShow() {
    return Manager() != nullptr && GetCount() > 0;
}

}  // namespace game::interface
