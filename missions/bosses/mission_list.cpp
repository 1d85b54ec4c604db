/*
 * Finds a mission by its id with a linear search; empty slots in the list are skipped.
 */
#include "missions/bosses/mission_list.h"

namespace game::missions {

std::shared_ptr<MissionConfigBase> MissionList::GetDefinition(const std::string& id) const {
    for (int i = 0; i < Count(); ++i) {
        const std::shared_ptr<MissionConfigBase>& mission = Item(i);
        if (mission != nullptr && mission->missionId == id) return mission;
    }
    return nullptr;
}

}  // namespace game::missions
