#pragma once

#include <map>
#include <string>

#include "missions/quests/qwest_profile_list.h"

namespace game::missions {

// The two stored values of the quest system, through the profile store.
class QwestProfile {
public:
    // The stored key of a value.
    static const char* KeyOf(QwestProfileList key);

    // The names of the completed quests, each mapped to true; empty by default.
    static std::map<std::string, bool> QwestStatus();
    static void SetQwestStatus(const std::map<std::string, bool>& value);
    // Whether the marked quest's target shows on screen; true by default.
    static bool QwestArrow();
    static void SetQwestArrow(bool value);
};

}  // namespace game::missions
