/*
 * Swaps the menu's screens: the new one is set up if needed, the current one is hidden, then the
 * new one is shown and recorded.
 */
#include "frontend/ui/screen_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::frontend {

void ScreenManager::HideAllScreen() {
    for (const engine::Ref<ScreenBase>& ref : Screens)
        if (ScreenBase* screen = ref.Get(); screen != nullptr && screen->IsShowing()) screen->Hide();
}

void ScreenManager::RefreshUI() {
    for (const engine::Ref<ScreenBase>& ref : Screens)
        if (ScreenBase* screen = ref.Get()) screen->RefreshUI();
}

void ScreenManager::ShowScreen(ScreenBase& screen) {
    if (!screen.IsInitialized()) screen.Initialize();
    if (ScreenBase* current = currentScreen.Get()) {
        // Hiding comes first so that showing the current screen again works: Hide clears its flag,
        // and Show then activates it afresh instead of returning early.
        current->Hide();
        currentScreen.Reset();
    }
    screen.Show();
    currentScreen.Reset(&screen);
    ++shown_[screen.GetGameObject().Name()];
}

void ScreenManager::MissingScreen() {
    engine::Log::Error("[PanelManager] Panel does not exist");
}

}  // namespace game::frontend
