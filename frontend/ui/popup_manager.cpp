/*
 * Carries out the parts of showing a popup that do not depend on its type; the header's templates
 * find or make the popup and call in here. A popup that hides reports back through OnHidePopup,
 * which keeps the back stack in step.
 */
#include "frontend/ui/popup_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game::frontend {

void PopupManager::OnHidePopup(PopupBase& popup) {
    const bool held = std::any_of(popupBack.begin(), popupBack.end(),
                                  [&popup](const engine::Ref<PopupBase>& p) { return p.Get() == &popup; });
    if (held) popupBack.pop_back();
}

void PopupManager::RefreshUI() {
    for (const engine::Ref<PopupBase>& ref : Popups)
        if (PopupBase* popup = ref.Get()) popup->RefreshUI();
}

void PopupManager::ShowPopup(PopupBase& popup, bool isHide) {
    // Set up before showing, because Hide reaches this manager only through the reference that
    // Initialize stores.
    if (!popup.IsInitialized()) popup.Initialize(*this);
    popup.Show(true);
    if (!isHide) popupBack.emplace_back(&popup);
    // Counts requests, so a popup that was already showing is counted again.
    ++shown_[popup.GetGameObject().Name()];
}

void PopupManager::MissingPopup() {
    engine::Log::Error("[PopupManager] Popup does not exist");
}

void PopupManager::SpawnFailed(const std::string& path, engine::GameObject* made) {
    if (made == nullptr) {
        engine::Log::Error("[PopupManager] no popup template at " + path);
        return;
    }
    engine::Log::Error("[PopupManager] the template at " + path + " holds no popup of that kind");
    // The wrongly built object was already placed under the canvas, so it is removed here.
    engine::Destroy(made);
}

}  // namespace game::frontend
