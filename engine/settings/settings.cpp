/*
 * Forwards to the settings store of the World that is current at the time of the call, so nothing
 * is held over when the World changes.
 */
#include "engine/settings/settings.h"

#include "engine/core/world.h"

namespace engine {
namespace {
SettingsStore& Store() {
    return World::Current().Settings();
}
}  // namespace

int32_t Settings::GetInt(const std::string& key, int32_t def) {
    return Store().GetInt(key, def);
}
// The default is returned for a missing key and also for a value of another type: an int 1 read
// here with def 2 gives 2.
float Settings::GetFloat(const std::string& key, float def) {
    return Store().GetFloat(key, def);
}
std::string Settings::GetString(const std::string& key, const std::string& def) {
    return Store().GetString(key, def);
}
void Settings::SetInt(const std::string& key, int32_t value) {
    Store().SetInt(key, value);
}
void Settings::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void Settings::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
bool Settings::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
std::vector<std::string> Settings::KeysWithPrefix(std::string_view prefix) {
    return Store().KeysWithPrefix(prefix);
}
void Settings::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void Settings::DeleteAll() {
    Store().DeleteAll();
}
// Inside a SaveScope true only means the save was noted.
bool Settings::Save() {
    return Store().Save();
}

}  // namespace engine
