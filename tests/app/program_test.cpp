// The program run as a player runs it: what the user names on the command line is checked before
// the first frame, and a file it cannot write at the end is an error.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/fields.h"
#include "tests/support/temp_path.h"

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;     // the exit status; -1 when the program did not exit by itself
    std::string output;  // what it printed, standard output and errors together
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder of its own per test, holding a plain file, "file", in the way of whatever is named under it.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
        : folder_(tests::UniqueTempPath("brannic_program_" +
                                        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          outputFile_(folder_.string() + ".output") {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(folder_ / "file") << "not a folder\n";
    }
    ~ProgramTest() override {
        fs::remove_all(folder_);
        fs::remove(outputFile_);
    }

    // Runs brannic in the test's folder with these arguments; BRANNIC_DATA_DIR is set to `variable`,
    // or unset when it is empty.
    Outcome Run(const std::vector<std::string>& args, const std::string& variable = "") const {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            if (!std::string_view(*e).starts_with("BRANNIC_DATA_DIR=")) env.emplace_back(*e);
        }
        if (!variable.empty()) env.push_back("BRANNIC_DATA_DIR=" + variable);
        std::vector<char*> argv{const_cast<char*>(BRANNIC_PROGRAM)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        const pid_t child = fork();
        if (child == 0) {
            // Only calls that are safe between fork and exec.
            const int out = ::open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || ::chdir(folder_.c_str()) != 0) _exit(126);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        Outcome outcome;
        int status = 0;
        if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
            outcome.status = WEXITSTATUS(status);
        }
        outcome.output = ReadAll(outputFile_);
        return outcome;
    }

    std::string At(const std::string& name) const { return (folder_ / name).string(); }
    std::vector<std::string> Listing(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
    fs::path outputFile_;
};

// Each of these once played the whole session (storing nothing, or failing only at the end).
TEST_F(ProgramTest, APathTheUserNamedThatCannotBeUsedStopsTheProgramBeforeTheFirstFrame) {
    struct Case {
        const char* name;
        std::vector<std::string> args;  // after "--seconds 1"
        std::string variable;           // BRANNIC_DATA_DIR
        std::string message;
    };
    const std::string data = At("data");
    const std::string notAFolder = At("file") + " is a file, not a folder";
    const Case cases[] = {
        {"a data folder that is a file",
         {"--data-dir", At("file")},
         "",
         "--data-dir " + At("file") + ": it is a file, not a folder"},
        {"a data folder under a file",
         {"--data-dir", At("file/data")},
         "",
         "--data-dir " + At("file/data") + ": " + notAFolder},
        // Setting the variable names the folder as much as the option does.
        {"a data folder set in the variable that is a file",
         {},
         At("file"),
         "BRANNIC_DATA_DIR " + At("file") + ": it is a file, not a folder"},
        {"a summary in a folder that does not exist",
         {"--data-dir", data, "--summary", At("missing/summary.json")},
         "",
         "--summary " + At("missing/summary.json") + ": the folder " + At("missing") + " does not exist"},
        {"a summary under a file",
         {"--data-dir", data, "--summary", At("file/summary.json")},
         "",
         "--summary " + At("file/summary.json") + ": " + notAFolder},
        {"a picture in a folder that does not exist",
         {"--data-dir", data, "--picture", At("missing/city.png")},
         "",
         "--picture " + At("missing/city.png") + ": the folder " + At("missing") + " does not exist"},
        {"a picture where a folder is",
         {"--data-dir", data, "--picture", data},
         "",
         "--picture " + data + ": it is a folder"},
        {"frame hashes under a file",
         {"--data-dir", data, "--frame-hashes", At("file/frames")},
         "",
         "--frame-hashes " + At("file/frames") + ": " + notAFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--seconds", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = Run(args, c.variable);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("brannic: " + c.message + "\n"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("brannic starting"), std::string::npos) << "nothing is played";
        EXPECT_FALSE(fs::exists(folder_ / "missing")) << "no folder is made for a file";
        EXPECT_EQ(ReadAll(folder_ / "file"), "not a folder\n");
    }
}

// A folder that takes no new file stops the program too. The tests run as root, who writes past
// any mode, so the folder is /proc, where nobody can make a file; the reason is the system's own.
TEST_F(ProgramTest, AFolderTheUserNamedThatCannotBeWrittenInStopsTheProgramBeforeTheFirstFrame) {
    struct Case {
        const char* name;
        std::vector<std::string> args;  // after "--seconds 1"
        std::string message;            // up to the system's reason
    };
    const std::string data = At("data");
    const Case cases[] = {
        {"a data folder that cannot be written in", {"--data-dir", "/proc"}, "--data-dir /proc: cannot write in it: "},
        {"a summary in a folder that cannot be written in",
         {"--data-dir", data, "--summary", "/proc/summary.json"},
         "--summary /proc/summary.json: cannot write in /proc: "},
        {"a picture in a folder that cannot be written in",
         {"--data-dir", data, "--picture", "/proc/city.png"},
         "--picture /proc/city.png: cannot write in /proc: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--seconds", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = Run(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("brannic: " + c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("brannic starting"), std::string::npos) << "nothing is played";
    }
}

TEST_F(ProgramTest, AFileThatCannotBeWrittenAtTheEndIsAnErrorWithItsCause) {
    struct Case {
        const char* name;
        const char* option;
        const char* error;
    };
    const Case cases[] = {
        {"the picture", "--picture", "[error] picture: could not write /dev/full: No space left on device"},
        {"the summary", "--summary", "[error] summary: could not write /dev/full: No space left on device"},
        {"the frame hashes", "--frame-hashes",
         "[error] frame hashes: could not write /dev/full: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A few frames, so that every file has something to write.
        const Outcome run = Run({"--seconds", "0.05", "--data-dir", At("data"), c.option, "/dev/full"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("written to /dev/full"), std::string::npos) << "nothing is reported written";
    }
}

// Not named by the user, the default folder may fail as a phone's storage can: the game plays on.
TEST_F(ProgramTest, ADefaultDataFolderThatCannotBeUsedFallsBackToMemoryWithAWarning) {
    std::ofstream(folder_ / "brannic-data") << "in the way\n";
    const Outcome run = Run({"--seconds", "0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("[warning] data folder " + At("brannic-data") +
                              " cannot be used (it is a file, not a folder); progress is kept in memory this run"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(ReadAll(folder_ / "brannic-data"), "in the way\n");
}

// The checks leave nothing of their own: a folder made for the data, and only what the session wrote.
TEST_F(ProgramTest, PathsThatCanBeUsedHoldOnlyWhatTheSessionWrote) {
    const Outcome run = Run({"--seconds", "0", "--data-dir", At("data"), "--summary", At("data/summary.json"),
                             "--picture", At("city.png"), "--frame-hashes", At("frames")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Listing(folder_), (std::vector<std::string>{"city.png", "data", "file", "frames"}));
    EXPECT_EQ(ReadAll(folder_ / "frames"), "") << "no frame played";
    EXPECT_EQ(Listing(folder_ / "data"), (std::vector<std::string>{"settings.db", "summary.json"}));
    EXPECT_TRUE(engine::Json::accept(ReadAll(folder_ / "data" / "summary.json")));
    EXPECT_EQ(ReadAll(folder_ / "city.png").substr(1, 3), "PNG");
}

// Two runs are compared by these lines (scripts/compare_runs): the frame, then its hash.
TEST_F(ProgramTest, TheFrameHashesHoldALineForEveryFramePlayed) {
    const Outcome run = Run({"--seconds", "0.5", "--data-dir", At("data"), "--frame-hashes", At("frames")});
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(folder_ / "frames");
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        const std::string frame = std::to_string(lines) + " ";
        ASSERT_TRUE(line.starts_with(frame)) << line;
        EXPECT_EQ(line.size(), frame.size() + 16) << line;
        EXPECT_EQ(line.find_first_not_of("0123456789abcdef", frame.size()), std::string::npos) << line;
    }
    EXPECT_EQ(lines, 30);
}

}  // namespace
}  // namespace app
