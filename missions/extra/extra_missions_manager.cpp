/*
 * Keeps the ladder of extra missions, with the selection held in the object and the unlocked level
 * in the settings. Selecting a level looks its mission up through the bounds-checked GetMission,
 * and completing one moves the stored level only when the selection equals it.
 */
#include "missions/extra/extra_missions_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"

namespace game::missions {

void ExtraMissionsManager::Awake() {
    // A second copy destroys its own object and returns early, so the first one keeps its
    // selection across scene loads.
    if (!engine::Instance<ExtraMissionsManager>::ClaimFirst(*this)) {
        engine::Destroy(&GetGameObject());
        return;
    }
    currentGameMode = ExtraMissionType::None;
    engine::DontDestroyOnLoad(GetGameObject());
}

int ExtraMissionsManager::CurrentLevel() {
    return engine::Settings::GetInt(CurrentLevelKey, 0);
}

void ExtraMissionsManager::SetCurrentLevel(int value) {
    engine::Settings::SetInt(CurrentLevelKey, value);
}

void ExtraMissionsManager::SetSelectedLevel(int value) {
    selectedLevel = value;
    // An index outside the list, -1 included, leaves the previous kind in place, which is why
    // GetCurrentGameMode also tests selectedLevel.
    if (const ExtraMission* mission = GetMission(value)) currentGameMode = mission->missionType;
}

const ExtraMission* ExtraMissionsManager::GetMission(int index) const {
    if (index < 0 || index >= static_cast<int>(listExtraMission.data.size())) return nullptr;
    return &listExtraMission.data[static_cast<size_t>(index)];
}

int ExtraMissionsManager::GetGoldsReward(int level) const {
    if (level == -1) level = selectedLevel;
    // Levels count from 0: level 0 pays 500 and level 3 pays 2000.
    return 500 * level + 500;
}

int ExtraMissionsManager::GetGemsReward(int level) const {
    if (level == -1) level = selectedLevel;
    return level + 1;
}

void ExtraMissionsManager::NextLevel() {
    const int last = static_cast<int>(listExtraMission.data.size()) - 1;
    if (selectedLevel < last) selectedLevel += 1;
}

void ExtraMissionsManager::CompleteLevel() {
    const int last = static_cast<int>(listExtraMission.data.size()) - 1;
    // With 4 stored, winning level 2 again unlocks nothing, while winning level 4 stores 5. The
    // last level stores itself again.
    if (selectedLevel > last || selectedLevel != CurrentLevel()) return;
    SetCurrentLevel(std::min(selectedLevel + 1, last));
}

}  // namespace game::missions
