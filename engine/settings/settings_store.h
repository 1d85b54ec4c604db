#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WallClock;

// The phone's key-value store: int, float and string values by key, held in memory and
// written to "settings.db" in the user data folder on Save, one transaction per save.
// Main thread only.
class SettingsStore {
public:
    // Opens the store in a folder (creating it and the file if missing); nullptr, logged, on
    // failure. A damaged file (not a database, failing SQLite's quick check, a header this SQLite
    // will not read or write, a folder in its place) is moved aside as "settings.db.damaged-" plus
    // the clock's date and time (or a counter without a clock), and the rows that can still be
    // read go into a fresh store. So is a link in the file's place or in its log files' (moved as
    // a link, nothing read through it): the store never follows a link out of the folder, though
    // the folder itself may be reached through one.
    static std::unique_ptr<SettingsStore> OpenFile(const std::string& directory, const WallClock* clock = nullptr);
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
    // The keys that start with prefix, sorted; costs what the matches cost, not the whole store.
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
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
    // Opens and checks the file; on damage returns nullptr with the reason in `damage`, logging
    // nothing, and on any other failure logs and returns nullptr with `damage` empty.
    static std::unique_ptr<SettingsStore> Open(const std::string& path, std::string& damage);
    // The rows of a damaged file that can still be read.
    static std::map<std::string, Value> Rescue(const std::string& path);
    // Reads the current row of a "SELECT key, kind, value"; false when its value is unusable.
    static bool ReadRow(sqlite3_stmt* stmt, std::string& key, Value& value);
    bool Load();
    void Put(const std::string& key, Value value);
    // Marks a key for the next save, in a node kept from an earlier save when there is one.
    void MarkChanged(const std::string& key);
    // Unmarks every key, keeping up to kSpareKeys of their nodes for later marks.
    void ForgetChanges();
    bool WriteChanges();
    void CloseDatabase();

    std::map<std::string, Value> values_;
    std::set<std::string> changedKeys_;  // set or deleted since the last save
    bool clearAll_ = false;              // DeleteAll since the last save
    int saveScopes_ = 0;                 // open SaveScopes
    bool saveAsked_ = false;             // Save() was called inside them

    // Nodes of keys saved before, reused for the next changes: a value saved every few seconds
    // marks its key without allocating.
    static constexpr size_t kSpareKeys = 32;
    std::vector<std::set<std::string>::node_type> spareKeys_;

    std::string path_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
};

}  // namespace engine
