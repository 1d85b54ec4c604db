#include "interface/dialogs/dialog_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace game::interface {

void DialogManager::StartDialog(const std::string& jsonFileText) {
    const nlohmann::json j = nlohmann::json::parse(jsonFileText, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Warning("dialog text is not a dialog: " + jsonFileText.substr(0, 60));
        return;
    }
    Dialog dialog;
    dialog.DialogName = j.value("DialogName", std::string());
    dialog.SaveDialog = j.value("SaveDialog", false);
    if (auto lines = j.find("Replics"); lines != j.end() && lines->is_array()) {
        for (const auto& line : *lines) {
            if (!line.is_object()) continue;
            dialog.Replics.push_back({line.value("Actor", std::string()), line.value("Replica", std::string())});
        }
    }
    StartDialog(dialog);
}

void DialogManager::StartDialog(const Dialog& dialog) {
    const bool queued = std::any_of(dialogsStash.begin(), dialogsStash.end(),
                                    [&](const Dialog& d) { return d.DialogName == dialog.DialogName; });
    if (dialogsStash.empty() || !queued) dialogsStash.push_back(dialog);
}

void DialogManager::ExitFromDialog() {
    if (!dialogsStash.empty()) dialogsStash.pop_front();
}

}  // namespace game::interface
