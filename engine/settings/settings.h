#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The current World's settings store, read the way game code reads the phone's key-value store.
class Settings {
public:
    static int32_t GetInt(const std::string& key, int32_t def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static std::vector<std::string> KeysWithPrefix(std::string_view prefix);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every change in one transaction (inside a SaveScope, when the outermost one closes).
    static bool Save();
};

}  // namespace engine
