/*
 * Reports how often menu screens and popups were shown and which buttons were tapped. Nothing is
 * gathered per frame: Write reads the counts the interface keeps itself, and missing managers
 * simply leave their group empty.
 */
#include "app/recorders/front_end_recorder.h"

#include <map>
#include <ostream>
#include <string>

#include "engine/json/fields.h"
#include "frontend/ui/popup_manager.h"
#include "frontend/ui/screen_manager.h"
#include "frontend/ui/ui_manager.h"

namespace app {
namespace {

engine::Json Counts(const std::map<std::string, int>& counts) {
    // Starting from an explicit object makes an empty map come out as {} and not as null.
    engine::Json out = engine::Json::object();
    for (const auto& [name, count] : counts) out[name] = count;
    return out;
}

}  // namespace

void FrontEndRecorder::Write(const RecorderContext&, engine::Json& s) const {
    std::map<std::string, int> screens, popups, taps;
    // The root lives across loads with everything beneath it: its counts cover the whole run.
    if (const game::frontend::UIManager* ui = game::frontend::UIManager::InstanceOrNull()) {
        if (const game::frontend::ScreenManager* manager = ui->screenManager.Get()) {
            screens = manager->ShownCounts();
            for (const engine::Ref<game::frontend::ScreenBase>& screen : manager->Screens)
                if (const game::frontend::ScreenBase* shown = screen.Get())
                    for (const auto& [button, count] : shown->Taps()) taps[button] += count;
        }
        if (const game::frontend::PopupManager* manager = ui->popupManager.Get()) popups = manager->ShownCounts();
    }
    s["frontEnd"] = {{"screens", Counts(screens)}, {"popups", Counts(popups)}, {"menuTaps", Counts(taps)}};
}

void FrontEndRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const engine::Json& f = s["frontEnd"];
    out << "  front end: screens shown " << f["screens"].dump() << ", popups shown " << f["popups"].dump()
        << ", menu taps " << f["menuTaps"].dump() << "\n";
}

}  // namespace app
