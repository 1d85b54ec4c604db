/*
 * Shows and leaves the cut-scene panel by asking the switcher for one of two animators; closing
 * means opening mainAnimator, and without a switcher neither call acts.
 */
#include "camera_controls/input/cutscene_panel.h"

#include "interface/panels/menu_panel_manager.h"

namespace game::camera_controls {

void CutscenePanel::Open() {
    if (interface::MenuPanelManager* switcher = MenuManager.Get()) switcher->OpenPanel(CutsceneAnimator.Get());
}

void CutscenePanel::Close() {
    if (interface::MenuPanelManager* switcher = MenuManager.Get()) switcher->OpenPanel(mainAnimator.Get());
}

}  // namespace game::camera_controls
