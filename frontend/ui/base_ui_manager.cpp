/*
 * Sets up the menu's lasting root in two steps: Awake keeps the object across scene loads and
 * fixes the frame rate, then Start fits the canvas and schedules the banner.
 */
#include "frontend/ui/base_ui_manager.h"

#include "ads/mediation/ads_helper.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scene_system.h"
#include "engine/ui/canvas_scaler.h"
#include "services/common/sdk_util.h"

namespace game::frontend {

void BaseUIManager::Awake() {
    engine::DontDestroyOnLoad(GetGameObject());
    SetTargetFrameRate();
}

void BaseUIManager::Start() {
    SetCanvasScaler();
    Invoke("ShowBanner", 0.5f, [this] { ShowBanner(); });
}

void BaseUIManager::SetTargetFrameRate() {
    engine::Application::SetTargetFrameRate(60);
}

void BaseUIManager::SetCanvasScaler() {
    if (engine::CanvasScaler* scaler = canvasScaler.Get())
        scaler->matchWidthOrHeight = services::SdkUtil::isiPad() ? 0 : 1;
}

void BaseUIManager::ShowBanner() {
    // The helper is looked up when the delay ends, not when the call is scheduled; with none at
    // that moment, no banner is requested.
    if (ads::AdsHelper* ads = ads::AdsHelper::InstanceOrNull())
        ads->showBanner(ads::AD_BANNER_POS::BOTTOM, ads::App_Open_ad_Orien::Orien_Landscape, 320, 0);
}

}  // namespace game::frontend
