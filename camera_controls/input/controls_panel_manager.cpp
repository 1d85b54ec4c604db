#include "camera_controls/input/controls_panel_manager.h"

#include "camera_controls/input/sub_panels_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"

namespace game::camera_controls {

ControlsPanelManager* ControlsPanelManager::Instance() {
    return engine::Instance<ControlsPanelManager>::Get();
}

void ControlsPanelManager::Awake() {
    engine::Instance<ControlsPanelManager>::Claim(*this);
    SetUpPanels();
    if (ControlPanel* first = FirstPanel.Get()) {
        activePanel = FirstPanel;
        first->OnOpen();
    }
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    for (ControlPanel* panel : GetGameObject().GetComponentsInChildren<ControlPanel>(true)) {
        if (dynamic_cast<SubPanel*>(panel) != nullptr) continue;
        if (panels.count(panel->ControlsType) > 0) {
            engine::Log::Error("ControlsPanelManager: two panels serve one kind");
            continue;
        }
        panels[panel->ControlsType] = engine::Ref<ControlPanel>(panel);
    }
}

void ControlsPanelManager::SwitchPanel(ControlsType type) {
    auto it = panels.find(type);
    if (it == panels.end() || !it->second || it->second == activePanel) return;
    ControlPanel* next = it->second.Get();
    if (ControlPanel* old = activePanel.Get()) {
        old->OnClose();
        old->GetGameObject().SetActive(false);
    }
    next->GetGameObject().SetActive(true);
    next->OnOpen();
    activePanel.Reset(next);
}

void ControlsPanelManager::SwitchSubPanel(ControlsType type, int index) {
    SwitchPanel(type);
    if (auto* controller = dynamic_cast<SubPanelsController*>(activePanel.Get())) controller->OnOpen(index);
}

}  // namespace game::camera_controls
