/*
 * Keeps a map from panel kind to panel and moves the HUD from one open panel to the next. Awake
 * fills the map and finds the starting panel; later switches work from that map, run the hooks of
 * the old and new panel, and let the switcher on the same object do the visible change. The map is
 * rebuilt only by SetUpPanels, which GetControlPanel also runs.
 */
#include "camera_controls/input/controls_panel_manager.h"

#include <stdexcept>

#include "camera_controls/input/sub_panels_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "interface/panels/menu_panel_manager.h"

namespace game::camera_controls {

ControlsPanelManager* ControlsPanelManager::Instance() {
    if (ControlsPanelManager* live = engine::Instance<ControlsPanelManager>::Get()) return live;
    // Until a manager is claimed, it is searched for by its place in the HUD. The result is not
    // stored here, so the search repeats on each call.
    engine::GameObject* ui = engine::GameObject::Find("UI");
    engine::Transform* found = ui != nullptr ? ui->GetTransform().Find("Canvas/Game/Controls") : nullptr;
    return found != nullptr ? found->GetGameObject().GetComponent<ControlsPanelManager>() : nullptr;
}

ControlsPanelManager* ControlsPanelManager::InstanceOrNull() {
    return engine::Instance<ControlsPanelManager>::Get();
}

bool ControlsPanelManager::InstanceExists() {
    return engine::Instance<ControlsPanelManager>::Exists();
}

interface::MenuPanelManager* ControlsPanelManager::PanelManager() {
    if (!panelManager) panelManager.Reset(GetGameObject().GetComponent<interface::MenuPanelManager>());
    return panelManager.Get();
}

void ControlsPanelManager::Awake() {
    engine::Instance<ControlsPanelManager>::Claim(*this);
    SetUpPanels();
    // The first panel is the one the switcher opens first, through switchers nested in it.
    interface::MenuPanelManager* switcher = PanelManager();
    ControlPanel* first = nullptr;
    while (switcher != nullptr && first == nullptr) {
        engine::Animator* opened = switcher->FirstOpen.Get();
        engine::GameObject* object = opened != nullptr ? &opened->GetGameObject() : nullptr;
        if (object == nullptr) break;
        first = object->GetComponent<ControlPanel>();
        if (first == nullptr) {
            auto* inner = object->GetComponent<interface::MenuPanelManager>();
            // A switcher whose first panel is its own object would keep the loop running forever;
            // leaving with first still null leads to the exception below.
            if (inner == switcher) break;
            if (inner == nullptr) {
                engine::Log::Error("Check " + object->Name() + " for a ControlPanel or a MenuPanelManager");
            }
            // A null inner ends the loop, so the case just logged also ends in the exception.
            switcher = inner;
        }
    }
    if (first == nullptr) throw std::invalid_argument("Can't find ControlPanel component or MenuPanelManager");
    activePanel.Reset(first);
    // Only the panel's own hook runs here; no OpenPanel call is made for the starting panel.
    first->OnOpen();
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    for (ControlPanel* panel : GetGameObject().GetComponentsInChildren<ControlPanel>(true)) {
        // Without this skip a sub-panel could take the map entry of a top-level panel of the same
        // kind.
        if (dynamic_cast<SubPanel*>(panel) != nullptr) continue;
        if (panels.count(panel->ControlsType) > 0) {
            engine::Log::Error("ControlsPanelManager: two panels serve one kind");
            continue;
        }
        panels[panel->ControlsType] = engine::Ref<ControlPanel>(panel);
    }
}

engine::Transform* ControlsPanelManager::GetControlPanel(ControlsType type) {
    SetUpPanels();
    auto it = panels.find(type);
    return it != panels.end() && it->second ? &it->second->GetTransform() : nullptr;
}

void ControlsPanelManager::SwitchPanel(ControlsType type) {
    auto it = panels.find(type);
    // Asking for the open panel again returns here, so its OnClose and OnOpen do not run a second
    // time.
    if (it == panels.end() || !it->second || it->second == activePanel) return;
    ControlPanel* next = it->second.Get();
    ControlPanel* old = activePanel.Get();
    if (old != nullptr) old->OnClose();
    interface::MenuPanelManager* switcher = PanelManager();
    engine::Animator* machine = next->GetPanelAnimator();
    if (switcher != nullptr && machine != nullptr) {
        switcher->OpenPanel(machine);
    } else {
        // A panel without a state machine is shown and hidden directly.
        if (old != nullptr) old->GetGameObject().SetActive(false);
        next->GetGameObject().SetActive(true);
    }
    next->OnOpen();
    // Set last, so during both hooks ActivePanel() still gives the old panel.
    activePanel.Reset(next);
}

void ControlsPanelManager::SwitchSubPanel(ControlsType type, int index) {
    SwitchPanel(type);
    // The index is passed on even when SwitchPanel returned early because the panel was already
    // open; that is how sub-panels change inside an open panel. A panel that is not a
    // SubPanelsController ignores the index.
    if (auto* controller = dynamic_cast<SubPanelsController*>(activePanel.Get())) controller->OnOpen(index);
}

}  // namespace game::camera_controls
