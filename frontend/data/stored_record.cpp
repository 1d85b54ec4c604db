/*
 * Moves record texts between JSON and the settings store for the Load and Save templates, and sets
 * unreadable ones aside.
 */
#include "frontend/data/stored_record.h"

#include "engine/core/log.h"
#include "engine/settings/settings.h"

namespace game::frontend {

std::optional<engine::Json> StoredRecord::Stored(const std::string& key, std::string& text) {
    // Handed back through text as well, because Load needs the raw text if the fields are refused
    // later.
    text = engine::Settings::GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<engine::Json> json = engine::TryParseJson(text, &error, key);
    if (!json) {
        KeepDamaged(key, text, error);
        return std::nullopt;
    }
    return json;
}

void StoredRecord::KeepDamaged(const std::string& key, const std::string& text, const std::string& reason) {
    // There is one backup per key, so a later damaged text replaces it.
    engine::Settings::SetString(BackupKey(key), text);
    engine::Log::Warning("front end: the stored " + key + " is damaged (" + reason + "); kept as " + BackupKey(key) +
                         ", the default is used");
}

void StoredRecord::Write(const std::string& key, const engine::Json& json) {
    // Writes compact text, with invalid UTF-8 replaced instead of throwing.
    engine::Settings::SetString(key, json.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

}  // namespace game::frontend
