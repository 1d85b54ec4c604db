/*
 * Loads and stores the quest system's two saved values through BaseProfile; getter and setter take
 * their key from KeyOf, so both address the same entry.
 */
#include "missions/quests/qwest_profile.h"

#include "core/persistence/base_profile.h"

namespace game::missions {

const char* QwestProfile::KeyOf(QwestProfileList key) {
    // Anything but QwestStatus gets the arrow's key, so a new enumerator needs its own case here.
    return key == QwestProfileList::QwestStatus ? "QwestStatus" : "QwestArrow";
}

std::map<std::string, bool> QwestProfile::QwestStatus() {
    return core::BaseProfile::ResolveValue(KeyOf(QwestProfileList::QwestStatus), std::map<std::string, bool>{});
}

void QwestProfile::SetQwestStatus(const std::map<std::string, bool>& value) {
    core::BaseProfile::StoreValue(value, KeyOf(QwestProfileList::QwestStatus));
}

bool QwestProfile::QwestArrow() {
    return core::BaseProfile::ResolveValue(KeyOf(QwestProfileList::QwestArrow), true);
}

void QwestProfile::SetQwestArrow(bool value) {
    core::BaseProfile::StoreValue(value, KeyOf(QwestProfileList::QwestArrow));
}

}  // namespace game::missions
