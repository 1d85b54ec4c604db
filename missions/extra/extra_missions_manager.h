#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "missions/extra/extra_mission.h"

namespace game::missions {

// The ladder of extra missions of the front end: the selected level, its kind, the highest
// unlocked level and the rewards. Survives the load of the city.
class ExtraMissionsManager : public engine::Behaviour {
public:
    static constexpr const char* CurrentLevelKey = "current_extra_level";

    using Behaviour::Behaviour;

    // The live manager; null outside a run started from the front end.
    static ExtraMissionsManager* Instance() { return engine::Instance<ExtraMissionsManager>::Get(); }
    static ExtraMissionsManager* InstanceOrNull() { return engine::Instance<ExtraMissionsManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<ExtraMissionsManager>::Exists(); }

    // The highest unlocked level index (0 when nothing is stored).
    static int CurrentLevel();
    static void SetCurrentLevel(int value);

    // Selects a level (-1 for free play); a valid index also takes that level's kind.
    void SetSelectedLevel(int value);
    int GetSelectedLevel() const { return selectedLevel; }
    const std::vector<ExtraMission>& GetMissions() const { return listExtraMission.data; }
    // The level at index, or null outside the list.
    const ExtraMission* GetMission(int index) const;
    const ExtraMission* GetCurrentMission() const { return GetMission(selectedLevel); }
    // 500 per level above the first, plus 500; -1 means the selected level.
    int GetGoldsReward(int level) const;
    int GetGemsReward(int level) const;
    // Moves the selection on by one unless it is the last level.
    void NextLevel();
    // A won level unlocks the next when it was the highest unlocked one.
    void CompleteLevel();

    // The kind of the selected level of the live manager; None without one or in free play.
    static ExtraMissionType GetCurrentGameMode() {
        const ExtraMissionsManager* live = Instance();
        return live != nullptr && live->selectedLevel != -1 ? live->currentGameMode : ExtraMissionType::None;
    }

    ExtraMissionType currentGameMode = ExtraMissionType::None;
    ListExtraMission listExtraMission;
    int selectedLevel = -1;

protected:
    void Awake() override;
};

}  // namespace game::missions
