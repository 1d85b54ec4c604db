#include "services/device/game_helper.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/platform/native_value.h"
#include "engine/platform/phone_device.h"
#include "engine/platform/runtime_bridge.h"
#include "engine/settings/settings.h"

namespace game::services {

namespace {

struct GameHelperState {
    std::string countryCode;
    bool isAlowShowOpen = true;
};

GameHelperState& State() {
    return engine::Instance<GameHelperState>::Require();
}

}  // namespace

bool GameHelper::checkLvXaDu() {
    return true;
}

int64_t GameHelper::CurrentTimeMilisReal() {
    return engine::NativeInteger(
        engine::RuntimeBridge::Current().CallStatic(engine::PhoneDevice::kTimeUtil, "getTimeLocal"));
}

bool GameHelper::isRequestIDFA() {
    engine::Log::Info("roraz: requestIDFA lvshowrequest=" +
                      std::to_string(engine::Settings::GetInt("lv_show_request_idfa", 0)));
    return false;
}

void GameHelper::requestIDFA() {
    engine::Settings::SetInt("lv_show_request_idfa", -1);
}

std::string& GameHelper::countryCode() {
    return State().countryCode;
}

bool& GameHelper::isAlowShowOpen() {
    return State().isAlowShowOpen;
}

}  // namespace game::services
