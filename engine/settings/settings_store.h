#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The phone's key-value store: int, float and string values by key, held in memory and
// written to "settings.db" in the user data folder on Save, one transaction per save.
// Main thread only.
class SettingsStore {
public:
    // Opens the store in a folder (creating it and the file if missing); nullptr, logged, on
    // failure.
    static std::unique_ptr<SettingsStore> OpenFile(const std::string& directory);
    // A store with no file behind it, for tests; Save only marks it clean.
    static std::unique_ptr<SettingsStore> InMemory();

    // Does not save: the World saves at quit, so a forgotten Save shows up as a warning.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads a value; the default when the key is missing or holds another kind.
    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    // Sets a value, replacing whatever the key held (of any kind).
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // Whether the key holds a value of any kind.
    bool HasKey(const std::string& key) const;
    // Removes one key.
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();

    // Writes the changes since the last save in one transaction; false (logged, values kept) on
    // failure. Inside a SaveScope it only asks for the save the outermost scope makes, and
    // returns true.
    bool Save();
    // Whether anything changed since the last successful save.
    bool HasUnsavedChanges() const;

private:
    friend class SaveScope;
    using Value = std::variant<int32_t, float, std::string>;
    struct Statements;

    SettingsStore();
    bool Load();
    void Put(const std::string& key, Value value);
    bool WriteChanges();
    void CloseDatabase();

    std::map<std::string, Value> values_;
    std::set<std::string> changedKeys_;  // set or deleted since the last save
    bool clearAll_ = false;              // DeleteAll since the last save
    int saveScopes_ = 0;                 // open SaveScopes
    bool saveAsked_ = false;             // Save() was called inside them
    std::string path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
};

}  // namespace engine
