/*
 * Feeds a first-in, first-out queue of dialogs: JSON text is parsed into a Dialog and takes the
 * same path as a ready-made one.
 */
#include "interface/dialogs/dialog_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/fields.h"

namespace game::interface {

void DialogReplica::Visit(engine::Fields& f) {
    f("Actor", Actor);
    f("Replica", Replica);
}

void Dialog::Visit(engine::Fields& f) {
    f("DialogName", DialogName);
    f("SaveDialog", SaveDialog);
    f("Replics", Replics);
}

void DialogManager::StartDialog(const std::string& jsonFileText) {
    std::optional<engine::Json> json = engine::TryParseJson(jsonFileText, nullptr, "dialog text");
    if (!json) {
        // Only the first 60 characters are logged; shorter text is logged whole.
        engine::Log::Warning("dialog text is not a dialog: " + jsonFileText.substr(0, 60));
        return;
    }
    Dialog dialog;
    if (!engine::ReadRow(*json, dialog, "dialog text")) return;
    StartDialog(dialog);
}

void DialogManager::StartDialog(const Dialog& dialog) {
    // The showing dialog stays at the front until ExitFromDialog, so its name blocks a repeat too;
    // once removed, it can be queued again.
    const bool queued = std::any_of(dialogsStash.begin(), dialogsStash.end(),
                                    [&](const Dialog& d) { return d.DialogName == dialog.DialogName; });
    if (dialogsStash.empty() || !queued) dialogsStash.push_back(dialog);
}

void DialogManager::ExitFromDialog() {
    if (!dialogsStash.empty()) dialogsStash.pop_front();
}

}  // namespace game::interface
