/*
 * Reads and checks the rows of the upgrade table, looks them up by stat and turns a row's level
 * into a value. Rows are searched in list order, and the pointers handed out refer to the table's
 * own rows.
 */
#include "player/progress/upgrade_list.h"

#include <algorithm>

#include "engine/json/fields.h"

namespace game::player {

void StatsMas::Visit(engine::Fields& f) {
    f.Required("stat", stat);
    if (f.IsReading()) {
        if (stat == StatsList::none) f.Reject("stat", "\"none\" is no upgrade");
        // The default is set before the optional "name" is visited, so a name in the data replaces
        // it.
        const char* statName = engine::NameOf(stat);
        name = statName != nullptr ? statName : "";
    }
    f("name", name);
    f.Required("values", values);
    if (f.IsReading() && values.empty()) f.Reject("values", "no levels");
}

float StatsMas::ActualValue() const {
    if (values.empty()) return bonusvalue;
    // A level outside the table reads the nearest row end, never past it.
    const int last = static_cast<int>(values.size()) - 1;
    // With values 10, 20, 30, SpentPoints 5 and a bonus of 2, the index is clamped to 2 and the
    // result is 32.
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
