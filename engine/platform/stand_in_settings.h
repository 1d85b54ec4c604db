#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"

namespace engine {

// Fills a stand-in's script from a JSON text kept in the settings store under a key
// ("standin_device", "standin_push" ...), so the program's options and tests can play a story
// from the first frame. A missing key leaves the script as it is; bad JSON is logged.
template <FieldRecord T>
void ReadStandInSetting(World& world, const std::string& key, T& record) {
    std::string stored = world.Settings().GetString(key);
    if (stored.empty()) return;
    auto json = ParseJson(stored, key);
    if (!json) {
        Log::Warningf("roraz: stored script {} is not JSON", key);
        return;
    }
    Fields reader = Fields::Reader(*json);
    record.Visit(reader);
    reader.LogWarnings();
}

}  // namespace engine
