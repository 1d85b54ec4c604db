/*
 * Switches the game objects of screens and popups on and off; a popup also carries one closing
 * callback, kept from Show until Hide runs it.
 */
#include "minigame/ui/screen_ui.h"

#include "engine/core/game_object.h"
#include "minigame/ui/popup_ui.h"
#include "minigame/ui/zavere_der_ui_manager.h"

namespace game::minigame {

void ScreenUI::Initialize(ZavereDerUIManager& manager) {
    uiManager = &manager;
}

void PopupUI::Initialize(ZavereDerUIManager& manager) {
    uiManager = &manager;
}

void ScreenUI::Active() {
    GetGameObject().SetActive(true);
}

void ScreenUI::Deactive() {
    GetGameObject().SetActive(false);
}

void PopupUI::Show(std::function<void()> closed) {
    onClose = std::move(closed);
    GetGameObject().SetActive(true);
}

void PopupUI::Hide() {
    // Emptied before the call, so a second Hide, even from inside the callback, does not run it
    // again.
    std::function<void()> closed = std::move(onClose);
    onClose = nullptr;
    if (closed) closed();
    GetGameObject().SetActive(false);
}

}  // namespace game::minigame
