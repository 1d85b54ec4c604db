/*
 * Keeps the shared list of placed missions and switches their city objects in bulk. Both loops
 * test the mark and the trigger separately, so a mission that has lost one still has the other
 * handled.
 */
#include "missions/bosses/mission_manager_variables.h"

#include "engine/core/game_object.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "missions/bosses/trigger_point.h"

namespace game::missions {

void MissionManagerVariables::OnEnable() {
    m_SelectedMission = 0;
    m_Missions.clear();
}

// m_SelectedMission and m_CurrentBoss keep their values here.
void MissionManagerVariables::Clear() {
    m_Missions.clear();
    m_CurrentMission = nullptr;
}

void MissionManagerVariables::ResetStartTriggers() {
    for (MissionContainer& container : m_Missions) {
        if (TriggerPoint* trigger = container.startPointTrigger.Get()) trigger->Reset();
    }
}

void MissionManagerVariables::SetActiveStartTriggers(bool active) {
    for (MissionContainer& container : m_Missions) {
        if (interface::MarkForMiniMap* mark = container.markStartPoint.Get()) mark->GetGameObject().SetActive(active);
        if (TriggerPoint* trigger = container.startPointTrigger.Get()) trigger->GetGameObject().SetActive(active);
    }
}

}  // namespace game::missions
