#include "engine/files/data_files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DataFiles, WritesReadsListsAndDeletesInsideTheFolder) {
    World world;
    auto& files = world.Module<DataFiles>();
    EXPECT_TRUE(files.WriteText("log.dat", "one"));
    EXPECT_TRUE(files.WriteText("log.dat", "two"));  // replaces
    EXPECT_TRUE(files.WriteBytes("caches/a.png", {1, 2, 3}));
    EXPECT_TRUE(files.AppendText("lines.txt", "a\n"));
    EXPECT_TRUE(files.AppendText("lines.txt", "b\n"));

    EXPECT_EQ(files.ReadText("/log.dat"), "two");  // a leading separator stays inside
    EXPECT_EQ(files.ReadBytes("caches/a.png"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(files.ReadText("lines.txt"), "a\nb\n");
    EXPECT_EQ(files.List(), (std::vector<std::string>{"caches/", "lines.txt", "log.dat"}));
    EXPECT_EQ(files.List("caches"), (std::vector<std::string>{"a.png"}));

    EXPECT_TRUE(files.Exists("caches"));
    EXPECT_TRUE(files.Delete("caches"));
    EXPECT_FALSE(files.Exists("caches/a.png"));
    EXPECT_FALSE(files.Delete("caches"));
    EXPECT_FALSE(files.ReadText("missing.txt").has_value());
}

TEST(DataFiles, NamesThatWouldLeaveTheFolderAreRefused) {
    LogCapture capture;
    World world;
    auto& files = world.Module<DataFiles>();
    fs::path outside = files.Root().parent_path() / ("brannic-outside-" + std::to_string(getpid()));
    std::ofstream(outside) << "secret";
    const std::string outsideName = outside.filename().string();
    fs::create_symlink(files.Root().parent_path(), files.Root() / "link");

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

TEST(DataFiles, AWriteLeavesNoTemporaryFileBehind) {
    World world;
    auto& files = world.Module<DataFiles>();
    ASSERT_TRUE(files.WriteText("save.json", "{}"));
    EXPECT_EQ(files.List(), (std::vector<std::string>{"save.json"}));
}

TEST(DataFiles, UsesTheWorldsFolderOrATemporaryOneRemovedWithTheWorld) {
    fs::path temporary;
    {
        World world;
        temporary = world.Module<DataFiles>().Root();
        EXPECT_TRUE(fs::is_directory(temporary));
    }
    EXPECT_FALSE(fs::exists(temporary));

    fs::path chosen = fs::temp_directory_path() / ("brannic-data-test-" + std::to_string(getpid()));
    {
        WorldOptions options;
        options.dataDirectory = chosen.string();
        World world(options);
        EXPECT_TRUE(world.Module<DataFiles>().WriteText("kept.txt", "yes"));
    }
    EXPECT_TRUE(fs::exists(chosen / "kept.txt"));
    fs::remove_all(chosen);
}

}  // namespace
}  // namespace engine
