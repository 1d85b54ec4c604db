/*
 * Forwards the app-open calls to the Android plug-in as static calls on one class, all through the
 * helper Call. Methods are named by text, so each name here must match the plug-in's own spelling.
 * No state is kept.
 */
#include "services/device/game_helper_android.h"

#include "engine/platform/phone_device.h"
#include "engine/platform/runtime_bridge.h"

namespace game::services {

namespace {

// Fetches the current bridge for each call instead of holding on to one.
void Call(const char* method, const engine::NativeArgs& args) {
    engine::RuntimeBridge::Current().CallStatic(engine::PhoneDevice::kGameUtil, method, args);
}

}  // namespace

// The list's order is the order of the plug-in's parameters, with the activity in front of the
// five settings.
void GameHelperAndroid::configAppOpenAd(int typeShow, int showAt, int isShowFirst, int deltaTime,
                                        const std::string& adId) {
    // Only the settings call takes the application's activity first.
    Call("configAppOpenAd",
         {engine::RuntimeBridge::Current().CurrentActivity(), static_cast<int32_t>(typeShow),
          static_cast<int32_t>(showAt), static_cast<int32_t>(isShowFirst), static_cast<int32_t>(deltaTime), adId});
}

void GameHelperAndroid::setAllowShowOpen(bool isAllowShowOpenAd) {
    Call("setAllowShowOpen", {isAllowShowOpenAd});
}

void GameHelperAndroid::showAppOpenAd(bool isShowFirst) {
    Call("showAppOpenAd", {isShowFirst});
}

}  // namespace game::services
