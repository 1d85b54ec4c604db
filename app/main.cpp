// brannic: runs the game headless through a story and prints what happened.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/session.h"
#include "app/story.h"
#include "engine/core/log.h"
#include "engine/files/data_files.h"

namespace {

struct Options {
    app::SessionOptions session;
    std::string story;
    std::string summary;
    std::string frameHashes;
    bool help = false;
    bool quiet = false;
};

void PrintHelp() {
    std::cout << "usage: brannic [options]\n"
                 "  --seconds N     play at most N seconds, time in the background included (default 820; the\n"
                 "                  story may quit sooner)\n"
                 "  --data-dir DIR  where the settings store lives (default $BRANNIC_DATA_DIR, else ./brannic-data);\n"
                 "                  a folder named here or in $BRANNIC_DATA_DIR must be one the game can write in\n"
                 "  --seed N        seed of the game's random numbers (default 1)\n"
                 "  --story FILE    a JSON story: \"standin_*\" scripts for the phone-service stand-ins and an\n"
                 "                  \"input\" list of the player's touches, drags, presses and taps\n"
                 "                  (default: the data folder's stories/default.json)\n"
                 "  --summary FILE  also write the closing summary to FILE as JSON\n"
                 "  --picture FILE  write the game's top-down picture of the end of the run to FILE (PNG)\n"
                 "  --frame-hashes FILE\n"
                 "                  write a line per frame played to FILE: the frame and a hash of the game's state\n"
                 "                  so far, the same for every run of one story and seed (compare two runs with\n"
                 "                  scripts/compare_runs)\n"
                 "  --quiet         print warnings, errors and the summary only\n"
                 "  --help          this text\n";
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "brannic: " << name << " needs a value\n";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--seconds") {
            const char* v = value("--seconds");
            if (v == nullptr) return false;
            char* end = nullptr;
            o.session.seconds = std::strtod(v, &end);
            if (end == v || *end != '\0' || !(o.session.seconds >= 0) || o.session.seconds > 1e6) {
                std::cerr << "brannic: --seconds takes a number of seconds, not '" << v << "'\n";
                return false;
            }
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (v == nullptr) return false;
            o.session.dataDir = v;
        } else if (a == "--story") {
            const char* v = value("--story");
            if (v == nullptr) return false;
            o.story = v;
        } else if (a == "--summary") {
            const char* v = value("--summary");
            if (v == nullptr) return false;
            o.summary = v;
        } else if (a == "--picture") {
            const char* v = value("--picture");
            if (v == nullptr) return false;
            o.session.picture = v;
        } else if (a == "--frame-hashes") {
            const char* v = value("--frame-hashes");
            if (v == nullptr) return false;
            o.frameHashes = v;
            o.session.frameHashes = true;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (v == nullptr) return false;
            char* end = nullptr;
            const unsigned long seed = std::strtoul(v, &end, 10);
            if (end == v || *end != '\0' || seed > 0xFFFFFFFFul) {
                std::cerr << "brannic: --seed takes a whole number, not '" << v << "'\n";
                return false;
            }
            o.session.seed = static_cast<uint32_t>(seed);
        } else {
            std::cerr << "brannic: unknown option '" << a << "' (see --help)\n";
            return false;
        }
    }
    return true;
}

namespace fs = std::filesystem;

std::string LastError() {
    return std::generic_category().message(errno);
}

// The first part of a path, from its root down, that is there but is no folder; empty when none is.
fs::path FileOnTheWay(const fs::path& path) {
    fs::path at;
    for (const fs::path& part : path) {
        at /= part;
        std::error_code ec;
        const fs::file_status status = fs::status(at, ec);
        if (!fs::exists(status)) return {};
        if (!fs::is_directory(status)) return at;
    }
    return {};
}

// Why the session cannot keep its data in a folder (made when missing), or empty when it can.
std::string DataFolderProblem(const std::string& folder) {
    const fs::path path(folder);
    if (const fs::path file = FileOnTheWay(path); !file.empty()) {
        return file == path ? "it is a file, not a folder" : file.string() + " is a file, not a folder";
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) return "cannot make it: " + ec.message();
    // Its permissions do not say (root writes anywhere, a read-only disk lets no one): make a file.
    std::string probe = (path / ".brannic-check-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return "cannot write in it: " + LastError();
    ::close(fd);
    fs::remove(probe, ec);
    return {};
}

// Why a file the session writes at its end cannot be written, or empty when it can; asked before
// the first frame, so a bad path fails at once and not after the whole session has played.
std::string OutputFileProblem(const std::string& file) {
    const fs::path path(file);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return "it is a folder";
    if (fs::exists(status)) {
        // A device or a pipe is written as it stands at the end (opening a pipe now could wait).
        if (!fs::is_regular_file(status)) return {};
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);  // not emptied before the end
        if (fd < 0) return "cannot write it: " + LastError();
        ::close(fd);
        return {};
    }
    const fs::path folder = path.parent_path();
    if (const fs::path on = FileOnTheWay(folder); !on.empty()) return on.string() + " is a file, not a folder";
    if (!folder.empty() && !fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    // Made and removed again, so a session that stops early leaves nothing behind.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return {};  // a link to nothing yet: the write at the end follows it
        return "cannot write in " + (folder.empty() ? std::string(".") : folder.string()) + ": " + LastError();
    }
    ::close(fd);
    fs::remove(path, ec);
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    if (options.help) {
        PrintHelp();
        return 0;
    }
    // Where the data folder was named: a folder the user chose (by option or by setting the
    // variable) must work, while the default may fall back to memory, as a phone's would.
    std::string dataDirFrom = "--data-dir";
    if (options.session.dataDir.empty()) {
        const char* fromEnv = std::getenv("BRANNIC_DATA_DIR");
        if (fromEnv != nullptr && *fromEnv != '\0') {
            options.session.dataDir = fromEnv;
            dataDirFrom = "BRANNIC_DATA_DIR";
        } else {
            options.session.dataDir = (fs::current_path() / "brannic-data").string();
            dataDirFrom.clear();
        }
    }
    if (options.quiet) engine::Log::SetConsoleLevel(engine::LogLevel::Warning);

    const std::string storyPath = options.story.empty() ? app::DefaultStoryPath() : options.story;
    auto story = app::LoadStory(storyPath, 1.0 / 60.0);
    if (!story) return 2;
    // The data folder first: a summary or picture may be meant to go into it.
    if (std::string problem = DataFolderProblem(options.session.dataDir); !problem.empty()) {
        if (!dataDirFrom.empty()) {
            std::cerr << "brannic: " << dataDirFrom << " " << options.session.dataDir << ": " << problem << "\n";
            return 2;
        }
        engine::Log::Warning("data folder " + options.session.dataDir + " cannot be used (" + problem +
                             "); progress is kept in memory this run");
        options.session.dataDir.clear();
    }
    for (const auto& [option, path] : {std::pair<const char*, const std::string&>{"--summary", options.summary},
                                       {"--picture", options.session.picture},
                                       {"--frame-hashes", options.frameHashes}}) {
        if (path.empty()) continue;
        if (std::string problem = OutputFileProblem(path); !problem.empty()) {
            std::cerr << "brannic: " << option << " " << path << ": " << problem << "\n";
            return 2;
        }
    }
    engine::Log::Info("brannic starting; data in " +
                      (options.session.dataDir.empty() ? std::string("memory") : options.session.dataDir) + "; story " +
                      storyPath);
    app::SessionResult result = app::RunSession(options.session, *story);
    std::cout << result.text;
    int status = 0;
    if (!options.session.picture.empty() && !result.pictureWritten) status = 1;
    if (!options.summary.empty()) {
        std::string error;
        if (!engine::DataFiles::WriteFileInPlace(options.summary, result.summary.dump(2) + "\n", error)) {
            engine::Log::Error("summary: could not write " + options.summary + ": " + error);
            status = 1;
        }
    }
    if (!options.frameHashes.empty()) {
        std::string error;
        if (!engine::DataFiles::WriteFileInPlace(options.frameHashes, app::FrameHashLines(result.frameHashes), error)) {
            engine::Log::Error("frame hashes: could not write " + options.frameHashes + ": " + error);
            status = 1;
        }
    }
    return status;
}
