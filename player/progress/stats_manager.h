#pragma once

#include <memory>
#include <string>

#include "engine/core/instance.h"

#include "player/progress/character_stat.h"
#include "player/progress/stats_list.h"
#include "player/progress/upgrade_list.h"

namespace game::player {

// The player's upgradable stats: a stored level per stat picks a value from the upgrade table.
// Held by the player body.
class StatsManager {
public:
    StatsManager() = default;
    StatsManager(const StatsManager&) = delete;
    StatsManager& operator=(const StatsManager&) = delete;

    // The first manager initialised (while it lives), or null.
    static StatsManager* Instance() { return engine::HeldInstance<StatsManager>::Get(); }
    static StatsManager* InstanceOrNull() { return engine::HeldInstance<StatsManager>::Get(); }
    static bool InstanceExists() { return engine::HeldInstance<StatsManager>::Exists(); }

    // Takes the instance when free, copies the stored levels and refills stamina.
    void Init();
    // Stores the stat's level and re-initialises the live manager.
    static void SaveStat(StatsList stat, int level);
    // The stored level of the stat, 0 when none.
    static int GetStat(StatsList stat);
    // The stored key of a stat.
    static std::string KeyOf(StatsList stat);
    // Copies the stored levels into the table rows, clamped to each row's levels.
    void UpdateSpentPoints();
    // Stamina from the Stamina stat; it refills from empty in TimeForFullStaminaRegeneration.
    void UpdateStats(bool resetCurrent);
    // The stat's value with clothing bonuses, 0 without a row.
    float GetPlayerStat(StatsList stat) const;
    // Health granted by the player level, capped at maxHPBonus levels.
    float GetBonusHP() const;

    int TimeForFullStaminaRegeneration = 60;
    CharacterStat stamina{"Stamina", 100};
    std::shared_ptr<UpgradeList> upgradeValues;
    int bonusHPPerLevel = 50;
    int maxHPBonus = 15;

private:
    engine::HeldInstance<StatsManager>::Claim instanceClaim;
};

}  // namespace game::player
