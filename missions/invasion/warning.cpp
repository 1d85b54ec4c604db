/*
 * Switches the HUD banners by index and starts a hiding routine for each request.
 */
#include "missions/invasion/warning.h"

#include "engine/core/game_object.h"

namespace game::missions {

void Warning::ShowOnly(int idPanel) {
    // Unset panels are skipped; -1 matches no index, so it hides them all.
    for (size_t i = 0; i < panels.size(); ++i)
        if (engine::GameObject* panel = panels[i].Get()) panel->SetActive(static_cast<int>(i) == idPanel);
}

void Warning::SetPanel(int idPanel) {
    ShowOnly(idPanel);
    lastPanel = idPanel;
    ++shownCount;
    StartRoutine(HideLater());
}

engine::Routine Warning::HideLater() {
    co_await engine::WaitForSeconds{kShowSeconds};
    ShowOnly(-1);
}

}  // namespace game::missions
