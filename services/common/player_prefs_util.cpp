/*
 * Reads and writes one stored flag; both accessors must use the same key text.
 */
#include "services/common/player_prefs_util.h"

#include "engine/settings/settings.h"

namespace game::services {

int PlayerPrefsUtil::CheckFistQuest() {
    return engine::Settings::GetInt("check_first_quest", 0);
}

void PlayerPrefsUtil::SetCheckFistQuest(int value) {
    engine::Settings::SetInt("check_first_quest", value);
}

}  // namespace game::services
