#include "services/common/player_prefs_util.h"

#include "engine/settings/settings.h"

namespace game::services {

int PlayerPrefsUtil::CheckFistQuest() {
    return engine::Settings::GetInt("check_first_quest", 0);
}

void PlayerPrefsUtil::SetCheckFistQuest(int value) {
    engine::Settings::SetInt("check_first_quest", value);
}

int PlayerPrefsUtil::CfAutoAim() {
    return engine::Settings::GetInt("cf_auto_aim", 0);
}

void PlayerPrefsUtil::SetCfAutoAim(int value) {
    engine::Settings::SetInt("cf_auto_aim", value);
}

}  // namespace game::services
