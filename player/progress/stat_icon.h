#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/utilities/base_list_scriptable.h"
#include "player/progress/stats_list.h"

namespace game::player {

// How a stat is shown: its icon, its name and the range of its bonus.
struct StatIcon {
    std::string icon;
    StatsList statType = StatsList::none;
    std::string statShowName;
    float statMinBonusValue = 0;
    float statMaxBonusValue = 0;

    const std::string& Icon() const { return icon; }
    StatsList StatType() const { return statType; }
    const std::string& ShowedName() const { return statShowName; }
    float StatMinBonusValue() const { return statMinBonusValue; }
    float StatMaxBonusValue() const { return statMaxBonusValue; }
};

// The list of stat definitions.
class StatIconList : public core::BaseListScriptable<StatIcon> {
public:
    StatIconList() = default;
    explicit StatIconList(std::vector<StatIcon> icons) : BaseListScriptable(std::move(icons)) {}

    // The first entry of the stat, or an empty one.
    StatIcon GetDefinition(StatsList stat) const {
        for (int i = 0; i < Count(); ++i) {
            if (Item(i).statType == stat) return Item(i);
        }
        return {};
    }
};

// A tab of the upgrade screen: the stats it lists, its icon and its title.
class UpgradeGroup : public core::BaseListScriptable<StatsList> {
public:
    UpgradeGroup() = default;
    UpgradeGroup(std::vector<StatsList> stats, std::string icon, std::string title)
        : BaseListScriptable(std::move(stats)), m_Icon(std::move(icon)), m_UpgradeGroup(std::move(title)) {}

    std::string m_Icon;
    std::string m_UpgradeGroup;
};

}  // namespace game::player
