#include "player/progress/upgrade_list.h"

#include <algorithm>

namespace game::player {

float StatsMas::ActualValue() const {
    if (values.empty()) return bonusvalue;
    // A level outside the table reads the nearest row end, never past it.
    const int last = static_cast<int>(values.size()) - 1;
    return values[static_cast<size_t>(std::clamp(SpentPoints, 0, last))] + bonusvalue;
}

StatsMas* UpgradeList::GetStatMas(StatsList stat) {
    for (int i = 0; i < Count(); ++i) {
        if (Item(i).stat == stat) return &Item(i);
    }
    return nullptr;
}

const StatsMas* UpgradeList::GetStatMas(StatsList stat) const {
    for (int i = 0; i < Count(); ++i) {
        if (Item(i).stat == stat) return &Item(i);
    }
    return nullptr;
}

void UpgradeList::ResetBonusValues() {
    for (int i = 0; i < Count(); ++i) Item(i).bonusvalue = 0;
}

}  // namespace game::player
