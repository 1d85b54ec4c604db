/*
 * Polls the HUD, its managers and the main menu each frame, and adds up what they report over
 * every city of the run. Pauses and exits arrive through HUD events, while resumes and menu
 * showings are found by comparing a panel's state with the frame before. The managers keep their
 * own counts, which start over with each new manager, so a change of manager first folds the old
 * count into an earlier sum. Write then stores the totals and Lines prints them from the summary.
 */
#include "app/recorders/interface_recorder.h"

#include <algorithm>
#include <ostream>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/json/fields.h"
#include "frontend/menu/main_menu_screen.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/hud/ui_game.h"
#include "interface/log/in_game_log_manager.h"
#include "interface/marks/direct_target_manager.h"
#include "interface/minimap/mini_map.h"
#include "items_shop/combo/combo_manager.h"

namespace app {

void InterfaceRecorder::AfterFrame(RecorderContext&) {
    namespace gi = game::interface;
    // A different HUD object means a new city, so both events are joined again and the pause panel
    // is looked up anew. The counters themselves carry on over the change.
    if (gi::UIGame* hud = gi::UIGame::InstanceOrNull(); hud != nullptr && hud != hud_.Get()) {
        hud_.Reset(hud);
        pauseSub_ = hud->OnPausePanelOpen.Join([this] { ++pauses_; });
        exitSub_ = hud->OnExitInMenu.Join([this] { ++exits_; });
        engine::Transform* panel = hud->GetTransform().Find("Canvas/Game/PausePanel");
        pausePanel_.Reset(panel != nullptr ? &panel->GetGameObject() : nullptr);
        // The new panel has not been seen open yet; a true left from the last city would make its
        // first closed frame look like a resume.
        pausePanelOpen_ = false;
    }
    // The pause panel's closings are the story's resumes.
    if (const engine::GameObject* panel = pausePanel_.Get()) {
        const bool open = panel->ActiveSelf();
        // A resume is the step from open to closed without the exit having been clicked. Leaving
        // for the menu also closes the panel, and that must not count.
        if (pausePanelOpen_ && !open && !hud_->IsClickExit()) ++resumes_;
        pausePanelOpen_ = open;
    }
    // The fold has to come before the new map's count overwrites last. With 3 waypoints set in one
    // city and 2 in the next, earlier becomes 3, last becomes 2 and Total gives 5.
    if (gi::MiniMap* map = gi::MiniMap::InstanceOrNull(); map != nullptr && map != map_.Get()) {
        waypointsSet_.NewCity();
        waypointsCleared_.NewCity();
        map_.Reset(map);
    }
    // The map's counts are running totals, so they replace last and are not added to it. When the
    // map is gone, last keeps the final value read.
    if (const gi::MiniMap* map = map_.Get()) {
        waypointsSet_.last = map->WaypointsSet();
        waypointsCleared_.last = map->WaypointsCleared();
    }
    if (gi::HelpfullAdsManager* helps = gi::HelpfullAdsManager::InstanceOrNull();
        helps != nullptr && helps != helps_.Get()) {
        offers_.NewCity();
        helps_given_.NewCity();
        helps_.Reset(helps);
    }
    if (const gi::HelpfullAdsManager* helps = helps_.Get()) {
        offers_.last = helps->OffersShown();
        helps_given_.last = helps->HelpsGiven();
    }
    if (gi::InGameLogManager* log = gi::InGameLogManager::InstanceOrNull(); log != nullptr && log != log_.Get()) {
        logLines_.NewCity();
        log_.Reset(log);
    }
    if (const gi::InGameLogManager* log = log_.Get()) logLines_.last = log->ShownCount();
    // Looked for only while none is known: each city has its own.
    if (!guide_) {
        if (auto* guide = engine::FindObjectOfType<gi::DirectTargetManager>(true)) {
            guideLines_.NewCity();
            guide_.Reset(guide);
        }
    }
    if (const gi::DirectTargetManager* guide = guide_.Get()) guideLines_.last = guide->Updates();
    if (const auto* combos = game::items_shop::ComboManager::InstanceOrNull())
        bestCombo_ = std::max(bestCombo_, combos->OverallComboInfo().ComboMultiplier);
    // The main menu of the menu scene in view: each time it comes up, and whether after a city.
    if (!mainMenu_) mainMenu_.Reset(engine::FindObjectOfType<game::frontend::MainMenuScreen>(true));
    const bool showing = mainMenu_ && mainMenu_->IsShowing();
    // Only the change from hidden to showing counts, so a menu that stays up for many frames is
    // one showing.
    if (showing && !mainMenuShowing_) {
        ++mainMenuShows_;
        // One exit from a city is enough: from then on each new showing counts as after a city.
        if (exits_ > 0) ++mainMenuShowsAfterCity_;
    }
    mainMenuShowing_ = showing;
}

void InterfaceRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["interface"] = {{"pauses", pauses_},
                      {"resumes", resumes_},
                      {"exitsToMenu", exits_},
                      {"mainMenuShown", mainMenuShows_},
                      {"mainMenuShownAfterCity", mainMenuShowsAfterCity_},
                      {"waypointsSet", waypointsSet_.Total()},
                      {"waypointsCleared", waypointsCleared_.Total()},
                      {"offers", offers_.Total()},
                      {"helpsGiven", helps_given_.Total()},
                      {"bestCombo", bestCombo_},
                      {"logLines", logLines_.Total()},
                      {"guideLineFrames", guideLines_.Total()}};
}

void InterfaceRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& i = s["interface"];
    out << "  interface: " << i["pauses"] << " pauses, " << i["resumes"] << " resumed from the pause panel; "
        << i["exitsToMenu"] << " exits to the menu, main menu shown " << i["mainMenuShown"] << " times ("
        << i["mainMenuShownAfterCity"] << " after a city); waypoints " << i["waypointsSet"] << " set, "
        << i["waypointsCleared"] << " cleared; helpful offers " << i["offers"] << ", help given " << i["helpsGiven"]
        << "; best combo " << i["bestCombo"] << "; " << i["logLines"] << " log lines; the guide line led "
        << i["guideLineFrames"] << " frames\n";
}

}  // namespace app
