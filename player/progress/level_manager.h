#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "player/progress/reward_info.h"

namespace game::interface {
class LevelUpPanel;
}

namespace game::player {

class OnLevelUpEffectEnabler;

// The experience curve: each level needs 10 % more than the one before; a level-up grants an
// upgrade point, refills health and opens the reward panel.
class LevelManager : public engine::Behaviour {
public:
    explicit LevelManager(engine::GameObject& owner);

    // The last manager created, or null.
    static LevelManager* Instance() { return engine::Instance<LevelManager>::Get(); }
    static LevelManager* InstanceOrNull() { return engine::Instance<LevelManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<LevelManager>::Exists(); }

    // The stored level, 1 when none.
    static int GetPlayerLevel();
    // Grows exp by the percentage lvl times, in single precision, truncating each step.
    int CalculateExpForLvl(int lvl, int exp) const;
    // Adds experience (VIP bonus when asked) and levels up as often as it fills.
    void AddExperience(int exp, bool useVIPMultiplier);
    // One level up: a point, the level, health, the panel.
    void LevelUp();
    void ForceLevelUp() { LevelUp(); }
    // The money, gem and item rewards of a level.
    std::vector<RewardInfo> GetRewards(int level) const;
    // Opens the level-up panel for the current level.
    void OpenLevelUpPanel();
    // Kept for the transformer mode; changes nothing.
    void Disable() {}
    // Experience needed to leave the current level.
    int ExpForNextLevel() const { return expForNextLevel; }

    int expForFirstLevel = 1000;
    float percentOfExpForNextLevel = 0.1f;
    int fixedGoldPerLevel = 0;
    int scaleGoldPerLevel = 0;
    int fixedGemPerLevel = 0;
    int scaleGemPerLevel = 0;
    std::vector<LevelRewardInfo> infos;
    engine::Ref<interface::LevelUpPanel> levelUpPanel;
    int level = 1;
    engine::Event<> OnLevelUpAction;
    bool disable = false;
    engine::Ref<OnLevelUpEffectEnabler> onLevelUpEffectEnabler;

protected:
    void Awake() override;

private:
    int expForNextLevel = 0;
    engine::Subscription effectSubscription;
};

}  // namespace game::player
