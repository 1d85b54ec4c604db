#include "services/sdk/sdk_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/network_reachability.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"
#include "services/common/game_res.h"

namespace game::services {

void SDKManager::Awake() {
    if (!engine::Instance<SDKManager>::ClaimFirst(*this)) {
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::DontDestroyOnLoad(GetGameObject());
}

bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
    if (engine::Network::InternetReachability() != engine::NetworkReachability::NotReachable) return true;
    const int launches = engine::Settings::GetInt("mem_gl_count_play", 0);
    if (launches < engine::Settings::GetInt("cf_count_open_checkcon", 10) &&
        GameRes::LevelCommon() < engine::Settings::GetInt("cf_lv_checkcon", 50))
        return true;
    engine::Log::Info("roraz: sdk no connection popup " + title + " " + msg);
    if (engine::GameObject* popup = noConnectionPopup.Get()) popup->SetActive(true);
    return false;
}

}  // namespace game::services
