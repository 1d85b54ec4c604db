#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"
#include "frontend/ui/popup_base.h"

namespace engine {
class Transform;
}

namespace game::frontend {

// Opens the menu's popups. It initialises a popup the first time it shows it and pushes what it
// shows on a back stack, which the game writes but never reads to navigate: a popup shown twice
// is pushed twice, and hiding a popup on the stack removes the stack's top entry.
class PopupManager : public engine::Component {
public:
    using Component::Component;

    // The first popup of the list of kind T, or null.
    template <class T>
    T* GetPopup() const {
        for (const engine::Ref<PopupBase>& popup : Popups)
            if (T* found = dynamic_cast<T*>(popup.Get())) return found;
        return nullptr;
    }
    // Shows the popup of kind T (initialising it with this manager on first use) and, unless
    // isHide, pushes it on the back stack. A kind the list lacks is logged; null comes back.
    template <class T>
    T* Show(bool isHide) {
        T* popup = GetPopup<T>();
        if (popup == nullptr) {
            MissingPopup();
            return nullptr;
        }
        ShowPopup(*popup, isHide);
        return popup;
    }
    // Makes a popup from the template at a path under parentInCanvas, names it with the path
    // and shows it; it is neither initialised nor listed. Null (logged) when the template
    // cannot be made or holds no popup of kind T.
    template <class T>
    T* SpawnPopup(const std::string& pathResourceNamePopup) {
        engine::GameObject* made = engine::Instantiate(engine::Prefab{pathResourceNamePopup}, parentInCanvas.Get());
        T* popup = made != nullptr ? made->GetComponent<T>() : nullptr;
        if (popup == nullptr) {
            SpawnFailed(pathResourceNamePopup, made);
            return nullptr;
        }
        made->SetName(pathResourceNamePopup);
        popup->Show(true);
        return popup;
    }
    // A popup hid: when the back stack holds it, the stack's top entry goes.
    void OnHidePopup(PopupBase& popup);
    // Refreshes every popup of the list.
    void RefreshUI();
    // The back stack, the most recent last.
    const std::vector<engine::Ref<PopupBase>>& PopupBack() const { return popupBack; }
    // How often each popup was asked to show through the manager, by the popup's name.
    const std::map<std::string, int>& ShownCounts() const { return shown_; }

    // The scene's popups (scene data).
    std::vector<engine::Ref<PopupBase>> Popups;
    // Where spawned popups go (scene data).
    engine::Ref<engine::Transform> parentInCanvas;

private:
    void ShowPopup(PopupBase& popup, bool isHide);
    static void MissingPopup();
    static void SpawnFailed(const std::string& path, engine::GameObject* made);

    std::vector<engine::Ref<PopupBase>> popupBack;
    std::map<std::string, int> shown_;
};

}  // namespace game::frontend
