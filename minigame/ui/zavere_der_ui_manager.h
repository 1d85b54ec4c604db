#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "minigame/ui/popup_ui.h"
#include "minigame/ui/screen_ui.h"

namespace game::minigame {

class ZavereDerGameManager;

// The mini-game's own screens and popups, found by type.
class ZavereDerUIManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The scene's screen manager, found or made on demand.
    static ZavereDerUIManager& Instance();
    static ZavereDerUIManager* InstanceOrNull();
    static bool InstanceExists();

    // Initialises every popup, then every screen, and joins onResetGame.
    void Initialize(ZavereDerGameManager& manager);
    // The level texts of the in-game screen and the upgrade prices and texts.
    void ResetUILevel();

    // Shows every screen of type T, hides the others; the last of type T.
    template <class T>
    T* ActiveScreen() {
        T* shown = nullptr;
        for (engine::Ref<ScreenUI>& ref : screens) {
            ScreenUI* screen = ref.Get();
            if (screen == nullptr) continue;
            if (T* typed = dynamic_cast<T*>(screen)) {
                typed->Active();
                shown = typed;
            } else {
                screen->Deactive();
            }
        }
        return shown;
    }
    template <class T>
    T* GetScreen() {
        for (engine::Ref<ScreenUI>& ref : screens)
            if (T* typed = dynamic_cast<T*>(ref.Get())) return typed;
        return nullptr;
    }
    template <class T>
    T* GetPopup() {
        T* found = nullptr;
        for (engine::Ref<PopupUI>& ref : popups)
            if (T* typed = dynamic_cast<T*>(ref.Get())) found = typed;
        return found;
    }
    template <class T>
    T* ShowPopup(std::function<void()> closed) {
        T* shown = nullptr;
        for (engine::Ref<PopupUI>& ref : popups) {
            if (T* typed = dynamic_cast<T*>(ref.Get())) {
                typed->Show(closed);
                shown = typed;
            }
        }
        return shown;
    }
    void DeactiveAllScreen();

    // Above 999,999,999 "nB", above 999,999 "nM", from 10,000 "nK", else the number.
    static std::string ConvertMoneyToString(int64_t money);

    std::vector<engine::Ref<ScreenUI>> screens;
    std::vector<engine::Ref<PopupUI>> popups;
    engine::Ref<ZavereDerGameManager> gameManager;

protected:
    void Awake() override;

private:
    engine::Subscription resetGame_;
};

}  // namespace game::minigame
