/*
 * Turns experience into levels. AddExperience writes to the wallet and calls LevelUp while the
 * total reaches expForNextLevel; LevelUp raises the stored level, restores health and works out
 * the next threshold. It then opens the panel with the rewards, whose callback invokes
 * OnLevelUpAction, or invokes that action directly when disable is set. The member level is a copy
 * of the stored one and has to be refreshed before the threshold is computed.
 */
#include "player/progress/level_manager.h"

#include <cmath>
#include <string>

#include "core/persistence/base_profile.h"
#include "engine/core/log.h"
#include "engine/settings/save_scope.h"
#include "interface/panels/level_up_panel.h"
#include "items_shop/achievements/achievement_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/on_level_up_effect_enabler.h"
#include "player/progress/player_info_manager.h"

namespace game::player {

LevelManager::LevelManager(engine::GameObject& owner) : Behaviour(owner) {}

void LevelManager::Awake() {
    engine::Instance<LevelManager>::Claim(*this);
    level = GetPlayerLevel();
    expForNextLevel = CalculateExpForLvl(level, expForFirstLevel);
    if (OnLevelUpEffectEnabler* enabler = onLevelUpEffectEnabler.Get()) {
        // The subscriber holds a reference that is checked on use, so a destroyed enabler is
        // skipped.
        engine::Ref<OnLevelUpEffectEnabler> ref(enabler);
        effectSubscription = OnLevelUpAction.Join([ref] {
            if (OnLevelUpEffectEnabler* e = ref.Get()) e->Activate();
        });
    }
}

int LevelManager::GetPlayerLevel() {
    return core::BaseProfile::ResolveValue(PlayerInfoManager::KeyOf(PlayerInfoType::LvL), int32_t{1});
}

// Compounds the growth once per level and cuts the fraction each time: from 100 with a rate of
// 0.5, level 1 needs 150, level 2 needs 225 and level 3 needs 337.
int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    for (int i = 0; i < lvl; ++i) {
        float grown = percentOfExpForNextLevel * static_cast<float>(exp);
        grown = grown + static_cast<float>(exp);
        // Beyond the int range the curve has no meaning; hold it at the top.
        if (!(std::fabs(grown) < 2.0e9f)) return grown > 0 ? 2000000000 : 0;
        exp = static_cast<int>(std::trunc(grown));
    }
    return exp;
}

void LevelManager::AddExperience(int exp, bool useVIPMultiplier) {
    PlayerInfoManager* wallet = PlayerInfoManager::Instance();
    if (wallet == nullptr) {
        engine::Log::Warning("LevelManager: no wallet to add experience to");
        return;
    }
    // The level, its upgrade point and the experience it lowers go to disk in one save: killed
    // between them, the game would start with the new level and the old experience.
    engine::SaveScope together;
    // With thresholds of 150 and 225, a total of 400 gives two levels: 400 leaves 250, and 250
    // leaves 25.
    wallet->ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPMultiplier);
    bool leveledUp = false;
    // A curve that does not grow would never end the loop.
    while (expForNextLevel > 0 && wallet->GetInfoValue(PlayerInfoType::Experience) >= expForNextLevel) {
        // Taken before LevelUp, which replaces expForNextLevel with the next threshold.
        const int surplus = wallet->GetInfoValue(PlayerInfoType::Experience) - expForNextLevel;
        LevelUp();
        wallet->SetInfoValue(PlayerInfoType::Experience, 0);
        wallet->ChangeInfoValue(PlayerInfoType::Experience, surplus, false);
        leveledUp = true;
    }
    // The level is already written; the experience it lowered must be too, or the next start
    // would level up again on the old value.
    if (leveledUp) wallet->SaveInfoValue(PlayerInfoType::Experience);
}

void LevelManager::LevelUp() {
    if (PlayerInfoManager* wallet = PlayerInfoManager::Instance()) {
        wallet->ChangeInfoValue(PlayerInfoType::UpgradePoints, 1, false);
        wallet->ChangeInfoValue(PlayerInfoType::LvL, 1, false);
        // Read back so that level and threshold follow the wallet; without a wallet the level
        // stays as it was.
        level = wallet->GetInfoValue(PlayerInfoType::LvL);
    }
    if (PlayerManager* players = PlayerManager::Instance()) {
        if (Player* body = players->Player.Get()) body->RestoreHP();
    }
    expForNextLevel = CalculateExpForLvl(level, expForFirstLevel);
    if (!disable) {
        OpenLevelUpPanel();
        if (items_shop::AchievementManager* achievements = items_shop::AchievementManager::Instance()) {
            achievements->AddAchievementProgress(items_shop::EAchievement::GetLevel, level, false);
        }
    } else {
        OnLevelUpAction.Invoke();
    }
}

std::vector<RewardInfo> LevelManager::GetRewards(int forLevel) const {
    std::vector<RewardInfo> rewards;
    // Money and gems hold places 0 and 1, and configured amounts are added to them by index below.
    // A base of 100 with a scale of 50 gives 250 at level 3.
    rewards.push_back({ERewardType::Money, fixedGoldPerLevel + scaleGoldPerLevel * forLevel, 0});
    rewards.push_back({ERewardType::Gem, fixedGemPerLevel + scaleGemPerLevel * forLevel, 0});
    for (const auto& info : infos) {
        int id = 0;
        try {
            size_t used = 0;
            id = std::stoi(info.id, &used);
            // stoi accepts a leading number, so "3a" would pass as 3; comparing the consumed
            // length rejects it through the same catch as plain text.
            if (used != info.id.size()) throw std::invalid_argument(info.id);
        } catch (const std::exception&) {
            engine::Log::Error("LevelManager: level reward id is not a number: \"" + info.id + "\"");
            continue;
        }
        if (id != forLevel) continue;
        for (const auto& reward : info.rewards) {
            if (reward.Type == ERewardType::Money)
                rewards[0].Value += reward.Value;
            else if (reward.Type == ERewardType::Gem)
                rewards[1].Value += reward.Value;
            else
                rewards.push_back(reward);
        }
        // The first entry for the level wins; later ones with the same id are not read.
        break;
    }
    return rewards;
}

void LevelManager::OpenLevelUpPanel() {
    interface::LevelUpPanel* panel = levelUpPanel.Get();
    if (panel == nullptr) {
        engine::Log::Warning("LevelManager: no level-up panel");
        // With no panel to call back, the action has to run here.
        OnLevelUpAction.Invoke();
        return;
    }
    panel->SetupData(level, GetRewards(level));
    panel->OpenPanel();
    // The callback checks its reference first, in case the manager is gone when the panel calls
    // it.
    panel->callback = [self = engine::Ref<LevelManager>(this)] {
        if (LevelManager* manager = self.Get()) manager->OnLevelUpAction.Invoke();
    };
}

}  // namespace game::player
