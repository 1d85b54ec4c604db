/*
 * Stores the choice before the refresh, so the refresh finds the new value; without a quest
 * manager it is only stored.
 */
#include "interface/quests/qwest_arrow_toggle.h"

#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest_profile.h"

namespace game::interface {

void QwestArrowToggle::Toggle(bool isChecked) {
    missions::QwestProfile::SetQwestArrow(isChecked);
    if (missions::GameEventManager* quests = missions::GameEventManager::Instance()) quests->RefreshQwestArrow();
}

}  // namespace game::interface
