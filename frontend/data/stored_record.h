#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/json/fields.h"

namespace game::frontend {

// The front end's records in the settings store: one JSON object text under a key.
class StoredRecord {
public:
    // Reads the record under key into record. False, with record untouched, when nothing (or an
    // empty text) is stored, and when the stored text is damaged: not JSON, not an object, or a
    // field of the wrong kind. A damaged text is kept under BackupKey(key) before anything
    // overwrites it, and logged once.
    template <engine::FieldRecord T>
    static bool Load(const std::string& key, T& record) {
        std::string text;
        std::optional<engine::Json> json = Stored(key, text);
        if (!json) return false;
        T read{};
        std::string refusal;
        if (!engine::ReadRow(*json, read, key, &refusal)) {
            KeepDamaged(key, text, refusal);
            return false;
        }
        record = std::move(read);
        return true;
    }
    // Writes the record under key as JSON text (the store saves it with its next save).
    template <engine::FieldRecord T>
    static void Save(const std::string& key, T& record) {
        Write(key, engine::ToJson(record));
    }

    // Where a damaged text of key is kept.
    static std::string BackupKey(const std::string& key) { return key + "_damaged"; }

private:
    // The stored text as JSON; nullopt when none is stored, or when it is no JSON (then kept).
    static std::optional<engine::Json> Stored(const std::string& key, std::string& text);
    static void KeepDamaged(const std::string& key, const std::string& text, const std::string& reason);
    static void Write(const std::string& key, const engine::Json& json);
};

}  // namespace game::frontend
