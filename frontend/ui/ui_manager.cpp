/*
 * Ties the life of the interface root to the splash report. The first manager to wake claims the
 * shared instance, and only that one subscribes in Start; the report then opens the main menu
 * before any popup.
 */
#include "frontend/ui/ui_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "frontend/daily_reward/daily_reward_popup.h"
#include "frontend/menu/main_menu_screen.h"
#include "services/sdk/sdk_manager.h"

namespace game::frontend {

UIManager* UIManager::Instance() {
    return engine::Instance<UIManager>::Get();
}

UIManager* UIManager::InstanceOrNull() {
    return engine::Instance<UIManager>::Get();
}

bool UIManager::InstanceExists() {
    return engine::Instance<UIManager>::Exists();
}

void UIManager::Awake() {
    BaseUIManager::Awake();
    // Destroys the whole game object, so everything beneath a later copy goes with it.
    if (!engine::Instance<UIManager>::ClaimFirst(*this)) engine::Destroy(&GetGameObject());
}

void UIManager::Start() {
    // A copy on its way out neither shows a banner nor opens the menu.
    if (Instance() != this) return;
    BaseUIManager::Start();
    finishLoading_ = services::SDKManager::CBFinishloadDing().Join([this] { OnFinishLoading(); });
}

void UIManager::OnFinishLoading() {
    ShowScreen<MainMenuScreen>();
    // An already initialized popup is left alone, so a repeated report brings back only the menu.
    if (DailyRewardPopup* daily = GetPopup<DailyRewardPopup>(); daily != nullptr && !daily->IsInitialized())
        ShowPopup<DailyRewardPopup>();
}

void UIManager::HideAllScreens() {
    if (ScreenManager* screens = screenManager.Get()) screens->HideAllScreen();
}

}  // namespace game::frontend
