/*
 * Runs the file module of a World against real folders: ordinary reads and writes, names and links
 * that lead out of the folder, the temporary files behind a write, and the folder's own lifetime.
 * A World built without options gets a temporary folder that vanishes with it, so files placed
 * beside that folder are removed by the tests themselves. What lies outside is read back with
 * plain streams, so those checks do not depend on the module they are checking.
 */
#include "engine/files/data_files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/analytics_service.h"
#include "tests/support/temp_path.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One running story: the listings and the deletes at the end depend on exactly the files written
// at the start.
TEST(DataFiles, WritesReadsListsAndDeletesInsideTheFolder) {
    World world;
    auto& files = world.Module<DataFiles>();
    EXPECT_TRUE(files.WriteText("log.dat", "one"));
    EXPECT_TRUE(files.WriteText("log.dat", "two"));  // replaces
    // No CreateFolder comes first: the write makes the missing "caches" folder itself.
    EXPECT_TRUE(files.WriteBytes("caches/a.png", {1, 2, 3}));
    // The first append creates the file, the second adds to it.
    EXPECT_TRUE(files.AppendText("lines.txt", "a\n"));
    EXPECT_TRUE(files.AppendText("lines.txt", "b\n"));

    EXPECT_EQ(files.ReadText("/log.dat"), "two");  // a leading separator stays inside
    EXPECT_EQ(files.ReadBytes("caches/a.png"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(files.ReadText("lines.txt"), "a\nb\n");
    // Sorted, one level deep, with a slash after a folder's name; a.png appears only when "caches"
    // itself is listed.
    EXPECT_EQ(files.List(), (std::vector<std::string>{"caches/", "lines.txt", "log.dat"}));
    EXPECT_EQ(files.List("caches"), (std::vector<std::string>{"a.png"}));

    EXPECT_TRUE(files.Exists("caches"));
    // Takes the folder together with its contents. The second call returns false because nothing
    // is left to delete.
    EXPECT_TRUE(files.Delete("caches"));
    EXPECT_FALSE(files.Exists("caches/a.png"));
    EXPECT_FALSE(files.Delete("caches"));
    EXPECT_FALSE(files.ReadText("missing.txt").has_value());
}

TEST(DataFiles, NamesThatWouldLeaveTheFolderAreRefused) {
    LogCapture capture;
    World world;
    auto& files = world.Module<DataFiles>();
    // A sibling of the root, reachable as "../name". The process id keeps parallel test processes
    // off each other's file.
    fs::path outside = files.Root().parent_path() / ("brannic-outside-" + std::to_string(getpid()));
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // module is tried on it.
    std::ofstream(outside) << "secret";
    const std::string outsideName = outside.filename().string();
    // Points at the parent folder, so "link/name" contains no ".." and still leads outside.
    fs::create_symlink(files.Root().parent_path(), files.Root() / "link");

    // A backslash counts as a separator here too. "a/../../x" goes down one level and up two,
    // ending beside the root. The length 3 keeps the zero byte in the last name; without it the
    // string would end at "a", an ordinary name.
    for (const std::string& name :
         std::vector<std::string>{"../" + outsideName, "..\\" + outsideName, "a/../../" + outsideName,
                                  std::string("c:/x"), "link/" + outsideName, std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Resolve(name).has_value());
        EXPECT_FALSE(files.ReadText(name).has_value());
        EXPECT_FALSE(files.WriteText(name, "x"));
        EXPECT_FALSE(files.Delete(name));
    }
    EXPECT_FALSE(files.Delete(""));  // never the folder itself
    EXPECT_TRUE(fs::exists(files.Root()));
    std::ifstream in(outside);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "secret");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused"));
    fs::remove(outside);
}

TEST(DataFiles, NoOperationFollowsALinkOutOfTheFolderWhetherItsTargetExistsOrNot) {
    World world;
    auto& files = world.Module<DataFiles>();
    const fs::path outside = files.Root().parent_path() / ("brannic-outside-" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left.
    fs::remove_all(outside);
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "secret";
    // Inside the folder: links to an outside file, to a file not made yet, to an outside folder,
    // to a folder not made yet, and a folder link that stays inside.
    fs::create_symlink(outside / "secret.txt", files.Root() / "to-file");
    // A dangling link: a check that the target exists would find nothing, yet opening the name for
    // writing would create new.txt outside.
    fs::create_symlink(outside / "new.txt", files.Root() / "to-nothing");
    fs::create_symlink(outside, files.Root() / "to-folder");
    fs::create_symlink(outside / "later", files.Root() / "to-no-folder");
    ASSERT_TRUE(files.CreateFolder("real"));
    // Refused below under its own name although it stays inside, while "inner/kept.txt" works: a
    // link may be a folder on the way, not the final name.
    fs::create_symlink(files.Root() / "real", files.Root() / "inner");

    LogCapture capture;
    for (const char* name : {"to-file", "to-nothing", "to-folder/new.txt", "to-folder/secret.txt",
                             "to-no-folder/new.txt", "to-nothing/", "inner"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Resolve(name));
        EXPECT_FALSE(files.AppendText(name, "x"));
        EXPECT_FALSE(files.WriteText(name, "x"));
        EXPECT_FALSE(files.WriteBytes(name, {1}));
        EXPECT_FALSE(files.ReadText(name));
        EXPECT_FALSE(files.Exists(name));
        EXPECT_FALSE(files.CreateFolder(name));
        EXPECT_FALSE(files.Delete(name));
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused"));
    // The analytics log is appended to by name: a link planted under it leads nowhere.
    auto& analytics = world.Module<AnalyticsService>();
    // create_symlink throws if the name is taken, so a log already there has to go first; removing
    // a missing file is no error.
    fs::remove(files.Root() / analytics.LogFile());
    fs::create_symlink(outside / "analytics.log", files.Root() / analytics.LogFile());
    // Nothing is returned to check. The listing below is the proof: analytics.log would appear in
    // the outside folder had the link been followed.
    analytics.LogEvent("level_start");

    std::vector<std::string> outsideNames;
    for (const auto& entry : fs::directory_iterator(outside)) outsideNames.push_back(entry.path().filename());
    EXPECT_EQ(outsideNames, std::vector<std::string>{"secret.txt"}) << "nothing made outside";
    std::ifstream in(outside / "secret.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret");
    // is_symlink looks at the link itself, not at its target.
    EXPECT_TRUE(fs::is_symlink(files.Root() / "to-file")) << "a refused delete leaves the link";

    // A folder link that stays inside still works as a folder.
    EXPECT_TRUE(files.WriteText("inner/kept.txt", "yes"));
    // Reading by the real name shows that the write through the link landed in that folder.
    EXPECT_EQ(files.ReadText("real/kept.txt"), "yes");
    EXPECT_TRUE(files.AppendText("inner/kept.txt", "!"));
    EXPECT_EQ(files.ReadText("inner/kept.txt"), "yes!");
    fs::remove_all(outside);
}

TEST(DataFiles, AWriteLeavesNoTemporaryFileBehind) {
    World world;
    auto& files = world.Module<DataFiles>();
    ASSERT_TRUE(files.WriteText("save.json", "{}"));
    // A write's temporary file sits beside its target, as the names in the next test show, so a
    // leftover would be listed here.
    EXPECT_EQ(files.List(), (std::vector<std::string>{"save.json"}));
}

TEST(DataFiles, AWritePassesOverTemporaryNamesAlreadyTaken) {
    World world;
    auto& files = world.Module<DataFiles>();
    const fs::path outside = files.Root().parent_path() / ("brannic-outside-" + std::to_string(getpid()));
    std::ofstream(outside) << "secret";
    // A leftover of an earlier write under the first temporary name, a link under the second.
    const std::string stem = "save.json.tmp" + std::to_string(getpid()) + "-";
    std::ofstream(files.Root() / (stem + "0")) << "stale";
    // Opening this name as an ordinary file would follow the link and overwrite the outside text.
    fs::create_symlink(outside, files.Root() / (stem + "1"));

    // Written twice, to cover both a new file and the replacing of an existing one while both
    // names are taken.
    ASSERT_TRUE(files.WriteText("save.json", "{}"));
    ASSERT_TRUE(files.WriteText("save.json", "{\"a\":1}"));
    EXPECT_EQ(files.ReadText("save.json"), "{\"a\":1}");
    EXPECT_EQ(files.ReadText(stem + "0"), "stale");
    // Only the two names planted above remain: the writes removed their own temporary files and
    // left the others alone.
    EXPECT_EQ(files.List(), (std::vector<std::string>{"save.json", stem + "0", stem + "1"}));
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret");
    fs::remove(outside);
}

// A path the user named is written where it is, and a write that fails anywhere says why.
TEST(DataFiles, AWriteInPlaceReplacesTheFileOrSaysWhyItCannot) {
    const fs::path folder = tests::UniqueTempPath("brannic_in_place");
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Longer than its replacement, so a write that did not truncate would leave the old tail
    // behind "short".
    std::ofstream(folder / "plain") << "a longer text than the next one";
    std::string error;
    ASSERT_TRUE(DataFiles::WriteFileInPlace(folder / "plain", "short", error)) << error;
    std::ifstream in(folder / "plain");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "short");

    struct Case {
        const char* name;
        fs::path path;
        const char* reason;
    };
    // The reasons are the system's own error texts. /dev/full is a Linux device that answers
    // writes with "no space left".
    const Case cases[] = {
        {"a full device", "/dev/full", "No space left on device"},
        {"a folder that does not exist", folder / "missing" / "out.png", "No such file or directory"},
        {"under a plain file", folder / "plain" / "out.png", "Not a directory"},
        {"a folder in its place", folder, "Is a directory"},
    };
    // Larger than any buffer, so the full device fails in the writes and not only at the close.
    const std::string bytes(1 << 20, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the reason of the previous case cannot pass for this one.
        error.clear();
        EXPECT_FALSE(DataFiles::WriteFileInPlace(c.path, bytes, error));
        EXPECT_EQ(error, c.reason);
    }
    // Unlike WriteText, which makes missing folders, a write in place must not create the parent.
    EXPECT_FALSE(fs::exists(folder / "missing"));
    fs::remove_all(folder);
}

TEST(DataFiles, UsesTheWorldsFolderOrATemporaryOneRemovedWithTheWorld) {
    fs::path temporary;
    {
        World world;
        // Copies the path, because it is looked up again after the World and its module are gone.
        temporary = world.Module<DataFiles>().Root();
        EXPECT_TRUE(fs::is_directory(temporary));
    }
    EXPECT_FALSE(fs::exists(temporary));

    fs::path chosen = fs::temp_directory_path() / ("brannic-data-test-" + std::to_string(getpid()));
    {
        WorldOptions options;
        // The test never creates this folder; it comes into being with the World or the write, and
        // unlike a temporary one it outlives the World.
        options.dataDirectory = chosen.string();
        World world(options);
        EXPECT_TRUE(world.Module<DataFiles>().WriteText("kept.txt", "yes"));
    }
    EXPECT_TRUE(fs::exists(chosen / "kept.txt"));
    fs::remove_all(chosen);
}

}  // namespace
}  // namespace engine
