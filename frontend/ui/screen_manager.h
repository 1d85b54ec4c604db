#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "frontend/ui/screen_base.h"

namespace game::frontend {

// Shows the menu's screens one at a time. It keeps the screen it showed last as current;
// HideAllScreen hides every screen but leaves that record, which the next Show hides again.
class ScreenManager : public engine::Component {
public:
    using Component::Component;

    // The first screen of the list of kind T, or null.
    template <class T>
    T* GetScreen() const {
        for (const engine::Ref<ScreenBase>& screen : Screens)
            if (T* found = dynamic_cast<T*>(screen.Get())) return found;
        return nullptr;
    }
    // Initialises the screen of kind T on its first showing, hides the current screen and shows
    // this one as current. A kind the list lacks is logged; nothing changes and null comes back.
    template <class T>
    T* Show() {
        T* screen = GetScreen<T>();
        if (screen == nullptr) {
            MissingScreen();
            return nullptr;
        }
        ShowScreen(*screen);
        return screen;
    }
    // Hides every screen that is showing.
    void HideAllScreen();
    // Refreshes every screen of the list.
    void RefreshUI();
    // The screen last shown through the manager, or null.
    ScreenBase* CurrentScreen() const { return currentScreen.Get(); }
    // How often each screen was shown through the manager, by the screen's name.
    const std::map<std::string, int>& ShownCounts() const { return shown_; }

    // The scene's screens (scene data).
    std::vector<engine::Ref<ScreenBase>> Screens;

private:
    void ShowScreen(ScreenBase& screen);
    static void MissingScreen();

    engine::Ref<ScreenBase> currentScreen;
    std::map<std::string, int> shown_;
};

}  // namespace game::frontend
