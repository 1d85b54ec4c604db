/*
 * Checks how Resources turns a path into a text, using real files in a temporary folder. A lookup
 * tidies the path, refuses whatever would leave the data folder, then tries the name as given and
 * with extensions, first among the texts added in memory and then among the files. LoadJson adds
 * parsing on top. Failures come back as empty results, and several are also checked through the
 * warnings in a LogCapture.
 */
#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/json/fields.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A scratch folder per test: data/ is the data folder, secret.txt sits beside it.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests that run at the same time out of each
        // other's folders.
        root_ = fs::temp_directory_path() /
                ("brannic_resources_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        // A run that was cut short never reached TearDown, so leftovers under the same name are
        // cleared first.
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        Write("secret.txt", "outside");
        Write("data/Config/CameraThirdPerson.json", R"({"distance": 4.5})");
        Write("data/Config/Both", "exact");
        Write("data/Config/Both.json", "json");
        Write("data/Notes/Intro.txt", "hello");
        // The text ends right after the colon, so the file is found but does not parse.
        Write("data/Broken.json", "{\"a\": ");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& relative, const std::string& text) {
        fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string DataDirectory() const { return (root_ / "data").string(); }

    fs::path root_;
};

TEST_F(ResourcesTest, FindsTextsAsGivenThenWithExtensions) {
    Resources resources(DataDirectory());
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    // Config/Both exists with and without an extension, and the exact name has to win. Doubled
    // slashes, a leading ./ and backslashes lead to the same file as the plain path.
    const Case cases[] = {
        {"Config/CameraThirdPerson", R"({"distance": 4.5})"},
        {"Config/CameraThirdPerson.json", R"({"distance": 4.5})"},
        {"Config/Both", "exact"},
        {"Notes/Intro", "hello"},
        {"./Notes//Intro", "hello"},
        {"Notes\\Intro", "hello"},
        {"Notes/Missing", std::nullopt},
        {"Notes", std::nullopt},  // a folder is not a text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resources.LoadText(c.path), c.text) << c.path;
        EXPECT_EQ(resources.Exists(c.path), c.text.has_value()) << c.path;
    }
}

TEST_F(ResourcesTest, PathsCannotLeaveTheDataFolder) {
    // The link has a harmless name inside the data folder, and the case "Link" reaches it through
    // the .txt extension.
    fs::create_symlink(root_ / "secret.txt", root_ / "data" / "Link.txt");
    Resources resources(DataDirectory());
    const std::string absolute = (root_ / "secret.txt").string();
    // Besides plain climbing, the list has paths that name the data folder itself ("Config/..",
    // "." and the empty path), absolute paths and a drive letter.
    const char* cases[] = {"../secret",   "../secret.txt", "Config/../../secret",
                           "..\\secret",  "Config/..",     absolute.c_str(),
                           "/etc/passwd", "C:/secret",     "",
                           ".",           "Link"};
    for (const char* path : cases) {
        // A new capture for each path, so a warning from an earlier one cannot satisfy the count.
        LogCapture capture;
        EXPECT_FALSE(resources.LoadText(path)) << path;
        EXPECT_FALSE(resources.Exists(path)) << path;
        EXPECT_GE(capture.Count(LogLevel::Warning), 1) << path;
    }
    LogCapture capture;
    resources.AddText("../Config/Escape", "x");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "rejected path"));
    // The refused text must not be kept under a shortened name either.
    EXPECT_FALSE(resources.Exists("Config/Escape"));
}

TEST_F(ResourcesTest, OverlayWinsOverFiles) {
    Resources resources(DataDirectory());
    resources.AddText("Config/CameraThirdPerson", R"({"distance": 9})");
    // Stored under an untidy name with an extension, yet found below by the tidy name without one.
    resources.AddText("./Generated/Quest.json", R"({"id": 3})");
    EXPECT_EQ(resources.LoadText("Config/CameraThirdPerson"), R"({"distance": 9})");
    EXPECT_EQ(resources.LoadJson("Generated/Quest")->at("id"), 3);
    // Overlay texts outrank a file found under an earlier candidate name.
    resources.AddText("Config/Both.txt", "overlay");
    // The file Config/Both matches the name exactly, but the overlay is searched under all its
    // candidate names before any file is looked at.
    EXPECT_EQ(resources.LoadText("Config/Both"), "overlay");
}

TEST_F(ResourcesTest, LoadJsonReportsMissingAndMalformedData) {
    Resources resources(DataDirectory());
    EXPECT_EQ(resources.LoadJson("Config/CameraThirdPerson")->at("distance"), 4.5);
    LogCapture capture;
    EXPECT_FALSE(resources.LoadJson("Broken"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Broken"));
    EXPECT_FALSE(resources.LoadJson("Config/Nothing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "nothing found at 'Config/Nothing'"));
}

}  // namespace
}  // namespace engine
