#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "missions/bosses/mission_config_base.h"

namespace game::interface {
class MarkForMiniMap;
}

namespace game::missions {

class BossManager;
class MissionManager;
class TriggerPoint;

// A mission with the map mark and start trigger made for it in the city.
struct MissionContainer {
    std::shared_ptr<MissionConfigBase> mission;
    engine::Ref<interface::MarkForMiniMap> markStartPoint;
    engine::Ref<TriggerPoint> startPointTrigger;
};

// What the mission manager and the mission windows share: the live manager, the selected
// mission, the spawned boss and the missions placed in the city.
class MissionManagerVariables {
public:
    // The asset's enable: nothing selected, a new empty list.
    void OnEnable();

    // Empties the list; no current mission.
    void Clear();
    void Add(MissionContainer container) { m_Missions.push_back(std::move(container)); }
    MissionContainer& operator[](int index) { return m_Missions.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(m_Missions.size()); }
    // Re-arms every start trigger.
    void ResetStartTriggers();
    // Shows or hides every mission's map mark and start trigger.
    void SetActiveStartTriggers(bool active);

    engine::Ref<MissionManager> Instance;
    int m_SelectedMission = 0;
    engine::Ref<BossManager> m_CurrentBoss;
    std::shared_ptr<MissionConfigBase> m_CurrentMission;
    std::vector<MissionContainer> m_Missions;
};

}  // namespace game::missions
