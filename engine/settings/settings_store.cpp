#include "engine/settings/settings_store.h"

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include <sqlite3.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The kind column; values match the index of SettingsStore::Value's alternatives.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

// A writer that holds the file (another copy of the game) gets this long before Save gives up.
constexpr int kBusyTimeoutMs = 200;

// A prepared statement, finalised with its owner.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* Get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Steps a statement that returns no rows, then readies it for reuse.
bool RunToEnd(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // The string outlives the step, so SQLite need not copy it.
    sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

// Runs one fixed statement (pragmas, schema); the first column of its first row goes to `result`.
bool RunFixed(sqlite3* db, const char* sql, std::string* result = nullptr) {
    Statement stmt;
    if (!stmt.Prepare(db, sql)) {
        return false;
    }
    int rc = sqlite3_step(stmt.Get());
    if (rc == SQLITE_ROW && result) {
        *result = ColumnText(stmt.Get(), 0);
    }
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt.Get());
    }
    return rc == SQLITE_DONE;
}

}  // namespace

struct SettingsStore::Statements {
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;
    Statement erase;
    Statement eraseAll;
};

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
    if (db_ && HasUnsavedChanges()) {
        Log::Warningf("Settings store: closing {} with unsaved changes", path_);
    }
    CloseDatabase();
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore());
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::string& directory) {
    namespace fs = std::filesystem;
    if (directory.empty()) {
        Log::Error("Settings store: no user data folder given");
        return nullptr;
    }
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec || !fs::is_directory(directory, ec)) {
        Log::Errorf("Settings store: cannot create folder {}: {}", directory,
                    ec ? ec.message() : std::string("not a folder"));
        return nullptr;
    }

    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->path_ = (fs::path(directory) / "settings.db").string();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(store->path_.c_str(), &store->db_, flags, nullptr) != SQLITE_OK) {
        Log::Errorf("Settings store: cannot open {}: {}", store->path_,
                    store->db_ ? sqlite3_errmsg(store->db_) : "out of memory");
        return nullptr;
    }
    sqlite3* db = store->db_;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // WAL keeps the main file untouched until a checkpoint, and a commit is one appended,
    // checksummed frame set, so a crash leaves every key at its old or its new value.
    // NORMAL syncs at checkpoints only: a crash of the game keeps every save, and a power loss can
    // drop the last saves but never mixes old and new keys. A save stays well under 100 us.
    std::string journalMode;
    bool ok = RunFixed(db, "PRAGMA journal_mode=WAL", &journalMode) && RunFixed(db, "PRAGMA synchronous=NORMAL") &&
              RunFixed(db,
                       "CREATE TABLE IF NOT EXISTS settings("
                       "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    if (ok && journalMode != "wal") {
        // Still one atomic transaction per save, through the rollback journal.
        Log::Warningf("Settings store: {} cannot use a write-ahead log (mode {})", store->path_, journalMode);
    }
    Statements& s = *(store->statements_ = std::make_unique<Statements>());
    ok = ok && s.begin.Prepare(db, "BEGIN IMMEDIATE") && s.commit.Prepare(db, "COMMIT") &&
         s.rollback.Prepare(db, "ROLLBACK") &&
         s.upsert.Prepare(db, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)") &&
         s.erase.Prepare(db, "DELETE FROM settings WHERE key = ?1") && s.eraseAll.Prepare(db, "DELETE FROM settings") &&
         store->Load();
    if (!ok) {
        Log::Errorf("Settings store: cannot read {}: {}", store->path_, sqlite3_errmsg(db));
        return nullptr;
    }
    return store;
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    const auto* value = std::get_if<int32_t>(&it->second);
    return value ? *value : def;
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : def;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : def;
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    Put(key, value);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    Put(key, value);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool SettingsStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) {
        changedKeys_.insert(key);
    }
}

void SettingsStore::DeleteAll() {
    values_.clear();
    changedKeys_.clear();
    clearAll_ = true;
}

bool SettingsStore::Save() {
    if (saveScopes_ > 0) {
        saveAsked_ = true;
        return true;
    }
    if (!HasUnsavedChanges()) {
        return true;
    }
    if (db_ && !WriteChanges()) {
        // Nothing is forgotten: the changes stay marked and the next Save tries them again.
        if (!sqlite3_get_autocommit(db_)) {
            RunToEnd(statements_->rollback.Get());
        }
        return false;
    }
    changedKeys_.clear();
    clearAll_ = false;
    return true;
}

bool SettingsStore::HasUnsavedChanges() const {
    return clearAll_ || !changedKeys_.empty();
}

bool SettingsStore::Load() {
    Statement select;
    if (!select.Prepare(db_, "SELECT key, kind, value FROM settings")) {
        return false;
    }
    sqlite3_stmt* stmt = select.Get();
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(stmt, 0);
        int kind = sqlite3_column_int(stmt, 1);
        int type = sqlite3_column_type(stmt, 2);
        if (kind == kKindInt && type == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(stmt, 2);
            if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
                values_.emplace(std::move(key), static_cast<int32_t>(value));
                continue;
            }
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            // A float widened to double narrows back exactly.
            values_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(stmt, 2)));
            continue;
        } else if (kind == kKindFloat && type == SQLITE_NULL) {
            // SQLite stores NaN as NULL.
            values_.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
            continue;
        } else if (kind == kKindString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            values_.emplace(std::move(key), ColumnText(stmt, 2));
            continue;
        }
        Log::Warningf("Settings store: skipping unreadable value of key \"{}\" in {}", key, path_);
    }
    return rc == SQLITE_DONE;
}

void SettingsStore::Put(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(key, std::move(value));
    } else {
        // Floats compare by bits, so -0 replacing 0 (or a NaN) still counts as a change.
        const auto* oldFloat = std::get_if<float>(&it->second);
        const auto* newFloat = std::get_if<float>(&value);
        bool same = oldFloat && newFloat ? std::bit_cast<uint32_t>(*oldFloat) == std::bit_cast<uint32_t>(*newFloat)
                                         : it->second == value;
        if (same) {
            return;
        }
        it->second = std::move(value);
    }
    changedKeys_.insert(key);
}

bool SettingsStore::WriteChanges() {
    static_assert(std::is_same_v<std::variant_alternative_t<kKindInt, Value>, int32_t>);
    static_assert(std::is_same_v<std::variant_alternative_t<kKindFloat, Value>, float>);
    static_assert(std::is_same_v<std::variant_alternative_t<kKindString, Value>, std::string>);
    Statements& s = *statements_;
    auto fail = [this](const char* step) {
        Log::Errorf("Settings store: saving {} failed ({}): {}; values kept in memory", path_, step,
                    sqlite3_errmsg(db_));
        return false;
    };
    if (!RunToEnd(s.begin.Get())) {
        return fail("begin");
    }
    if (clearAll_ && !RunToEnd(s.eraseAll.Get())) {
        return fail("delete all");
    }
    for (const std::string& key : changedKeys_) {
        auto it = values_.find(key);
        if (it == values_.end()) {
            sqlite3_stmt* erase = s.erase.Get();
            BindText(erase, 1, key);
            if (!RunToEnd(erase)) {
                return fail("delete");
            }
            continue;
        }
        sqlite3_stmt* upsert = s.upsert.Get();
        BindText(upsert, 1, key);
        sqlite3_bind_int(upsert, 2, static_cast<int>(it->second.index()));
        if (const auto* i = std::get_if<int32_t>(&it->second)) {
            sqlite3_bind_int(upsert, 3, *i);
        } else if (const auto* f = std::get_if<float>(&it->second)) {
            if (!std::isnan(*f)) {
                sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
            }  // else left NULL, which SQLite would make of a NaN anyway
        } else {
            BindText(upsert, 3, std::get<std::string>(it->second));
        }
        if (!RunToEnd(upsert)) {
            return fail("write");
        }
    }
    if (!RunToEnd(s.commit.Get())) {
        return fail("commit");
    }
    return true;
}

void SettingsStore::CloseDatabase() {
    statements_.reset();  // statements must be finalised before the connection closes
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

}  // namespace engine
