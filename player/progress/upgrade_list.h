#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/utilities/base_list_scriptable.h"
#include "engine/json/json_fwd.h"
#include "player/progress/stats_list.h"

namespace game::player {

// One row of the upgrade table: a stat's value at each level.
struct StatsMas {
    std::string name;
    StatsList stat = StatsList::none;
    std::vector<float> values = std::vector<float>(6, 0.0f);
    int SpentPoints = 0;
    float bonusvalue = 0;

    // The value at the current level plus the clothing bonus.
    float ActualValue() const;

    // A row of the shipped table: "stat" (any but none), "values" (at least one level) and
    // "name", which defaults to the stat's.
    void Visit(engine::Fields& f);
};

// A stat bonus a clothing item declares.
class StatAttribute {
public:
    StatAttribute(StatsList statType, float value) : statType(statType), value(value) {}
    StatsList StatType() const { return statType; }
    float GetStatValue() const { return value; }

    StatsList statType = StatsList::none;
    float value = 0;
};

// The upgrade table asset.
class UpgradeList : public core::BaseListScriptable<StatsMas> {
public:
    UpgradeList() = default;
    explicit UpgradeList(std::vector<StatsMas> rows) : BaseListScriptable(std::move(rows)) {}

    // The first row of the stat, or null.
    StatsMas* GetStatMas(StatsList stat);
    const StatsMas* GetStatMas(StatsList stat) const;
    // Forgets every clothing bonus.
    void ResetBonusValues();
};

}  // namespace game::player
