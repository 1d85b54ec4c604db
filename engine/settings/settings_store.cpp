#include "engine/settings/settings_store.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/time/wall_clock.h"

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

// Result codes that say the file itself is damaged, which opening it afresh would not mend.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The files SQLite keeps beside the store: its write-ahead log, its shared index and its journal.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool IsLink(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

bool IsPlainFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec));
}

// Moves a damaged store file, with its log files, to an unused name beside it: the World's date
// and time when there is a clock (then a counter for a second one that day), else a counter.
// Links are moved as links. The name moved to, empty when the file could not be moved.
std::string MoveAside(const std::string& path, const WallClock* clock) {
    namespace fs = std::filesystem;
    std::string stamp;
    if (clock) {
        DateTime now = clock->UtcNow();
        char text[32];
        std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                      now.Minute(), now.Second());
        stamp = text;
    }
    std::error_code ec;
    auto taken = [&](const std::string& name) {
        if (fs::exists(fs::symlink_status(name, ec))) return true;
        for (const char* companion : kCompanions) {
            if (fs::exists(fs::symlink_status(name + companion, ec))) return true;
        }
        return false;
    };
    std::string aside;
    for (int n = 1;; ++n) {
        if (n > 1000) return {};
        std::string counter = std::to_string(n);
        aside = path + ".damaged-" + (stamp.empty() ? counter : n == 1 ? stamp : stamp + "-" + counter);
        if (!taken(aside)) break;
    }
    fs::rename(path, aside, ec);
    if (ec) return {};
    for (const char* companion : kCompanions) {
        const std::string from = path + companion;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, aside + companion, ec);
        if (ec) {
            // A write-ahead log left beside a fresh file would be read into it.
            fs::remove(from, ec);
            if (ec) return {};
        }
    }
    return aside;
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

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::string& directory, const WallClock* clock) {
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

    // The folder as it really is: links on the way to it are the player's choice, and SQLite is
    // then asked to follow none below it.
    fs::path folder = fs::canonical(directory, ec);
    if (ec) folder = directory;
    const std::string path = (folder / "settings.db").string();
    std::string damage;
    std::unique_ptr<SettingsStore> store = Open(path, damage);
    if (store || damage.empty()) return store;

    // Left in place, a damaged file would fail every later run the same way and lose the
    // progress made in between: keep what can be read, move the file aside, start afresh.
    std::map<std::string, Value> rescued = Rescue(path);
    const std::string aside = MoveAside(path, clock);
    if (aside.empty()) {
        Log::Errorf("Settings store: {} is damaged ({}) and cannot be moved aside", path, damage);
        return nullptr;
    }
    std::string again;
    store = Open(path, again);
    if (!store) {
        if (!again.empty()) Log::Errorf("Settings store: a fresh {} is damaged too ({})", path, again);
        return nullptr;
    }
    for (auto& [key, value] : rescued) store->Put(key, std::move(value));
    store->Save();
    Log::Errorf(
        "Settings store: {} was damaged ({}); moved it to {} and carried {} readable settings into a fresh store", path,
        damage, fs::path(aside).filename().string(), rescued.size());
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, std::string& damage) {
    namespace fs = std::filesystem;
    damage.clear();
    // A link in the store's place, or in its log's, would have SQLite read and write (or make)
    // whatever it points at, outside the data folder: the store follows no link.
    if (IsLink(path)) {
        damage = "a link is in its place";
        return nullptr;
    }
    // A log file that is a link or a folder fails every open the same way: moved aside with the rest.
    for (const char* companion : kCompanions) {
        std::error_code ec;
        fs::file_status status = fs::symlink_status(path + companion, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            damage = std::string("its ") + companion + (fs::is_symlink(status) ? " file is a link" : " is no file");
            return nullptr;
        }
    }
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        damage = fs::is_directory(status) ? "a folder is in its place" : "it is not a file";
        return nullptr;
    }

    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->path_ = path;
    // No link even if one is planted after the check above (SQLite opens its log files likewise).
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(store->path_.c_str(), &store->db_, flags, nullptr) != SQLITE_OK) {
        if (store->db_ && IsDamage(sqlite3_errcode(store->db_))) {
            damage = sqlite3_errmsg(store->db_);
        } else {
            Log::Errorf("Settings store: cannot open {}: {}", store->path_,
                        store->db_ ? sqlite3_errmsg(store->db_) : "out of memory");
        }
        return nullptr;
    }
    sqlite3* db = store->db_;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A failed reading must be false or logged, never a damaged file quietly read as empty.
    auto failed = [&](const char* what) -> std::unique_ptr<SettingsStore> {
        if (IsDamage(sqlite3_errcode(db))) {
            damage = sqlite3_errmsg(db);
        } else {
            Log::Errorf("Settings store: cannot {} {}: {}", what, store->path_, sqlite3_errmsg(db));
        }
        return nullptr;
    };

    // Until the file has opened well, closing must not write the log's pages into it: a file
    // moved aside stays as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string check;
    if (!RunFixed(db, "PRAGMA quick_check", &check)) {
        // The check is the first read of the file, so a plain error there is SQLite refusing what
        // the file holds (a schema format it does not know), which every later run would meet too.
        if ((sqlite3_errcode(db) & 0xff) == SQLITE_ERROR) {
            damage = sqlite3_errmsg(db);
            return nullptr;
        }
        return failed("check");
    }
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');
        damage = "quick check: " + check.substr(0, 120);
        return nullptr;
    }
    // A file opened for writing that SQLite will only read (its header asks for a newer writer)
    // would fail every save of every run.
    if (sqlite3_db_readonly(db, "main") == 1) {
        damage = "SQLite can only read it";
        return nullptr;
    }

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
    Statements& st = *(store->statements_ = std::make_unique<Statements>());
    ok = ok && st.begin.Prepare(db, "BEGIN IMMEDIATE") && st.commit.Prepare(db, "COMMIT") &&
         st.rollback.Prepare(db, "ROLLBACK") &&
         st.upsert.Prepare(db, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)") &&
         st.erase.Prepare(db, "DELETE FROM settings WHERE key = ?1") &&
         st.eraseAll.Prepare(db, "DELETE FROM settings") && store->Load();
    if (!ok) return failed("read");
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return store;
}

std::map<std::string, SettingsStore::Value> SettingsStore::Rescue(const std::string& path) {
    namespace fs = std::filesystem;
    std::map<std::string, Value> rows;
    std::error_code ec;
    // Nothing is read through a link: what it points at is not the game's.
    if (!IsPlainFile(path)) return rows;
    // Read from a copy cut to whole pages: past the end of a file cut mid-page SQLite reads
    // zeros, which would pass for the tail of a row. The damaged file itself stays untouched.
    const std::string copy = path + ".rescue";
    auto removeCopy = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy + suffix, ec);
    };
    removeCopy();
    uint64_t size = fs::file_size(path, ec);
    if (ec || !fs::copy_file(path, copy, ec)) return rows;
    if (IsPlainFile(path + "-wal")) fs::copy_file(path + "-wal", copy + "-wal", ec);
    {
        std::ifstream in(path, std::ios::binary);
        unsigned char header[18] = {};
        if (in.read(reinterpret_cast<char*>(header), sizeof header)) {
            uint32_t pageSize = (header[16] << 8) | header[17];
            if (pageSize == 1) pageSize = 65536;  // how the header writes the largest size
            if (pageSize >= 512 && std::has_single_bit(pageSize)) fs::resize_file(copy, size - size % pageSize, ec);
        }
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        // Lets a file cut short be read up to where it ends instead of refused outright.
        RunFixed(db, "PRAGMA writable_schema=ON");
        // A scan stops at the first damaged page: one from each end keeps the rows on both sides.
        for (const char* sql : {"SELECT key, kind, value FROM settings ORDER BY key",
                                "SELECT key, kind, value FROM settings ORDER BY key DESC"}) {
            Statement select;
            if (!select.Prepare(db, sql)) continue;
            std::string key;
            Value value;
            while (sqlite3_step(select.Get()) == SQLITE_ROW) {
                if (ReadRow(select.Get(), key, value)) rows.insert_or_assign(key, value);
            }
        }
    }
    sqlite3_close(db);
    removeCopy();
    return rows;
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
    // A string replacing a string is copied into the room the old one had, so a value written
    // again and again allocates nothing once it has its size.
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (auto* old = std::get_if<std::string>(&it->second)) {
            if (*old == value) {
                return;
            }
            old->assign(value);
            MarkChanged(key);
            return;
        }
    }
    Put(key, value);
}

bool SettingsStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::vector<std::string> SettingsStore::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    auto it = values_.lower_bound(std::string(prefix));
    for (; it != values_.end() && it->first.starts_with(prefix); ++it) keys.push_back(it->first);
    return keys;
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) {
        MarkChanged(key);
    }
}

void SettingsStore::DeleteAll() {
    values_.clear();
    ForgetChanges();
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
    ForgetChanges();
    clearAll_ = false;
    return true;
}

bool SettingsStore::HasUnsavedChanges() const {
    return clearAll_ || !changedKeys_.empty();
}

bool SettingsStore::ReadRow(sqlite3_stmt* stmt, std::string& key, Value& value) {
    key = ColumnText(stmt, 0);
    int kind = sqlite3_column_int(stmt, 1);
    int type = sqlite3_column_type(stmt, 2);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(stmt, 2);
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            value = static_cast<int32_t>(number);
            return true;
        }
    } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        // A float widened to double narrows back exactly.
        value = static_cast<float>(sqlite3_column_double(stmt, 2));
        return true;
    } else if (kind == kKindFloat && type == SQLITE_NULL) {
        // SQLite stores NaN as NULL.
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    } else if (kind == kKindString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
        value = ColumnText(stmt, 2);
        return true;
    }
    return false;
}

bool SettingsStore::Load() {
    Statement select;
    if (!select.Prepare(db_, "SELECT key, kind, value FROM settings")) {
        return false;
    }
    sqlite3_stmt* stmt = select.Get();
    int rc;
    std::string key;
    Value value;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (ReadRow(stmt, key, value)) {
            values_.emplace(std::move(key), std::move(value));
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
    MarkChanged(key);
}

void SettingsStore::MarkChanged(const std::string& key) {
    if (changedKeys_.contains(key)) {
        return;
    }
    if (spareKeys_.empty()) {
        changedKeys_.insert(key);
        return;
    }
    std::set<std::string>::node_type node = std::move(spareKeys_.back());
    spareKeys_.pop_back();
    node.value().assign(key);
    changedKeys_.insert(std::move(node));
}

void SettingsStore::ForgetChanges() {
    if (spareKeys_.capacity() == 0 && !changedKeys_.empty()) {
        spareKeys_.reserve(kSpareKeys);
    }
    while (!changedKeys_.empty()) {
        std::set<std::string>::node_type node = changedKeys_.extract(changedKeys_.begin());
        if (spareKeys_.size() < kSpareKeys) {
            spareKeys_.push_back(std::move(node));
        }
    }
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
