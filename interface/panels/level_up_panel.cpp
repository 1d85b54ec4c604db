#include "interface/panels/level_up_panel.h"

#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"

namespace game::interface {

void LevelUpPanel::SetupData(int newLevel, const std::vector<player::RewardInfo>& rewards) {
    level = newLevel;
    if (!showing) {
        totalMoney = 0;
        totalGems = 0;
        items.clear();
    }
    for (const auto& reward : rewards) {
        switch (reward.Type) {
            case player::ERewardType::Money:
                totalMoney += reward.Value;
                break;
            case player::ERewardType::Gem:
                totalGems += reward.Value;
                break;
            case player::ERewardType::Item:
                if (transformerMode) items.push_back(reward);
                break;
        }
    }
}

void LevelUpPanel::OpenPanel() {
    showing = true;
    GetGameObject().SetActive(true);
    core::GameplayUtils::PauseGame();
}

void LevelUpPanel::Claim() {
    if (!showing) return;
    showing = false;
    GetGameObject().SetActive(false);
    core::GameplayUtils::ResumeGame();
    if (callback) callback();
}

}  // namespace game::interface
