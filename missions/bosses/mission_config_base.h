#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scenes/prefabs.h"
#include "missions/bosses/mark_mini_map_config.h"
#include "missions/bosses/mission_point.h"
#include "missions/bosses/mission_reward.h"

namespace game::missions {

// One mission: its texts, arena, places, boss and rewards; its completion count is stored
// under its id.
class MissionConfigBase {
public:
    virtual ~MissionConfigBase() = default;

    // The asset's enable: the completion count is read from the store.
    void OnEnable() { Load(); }

    const std::string& MissionId() const { return missionId; }
    const interface::MarkMiniMapConfig& MarkMapConfig() const { return m_MarkMapConfig; }
    const std::string& Title() const { return title; }
    const std::string& Definition() const { return definition; }
    const std::string& Objective() const { return objective; }
    const std::string& Icon() const { return icon; }
    const std::string& SceneName() const { return sceneName; }
    const MissionPoint& StartPosition() const { return startPosition; }
    const MissionPoint& TeleportPosition() const { return teleportPosition; }
    const MissionPoint& ExitPosition() const { return exitPosition; }
    const MissionPoint& BossSpawnPosition() const { return bossSpawnPosition; }
    const engine::Prefab& BossObject() const { return bossObject; }
    int32_t CompleteCount() const { return completeCount; }
    const std::vector<std::shared_ptr<MissionReward>>& RewardList() const { return m_RewardList; }
    const std::vector<MissionPoint>& LevelPoints() const { return m_LevelPoints; }

    // Re-reads the completion count (0 when never stored).
    void Load();
    // Stores the completion count under the id.
    void Save() const;
    void IncreaseComleteCount();
    void SetId() {}

    // Whether the game stores a value of its own under this key, so a mission may not use it.
    static bool IsGameKey(const std::string& key);

    std::string missionId;
    std::string title;
    std::string definition;
    std::string objective;
    std::string icon;
    std::string sceneName;
    MissionPoint startPosition;
    MissionPoint teleportPosition;
    MissionPoint exitPosition;
    MissionPoint bossSpawnPosition;
    // The boss template; its root carries the BossManager.
    engine::Prefab bossObject;
    interface::MarkMiniMapConfig m_MarkMapConfig;
    std::vector<std::shared_ptr<MissionReward>> m_RewardList;
    std::vector<MissionPoint> m_LevelPoints;

private:
    int32_t completeCount = 0;
};

// The one concrete kind of mission.
class SimpleMission : public MissionConfigBase {};

}  // namespace game::missions
