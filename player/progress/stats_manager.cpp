/*
 * Treats the profile as the home of upgrade levels and derives the working numbers from it.
 * SaveStat writes one level, then reruns Init on the live manager, which copies stored levels into
 * the table rows. Stamina has to come after that copy, because GetPlayerStat reads the row's
 * SpentPoints and not the profile.
 */
#include "player/progress/stats_manager.h"

#include <algorithm>

#include "core/persistence/base_profile.h"
#include "engine/core/log.h"

namespace game::player {

void StatsManager::Init() {
    // Init runs again after each SaveStat, so a claim already held is kept.
    if (!instanceClaim) instanceClaim = engine::HeldInstance<StatsManager>::ClaimFirst(*this);
    UpdateSpentPoints();
    UpdateStats(true);
}

std::string StatsManager::KeyOf(StatsList stat) {
    for (const auto& [member, name] : kStatsListNames) {
        if (member == stat) return name;
    }
    // A value without a name is keyed by its number, so 42 gives "42".
    return std::to_string(static_cast<int>(stat));
}

void StatsManager::SaveStat(StatsList stat, int level) {
    core::BaseProfile::StoreValue(int32_t{level}, KeyOf(stat));
    if (StatsManager* live = Instance()) live->Init();
}

int StatsManager::GetStat(StatsList stat) {
    return core::BaseProfile::ResolveValue(KeyOf(stat), int32_t{0});
}

void StatsManager::UpdateSpentPoints() {
    if (!upgradeValues) return;
    for (int i = 0; i < upgradeValues->Count(); ++i) {
        StatsMas& row = upgradeValues->Item(i);
        const int stored = GetStat(row.stat);
        // Six values give last = 5, so a stored 7 becomes 5; an empty row gives 0. The profile
        // itself is not rewritten.
        const int last = std::max(0, static_cast<int>(row.values.size()) - 1);
        if (stored < 0 || stored > last) {
            engine::Log::Warning("StatsManager: stored level " + std::to_string(stored) + " of " + KeyOf(row.stat) +
                                 " lies outside its upgrade table; clamped");
        }
        row.SpentPoints = std::clamp(stored, 0, last);
    }
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float max = GetPlayerStat(StatsList::Stamina);
    const float current = resetCurrent ? max : std::min(stamina.Current, max);
    stamina.Setup(current, max);
    stamina.Max = max;
    stamina.Current = current;
    // A maximum of 120 over 60 gives 2 per second; a zero time gives no regeneration and avoids
    // the division.
    stamina.RegenPerSecond =
        TimeForFullStaminaRegeneration != 0 ? max / static_cast<float>(TimeForFullStaminaRegeneration) : 0;
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    if (!upgradeValues) return 0;
    const StatsMas* row = upgradeValues->GetStatMas(stat);
    return row != nullptr ? row->ActualValue() : 0;
}

float StatsManager::GetBonusHP() const {
    const int level = core::BaseProfile::ResolveValue(std::string("LvLPlayerInfo"), int32_t{1});
    // With the defaults, level 20 counts as 15 and gives 750.
    return static_cast<float>(bonusHPPerLevel * std::min(level, maxHPBonus));
}

}  // namespace game::player
