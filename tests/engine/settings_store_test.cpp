/*
 * Checks the settings store against real SQLite files: what survives a reopen, what a failed or
 * killed save leaves, and how damaged files and links are handled. Values are set in memory, reach
 * the file on Save or, inside a SaveScope, when the outermost scope closes, and are checked
 * through a newly opened store. Closing a store before touching its file matters, since closing
 * folds SQLite's log into it. Tests of trouble damage the file from outside, open it again, then
 * compare the files and the log messages.
 */
#include "engine/settings/settings_store.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/settings/save_scope.h"
#include "engine/time/date_time.h"
#include "engine/time/wall_clock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed at the end.
class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStoreTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes running side by side from sharing
        // a folder.
        folder_ = fs::temp_directory_path() / ("brannic_settings_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(folder_);
    }
    ~SettingsStoreTest() override { fs::remove_all(folder_); }

    // Opens without a clock, so a damaged file found here is named by a counter. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value; callers still
    // get null on failure.
    std::unique_ptr<SettingsStore> Open() {
        auto store = SettingsStore::OpenFile(folder_.string());
        EXPECT_NE(store, nullptr);
        return store;
    }
    std::string DatabasePath() const { return (folder_ / "settings.db").string(); }
    // Kills a writer at varying points of its saves and checks what it left.
    void KillWriterMidSaveAndCheck(bool scoped);

    fs::path folder_;
};

// Holds the database's write lock from a second connection, as another process would.
class WriteLock {
public:
    explicit WriteLock(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the
        // first write and block nobody yet.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Nothing was written, so the rollback only releases the lock. A save is possible again as
    // soon as the object goes out of scope.
    ~WriteLock() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// Returns "ok" for a sound database, the first complaint for a broken one, and "cannot open" when
// no row could be read at all.
std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    // Closed even when opening failed, because SQLite usually hands out a connection in that case
    // too.
    sqlite3_close(db);
    return result;
}

TEST_F(SettingsStoreTest, ValuesSurviveAReopenExactly) {
    const std::vector<std::pair<std::string, int32_t>> ints = {{"zero", 0},
                                                               {"negative", -1},
                                                               {"min", std::numeric_limits<int32_t>::min()},
                                                               {"max", std::numeric_limits<int32_t>::max()}};
    const std::vector<std::pair<std::string, float>> floats = {{"tenth", 0.1f},
                                                               {"negativeZero", -0.0f},
                                                               {"smallest", std::numeric_limits<float>::denorm_min()},
                                                               {"largest", std::numeric_limits<float>::max()},
                                                               {"infinity", -std::numeric_limits<float>::infinity()},
                                                               {"whole", 3.0f},
                                                               {"nan", std::numeric_limits<float>::quiet_NaN()}};
    // The length of the text with a zero byte is given explicitly, or it would end after the first
    // letter. The last pair has quotes in both key and value and would break any statement that
    // was put together by pasting them in.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"accents", "h\xc3\xa9llo \xe2\x9c\x93"},
        {"nul", std::string("a\0b", 3)},
        {"it's'; DROP TABLE settings; --", "x'); DELETE FROM settings; --"}};
    {
        auto store = Open();
        for (const auto& [key, value] : ints) store->SetInt(key, value);
        for (const auto& [key, value] : floats) store->SetFloat(key, value);
        for (const auto& [key, value] : strings) store->SetString(key, value);
        EXPECT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    auto store = Open();
    // The defaults 7 and "?" are none of the stored values, so a key that was lost cannot pass as
    // a match.
    for (const auto& [key, value] : ints) EXPECT_EQ(store->GetInt(key, 7), value) << key;
    for (const auto& [key, value] : floats) {
        float read = store->GetFloat(key, 7);
        // NaN is not equal to itself, so it gets a check of its own. The rest are compared by
        // their bits, since -0.0f == 0.0f would hide a lost sign.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(read)) << key;
        } else {
            EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value)) << key;
        }
    }
    for (const auto& [key, value] : strings) EXPECT_EQ(store->GetString(key, "?"), value) << key;
}

TEST_F(SettingsStoreTest, AKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
    {
        auto store = Open();
        store->SetInt("a", 3);
        // There is no conversion between kinds: the integer 3 does not read as 3.0, and the text
        // "12" further down does not read as a number.
        EXPECT_EQ(store->GetFloat("a", 7.5f), 7.5f);
        EXPECT_EQ(store->GetString("a", "d"), "d");
        store->SetString("b", "12");
        EXPECT_EQ(store->GetInt("b", -1), -1);
        store->SetFloat("c", 1.0f);
        store->SetInt("c", 1);  // replaces the float
        EXPECT_EQ(store->GetFloat("c", 9.0f), 9.0f);
        EXPECT_TRUE(store->Save());
    }
    // The same questions after a reopen show that the kind of each value is stored along with it.
    auto store = Open();
    EXPECT_EQ(store->GetInt("a"), 3);
    EXPECT_EQ(store->GetFloat("a", 7.5f), 7.5f);
    EXPECT_EQ(store->GetString("b"), "12");
    EXPECT_EQ(store->GetInt("b", -1), -1);
    EXPECT_EQ(store->GetInt("c"), 1);
    EXPECT_EQ(store->GetFloat("c", 9.0f), 9.0f);
    EXPECT_EQ(store->GetInt("missing", 4), 4);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        EXPECT_TRUE(store->Save());
        store->DeleteKey("b");
        // The deletion shows in memory before it is saved; the next block checks that it reached
        // the file.
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("b", -1), -1);
        EXPECT_TRUE(store->Save());
    }
    {
        auto store = Open();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_TRUE(store->HasKey("c"));
        // Clears everything and then sets "c" and "d" within one save. The file must take the
        // clear first and the new values after it, so "a" is gone and "c" holds 30.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("c", 30);  // set again after the clear: must survive it
        store->SetInt("d", 4);
        EXPECT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("c"), 30);
    EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(SettingsStoreTest, UnsavedChangesAreNotOnDiskAfterAReopen) {
    LogCapture capture;
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->SetString("gone", "x");
        EXPECT_TRUE(store->Save());
        // One pending change of each sort: a value overwritten, a key deleted and a key added.
        // None may be found after the reopen.
        store->SetInt("kept", 2);
        store->DeleteKey("gone");
        store->SetInt("new", 3);
        EXPECT_TRUE(store->HasUnsavedChanges());
    }
    // The warning comes from closing the store at the end of the block above.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "unsaved changes"));
    auto store = Open();
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_EQ(store->GetString("gone"), "x");
    EXPECT_FALSE(store->HasKey("new"));
    EXPECT_FALSE(store->HasUnsavedChanges());

    store->DeleteAll();
    // Closes the store before the next is opened. Assigning Open() directly would open the second
    // while the first still held the file.
    store.reset();
    store = Open();
    EXPECT_TRUE(store->HasKey("kept"));
}

TEST_F(SettingsStoreTest, UnsavedChangesTrackRealChangesOnly) {
    // Save succeeds in memory too and clears the mark of unsaved changes, although there is no
    // file behind it.
    auto store = SettingsStore::InMemory();
    EXPECT_FALSE(store->HasUnsavedChanges());
    store->SetInt("a", 1);
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("a"), 1);

    // Setting the value already held and deleting a key that does not exist both leave the store
    // as it is, so neither may count as a change.
    store->SetInt("a", 1);
    store->DeleteKey("missing");
    EXPECT_FALSE(store->HasUnsavedChanges());
    store->SetFloat("a", 1.0f);  // same number, other kind
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->Save());
    store->SetFloat("a", -1.0f);
    EXPECT_TRUE(store->HasUnsavedChanges());
}

// Keys are saved again and again in turn (the store keeps the marks of earlier saves for the
// next ones): every save writes exactly what changed, whatever key or kind came before.
TEST_F(SettingsStoreTest, KeysSavedInTurnReachTheFileEachTime) {
    {
        // The order of saves is chosen so that each differs from the one before in key, length or
        // kind. Anything carried over from an earlier save would show in the file.
        auto store = Open();
        store->SetString("duration8701", "{\"$content\":120}");
        store->SetInt("long_key_of_another_value", 1);
        EXPECT_TRUE(store->Save());
        store->SetString("duration8701", "{\"$content\":117}");
        EXPECT_TRUE(store->Save());
        // A short key with a long text follows a long key and shorter texts, so leftovers of
        // either length would be noticed.
        store->SetString("d", "a longer text than any before it");
        EXPECT_TRUE(store->Save());
        store->SetString("duration8701", "{\"$content\":117}");  // the same text: no change
        EXPECT_FALSE(store->HasUnsavedChanges());
        // One save that mixes three things: a number turning into a text, a text replaced by a
        // shorter one, and a deletion.
        store->SetString("long_key_of_another_value", "now a text");
        store->SetString("duration8701", "{\"$content\":9}");
        store->DeleteKey("d");
        EXPECT_TRUE(store->Save());
        store->SetInt("duration8701", 6);
        EXPECT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("duration8701"), 6);
    EXPECT_EQ(store->GetString("long_key_of_another_value"), "now a text");
    EXPECT_FALSE(store->HasKey("d"));
}

TEST_F(SettingsStoreTest, OpeningFailsLoudlyAndLeavesTheFileAlone) {
    // The data folder itself is a file: nothing of ours to move aside.
    const std::string junk = "not a database, just a text file that happens to sit here\n";
    fs::create_directories(folder_.parent_path());
    // Writes a plain file at the very path where the store expects its folder.
    std::ofstream(folder_) << junk;

    LogCapture capture;
    EXPECT_EQ(SettingsStore::OpenFile(folder_.string()), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    std::ifstream in(folder_);
    // The file still has its text: a refused open must neither empty nor move it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
}

// A file that cannot be opened reads as an empty string, so callers that need the file to exist
// check its contents or its size.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A damaged file is moved aside (as it was found) under the clock's date and time, the rows that
// can still be read go into a fresh store, the log says so once, and later runs open it quietly.
TEST_F(SettingsStoreTest, ADamagedFileIsMovedAsideAndItsReadableRowsKept) {
    // The values are about 97 bytes long, so 400 of them come to nearly 39000 bytes. That spreads
    // the rows over many pages, and damage to one page cannot take them all.
    constexpr int kKeys = 400;
    auto valueOf = [](int i) { return "value " + std::to_string(i) + std::string(90, 'x'); };
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;  // on the file's bytes; none for a folder
        // Which rows survive depends on where SQLite placed them, so most cases of partial damage
        // give a range. A range of 1 to kKeys - 1 demands that some rows are kept and some are
        // lost.
        int fewestKept;
        int mostKept;
    };
    // Offsets are counted in pages of 4096 bytes: the zeroed page covers bytes 12288 to 16383, the
    // fourth page, and the cut at 17384 bytes leaves four whole pages and part of a fifth.
    const Case cases[] = {
        {"damaged header", [](std::string& b) { b.replace(0, 16, "not a database!!"); }, 0, 0},
        {"random bytes",
         [](std::string& b) {
             // The starting value is fixed and unsigned arithmetic wraps by definition, so every
             // run gets the same bytes. The shift keeps the top eight bits of each number.
             uint32_t x = 12345;
             for (char& c : b) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
         },
         0, 0},
        {"text instead of a database", [](std::string& b) { b = "just a text file that happens to sit here\n"; }, 0, 0},
        {"truncated to half", [](std::string& b) { b.resize(b.size() / 2); }, 1, kKeys - 1},
        {"cut mid-page", [](std::string& b) { b.resize(4096 * 4 + 1000); }, 1, kKeys - 1},
        {"cut mid-page near the end", [](std::string& b) { b.resize(b.size() - 2000); }, 0, kKeys},
        {"a page zeroed", [](std::string& b) { std::fill(b.begin() + 4096 * 3, b.begin() + 4096 * 4, '\0'); }, 1,
         kKeys - 1},
        {"a folder in its place", nullptr, 0, 0},
        // One byte of the header that SQLite takes at its word: the rows are still there to carry.
        {"a write version past what SQLite writes", [](std::string& b) { b[18] = 3; }, kKeys, kKeys},
        {"a read version past what SQLite reads", [](std::string& b) { b[19] = 3; }, 0, 0},
        {"a schema format SQLite does not know", [](std::string& b) { b.replace(44, 4, std::string("\0\0\0\x09", 4)); },
         0, 0},
        {"all zeros", [](std::string& b) { std::fill(b.begin(), b.end(), '\0'); }, 0, 0},
    };
    WallClock clock;
    // Pins the time that goes into the name of the moved file: five hours, six minutes and seven
    // seconds become 050607.
    clock.SetUtcNow(DateTime(2027, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        {
            auto store = Open();
            // Keys run from k1000 to k1399 and so all have the same length.
            for (int i = 0; i < kKeys; ++i) store->SetString("k" + std::to_string(1000 + i), valueOf(i));
            store->SetInt("level", 7);
            ASSERT_TRUE(store->Save());
        }
        // The damage is done to the main file alone. A log left beside it could still hold the
        // rows and would change how many survive.
        ASSERT_FALSE(fs::exists(DatabasePath() + "-wal")) << "closing folds the log into the file";
        std::string bytes = ReadAll(DatabasePath());
        // Makes sure the file is large enough for the page offsets used by the cases above.
        ASSERT_GT(bytes.size(), 4096u * 8);
        if (c.damage) {
            c.damage(bytes);
            std::ofstream(DatabasePath(), std::ios::binary | std::ios::trunc) << bytes;
        } else {
            fs::remove(DatabasePath());
            // The folder is given something inside, so that the test can tell it was moved whole.
            fs::create_directories(fs::path(DatabasePath()) / "inside");
        }

        LogCapture capture;
        auto store = SettingsStore::OpenFile(folder_.string(), &clock);
        ASSERT_NE(store, nullptr);
        // Exactly one error for each damaged file, however many rows were lost.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "moved it to settings.db.damaged-20270304-050607"));
        const fs::path aside = DatabasePath() + ".damaged-20270304-050607";
        if (c.damage) {
            EXPECT_EQ(ReadAll(aside), bytes) << "moved as it was found";
        } else {
            EXPECT_TRUE(fs::is_directory(aside / "inside"));
        }
        int kept = 0;
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = "k" + std::to_string(1000 + i);
            // A lost row is allowed, a changed one is not: whatever is still there must have its
            // full value.
            if (!store->HasKey(key)) continue;
            ++kept;
            EXPECT_EQ(store->GetString(key), valueOf(i)) << key;
        }
        EXPECT_GE(kept, c.fewestKept);
        EXPECT_LE(kept, c.mostKept);
        EXPECT_FALSE(store->HasUnsavedChanges()) << "the kept rows are in the fresh file";
        store->SetInt("after", 1);
        ASSERT_TRUE(store->Save());
        // Closes the rescued store, so that the next one opens what is in the file and not what
        // was in memory.
        store.reset();

        capture.Clear();
        store = Open();
        EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 0) << "later runs open quietly";
        EXPECT_EQ(store->GetInt("after"), 1);
        int keptAgain = 0;
        for (int i = 0; i < kKeys; ++i) keptAgain += store->HasKey("k" + std::to_string(1000 + i)) ? 1 : 0;
        // The same number of rows after a reopen shows that the rescue wrote them to the fresh
        // file.
        EXPECT_EQ(keptAgain, kept);
        store.reset();
        EXPECT_EQ(IntegrityCheck(DatabasePath()), "ok");
    }
}

// Damages the store four times in a row without clearing the folder, so every new name has to
// avoid those already taken.
TEST_F(SettingsStoreTest, DamagedFilesGetNamesOfTheirOwnFromTheClockOrACounter) {
    auto damage = [this] {
        fs::create_directories(folder_);
        std::ofstream(DatabasePath(), std::ios::binary | std::ios::trunc) << "not a database, just text\n";
    };
    // This clock is never moved, so both rounds with it fall in the same second and the second
    // file needs the ending -2.
    WallClock clock;
    for (int i = 0; i < 2; ++i) {
        damage();
        EXPECT_NE(SettingsStore::OpenFile(folder_.string(), &clock), nullptr);
    }
    // Without a clock the names are numbered from 1.
    for (int i = 0; i < 2; ++i) {
        damage();
        EXPECT_NE(SettingsStore::OpenFile(folder_.string()), nullptr);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"settings.db", "settings.db.damaged-1", "settings.db.damaged-2",
                                               "settings.db.damaged-20260101-120000",
                                               "settings.db.damaged-20260101-120000-2"}));
}

// A link planted as the store or one of its log files leads nowhere: it is moved aside as a link,
// nothing outside is made, read or written, and the game keeps a fresh store in the folder.
TEST_F(SettingsStoreTest, ALinkInTheStoresPlaceIsMovedAsideAndNeverFollowed) {
    // Lies beside the test's folder, not in it, so the fixture does not remove it and the test has
    // to do so itself.
    const fs::path outside = folder_.string() + "-outside";
    struct Case {
        const char* name;
        const char* linked;  // the file of the folder that is a link
        const char* target;  // what it points at, outside
        bool outsideStore;   // the target is a store with a secret in it
        bool keepsOwnRows;   // the folder's own store is there, and its rows are kept
    };
    const Case cases[] = {
        {"store linked to nothing yet", "settings.db", "made.db", false, false},
        {"store linked to another store", "settings.db", "other.db", true, false},
        {"log linked to nothing yet", "settings.db-wal", "made-wal", false, true},
        {"shared index linked to nothing yet", "settings.db-shm", "made-shm", false, true},
        {"journal linked to another store", "settings.db-journal", "other.db", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::remove_all(outside);
        fs::create_directories(outside);
        if (c.outsideStore) {
            auto other = SettingsStore::OpenFile(outside.string());
            other->SetString("secret", "outside");
            ASSERT_TRUE(other->Save());
            // The store is closed before its file is renamed, so that all its rows are in the one
            // file that moves.
            other.reset();
            fs::rename(outside / "settings.db", outside / c.target);
        }
        if (c.keepsOwnRows) {
            auto own = Open();
            own->SetInt("level", 7);
            ASSERT_TRUE(own->Save());
        }
        // Needed for the cases without a store of their own, where nothing has created the folder
        // yet.
        fs::create_directories(folder_);
        // A link may be made to a target that does not exist, which is what the "linked to nothing
        // yet" cases rely on.
        fs::create_symlink(outside / c.target, folder_ / c.linked);
        // Lists the names and contents of all files outside. It is called before and after the
        // store is used, so a file that was made, removed or altered there shows as a difference.
        auto before = [&] {
            std::vector<std::pair<std::string, std::string>> files;
            for (const auto& entry : fs::directory_iterator(outside))
                files.emplace_back(entry.path().filename(), ReadAll(entry.path()));
            std::sort(files.begin(), files.end());
            return files;
        };
        const auto outsideBefore = before();

        LogCapture capture;
        WallClock clock;
        auto store = SettingsStore::OpenFile(folder_.string(), &clock);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "link"));
        EXPECT_FALSE(store->HasKey("secret")) << "nothing read through the link";
        // Where the folder had a store of its own, moving the link aside must not cost its rows;
        // otherwise the fresh store is empty and gives the default.
        EXPECT_EQ(store->GetInt("level", 0), c.keepsOwnRows ? 7 : 0);
        store->SetInt("after", 1);
        ASSERT_TRUE(store->Save());
        store.reset();

        EXPECT_EQ(before(), outsideBefore) << "nothing outside made or changed";
        // symlink_status looks at the entry itself. Following it would let a link to an ordinary
        // file pass for the store.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(DatabasePath())));
        const std::string aside = DatabasePath() + ".damaged-20260101-120000";
        // The ending of a log file stays last: settings.db-wal turns into the moved store's name
        // followed by -wal. For settings.db itself the ending is empty.
        const std::string movedLink = aside + (std::string(c.linked).substr(std::string("settings.db").size()));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(movedLink))) << movedLink;
        capture.Clear();
        store = Open();
        EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 0) << "later runs open quietly";
        EXPECT_EQ(store->GetInt("after"), 1);
    }
    fs::remove_all(outside);
}

// A folder where SQLite keeps a log file fails every open alike: it is moved aside with the store,
// whose rows are kept.
TEST_F(SettingsStoreTest, AFolderInALogFilesPlaceIsMovedAside) {
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        SCOPED_TRACE(companion);
        fs::remove_all(folder_);
        {
            auto own = Open();
            own->SetInt("level", 7);
            ASSERT_TRUE(own->Save());
        }
        // Made after the store was closed, when SQLite no longer has a log file of that name in
        // the way.
        fs::create_directories(DatabasePath() + companion);
        LogCapture capture;
        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_EQ(store->GetInt("level"), 7);
        store->SetInt("after", 1);
        ASSERT_TRUE(store->Save());
        store.reset();
        // The folder is cleared in each round and no clock is given, so the counter starts at 1
        // every time.
        EXPECT_TRUE(fs::is_directory(DatabasePath() + ".damaged-1" + companion));
        capture.Clear();
        EXPECT_EQ(Open()->GetInt("after"), 1);
        EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 0);
    }
}

// The folder itself may be reached through a link (a phone's storage often is): the store opens
// there as usual and writes into the real folder.
TEST_F(SettingsStoreTest, AFolderReachedThroughALinkStillHoldsTheStore) {
    const fs::path real = folder_.string() + "-real";
    fs::remove_all(real);
    fs::create_directories(real);
    // Here the store's whole folder is the link, unlike the tests above where single files in it
    // are.
    fs::create_symlink(real, folder_);
    {
        LogCapture capture;
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("level", 3);
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    }
    // Looks under the real path, to show that the store was not made in some other place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real / "settings.db")));
    EXPECT_EQ(Open()->GetInt("level"), 3);
    // Removes the link only, so the real folder has to be removed separately.
    fs::remove(folder_);
    fs::remove_all(real);
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheValuesForTheNextSave) {
    auto store = Open();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    store->SetInt("a", 2);
    // The pending work is now a clear followed by one new value, and both must survive the failed
    // save.
    store->DeleteAll();
    store->SetString("b", "kept");
    {
        // While this lock is held no other connection can write, so the save below must fail. It
        // is released at the end of the block, and the same store then saves without any value
        // being set again.
        WriteLock lock(DatabasePath());
        LogCapture capture;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "failed"));
        EXPECT_TRUE(store->HasUnsavedChanges());
        EXPECT_EQ(store->GetString("b"), "kept");
    }
    EXPECT_TRUE(store->Save());
    store.reset();
    store = Open();
    // That "a" is gone shows the clear was kept for the second save as well, not just the value
    // set after it.
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetString("b"), "kept");
}

TEST_F(SettingsStoreTest, SavesInsideSaveScopesWaitForTheOutermostToClose) {
    auto store = Open();
    {
        SaveScope outer(*store);
        store->SetInt("a", 1);
        // Inside a scope a save is only noted and reports success; whether it really worked is
        // known when the outermost scope closes.
        EXPECT_TRUE(store->Save());
        {
            SaveScope inner(*store);
            store->SetInt("b", 2);
            store->Save();
        }
        EXPECT_TRUE(store->HasUnsavedChanges());
        // A second store on the same folder sees only what is in the file, so it shows that
        // closing the inner scope wrote nothing.
        EXPECT_FALSE(Open()->HasKey("a"));  // nothing reached the file yet
    }
    EXPECT_FALSE(store->HasUnsavedChanges());
    auto reader = Open();
    EXPECT_EQ(reader->GetInt("a"), 1);
    EXPECT_EQ(reader->GetInt("b"), 2);
    // A scope in which nothing asked for a save writes nothing either.
    {
        SaveScope quiet(*store);
        store->SetInt("c", 3);
    }
    // The value of "c" is still unsaved: closing a scope carries out saves that were asked for and
    // does not add one.
    EXPECT_TRUE(store->HasUnsavedChanges());
}

TEST_F(SettingsStoreTest, ASaveScopeWritesItsSavesInOneTransaction) {
    auto store = Open();
    {
        // The lock outlives the scope, so the write made when the scope closes is bound to fail.
        // Each failed transaction logs one error, which lets the test count them.
        WriteLock lock(DatabasePath());
        LogCapture capture;
        {
            SaveScope scope(*store);
            for (int i = 0; i < 10; ++i) {
                store->SetInt("k" + std::to_string(i), i);
                // Succeeds in spite of the lock, because nothing is written before the scope
                // closes.
                EXPECT_TRUE(store->Save());
            }
        }
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);  // one transaction tried, not ten
        EXPECT_TRUE(store->HasUnsavedChanges());
    }
    EXPECT_TRUE(store->Save());
    auto reader = Open();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(reader->GetInt("k" + std::to_string(i), -1), i) << i;
}

// The writer in the crash test: saves generation after generation of one batch until killed,
// reporting each generation through the pipe once its Save has returned. A scoped writer saves
// each value by itself inside a save scope, which makes the batch one transaction again.
constexpr int kBatchSize = 200;

// Runs in the forked child and leaves through _exit, which skips the exit handlers and buffers
// inherited from the test process. The codes tell the parent what went wrong: 2 for opening, 3 for
// saving, 4 for reporting.
[[noreturn]] void WriteGenerations(const std::string& folder, int reportFd, bool scoped) {
    auto store = SettingsStore::OpenFile(folder);
    if (!store) _exit(2);
    // Goes on from what the file holds, so the numbers keep rising from round to round; an empty
    // store starts at 0.
    int32_t generation = store->GetInt("k0");
    for (;;) {
        ++generation;
        {
            // Held in an optional so that one loop serves both kinds of writer. It closes at the
            // end of this block, and for the scoped writer that is the moment the batch is
            // written.
            std::optional<SaveScope> scope;
            if (scoped) scope.emplace(*store);
            for (int i = 0; i < kBatchSize; ++i) {
                store->SetInt("k" + std::to_string(i), generation);
                if (scoped) store->Save();
            }
            store->SetString("label", "generation " + std::to_string(generation));
            if (!store->Save()) _exit(3);
        }
        // The scope has no result to return, so a failed write shows only in changes that are
        // still unsaved. Without this check a generation could be reported that never reached the
        // file.
        if (store->HasUnsavedChanges()) _exit(3);
        // A write this small goes into a pipe whole, so the parent never reads half a number. It
        // comes after the save, so what was reported is in the file.
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

TEST_F(SettingsStoreTest, AKilledSaveLeavesEveryKeyOldOrNew) {
    KillWriterMidSaveAndCheck(false);
}

TEST_F(SettingsStoreTest, AKilledScopedSaveLeavesEveryKeyOldOrNew) {
    KillWriterMidSaveAndCheck(true);
}

void SettingsStoreTest::KillWriterMidSaveAndCheck(bool scoped) {
    // Carries the generation found in one round into the next, whose writer goes on from the same
    // file.
    int32_t lastSeen = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child only writes reports, so it closes the reading end; the call after it never
            // returns.
            close(fds[0]);
            WriteGenerations(folder_.string(), fds[1], scoped);
        }
        // The parent must give up its copy of the writing end. Otherwise the loop that empties the
        // pipe would wait forever, since a pipe ends only when no writer is left.
        close(fds[1]);

        // Let a few saves land, then kill at a varying point of the next one; the delay only
        // moves where the kill falls, the checks below do not depend on it.
        int32_t reported = lastSeen;
        // Waits for one, two or three reports depending on the round. Each read blocks until a
        // save is through, so the kill cannot come before the first.
        for (int saves = 0; saves < 1 + round % 3; ++saves) {
            ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // If the writer stopped by itself it had an error, and its exit code is shown instead of
        // being taken for a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);
        // Reports sent before the kill stay in the pipe after the writer is gone. Reading them all
        // gives the last save that is known to be complete.
        int32_t more;
        while (read(fds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) reported = more;
        close(fds[0]);

        auto store = Open();
        ASSERT_NE(store, nullptr);
        // The writer may die after its save but before its report. With 5 as the last report, the
        // file may hold generation 5 or 6, but nothing else.
        int32_t generation = store->GetInt("k0", -1);
        // Every reported save is kept; the one cut short is either all there or not at all.
        EXPECT_TRUE(generation == reported || generation == reported + 1) << generation << " after report " << reported;
        for (int i = 1; i < kBatchSize; ++i) {
            // Any key that differs from k0 would mean that part of a batch was written.
            ASSERT_EQ(store->GetInt("k" + std::to_string(i), -1), generation) << "key k" << i;
        }
        EXPECT_EQ(store->GetString("label"), "generation " + std::to_string(generation));
        // Closed before the integrity check, so that the check reads the file as the recovered
        // store left it.
        store.reset();
        EXPECT_EQ(IntegrityCheck(DatabasePath()), "ok");
        lastSeen = generation;
    }
}

}  // namespace
}  // namespace engine
