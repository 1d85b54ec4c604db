/*
 * Swaps the shown sub-panel: the old one is deactivated and closed before the new one is activated
 * and opened.
 */
#include "camera_controls/input/sub_panels_controller.h"

#include "engine/core/game_object.h"

namespace game::camera_controls {

void SubPanelsController::OnOpen(int index) {
    // currentPanelIndex starts at 0, so a first OnOpen(0) returns here without calling panel 0.
    if (index == currentPanelIndex || index < 0 || index >= static_cast<int>(ControlPanels.size())) return;
    if (currentPanelIndex >= 0 && currentPanelIndex < static_cast<int>(ControlPanels.size())) {
        if (engine::GameObject* current = ControlPanels[static_cast<size_t>(currentPanelIndex)].Get()) {
            current->SetActive(false);
            if (auto* panel = current->GetComponent<ControlPanel>()) panel->OnClose();
        }
    }
    if (engine::GameObject* next = ControlPanels[static_cast<size_t>(index)].Get()) {
        next->SetActive(true);
        if (auto* panel = next->GetComponent<ControlPanel>()) panel->OnOpen();
    }
    // Advances even if the new entry is empty, which leaves neither panel shown.
    currentPanelIndex = index;
}

}  // namespace game::camera_controls
