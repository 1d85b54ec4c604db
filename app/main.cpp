// brannic: runs the game headless through a story and prints what happened.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/session.h"
#include "app/story.h"
#include "engine/core/log.h"
#include "engine/files/data_files.h"

namespace {

struct Options {
    app::SessionOptions session;
    std::string story;
    std::string summary;
    bool help = false;
    bool quiet = false;
};

void PrintHelp() {
    std::cout << "usage: brannic [options]\n"
                 "  --seconds N     play at most N seconds, time in the background included (default 680; the\n"
                 "                  story may quit sooner)\n"
                 "  --data-dir DIR  where the settings store lives (default $BRANNIC_DATA_DIR, else ./brannic-data)\n"
                 "  --seed N        seed of the game's random numbers (default 1)\n"
                 "  --story FILE    a JSON story: \"standin_*\" scripts for the phone-service stand-ins and an\n"
                 "                  \"input\" list of the player's touches, drags, presses and taps\n"
                 "                  (default: the data folder's stories/default.json)\n"
                 "  --summary FILE  also write the closing summary to FILE as JSON\n"
                 "  --picture FILE  write the game's top-down picture of the end of the run to FILE (PNG)\n"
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

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    if (options.help) {
        PrintHelp();
        return 0;
    }
    if (options.session.dataDir.empty()) {
        const char* fromEnv = std::getenv("BRANNIC_DATA_DIR");
        options.session.dataDir = fromEnv != nullptr && *fromEnv != '\0'
                                      ? fromEnv
                                      : (std::filesystem::current_path() / "brannic-data").string();
    }
    if (options.quiet) engine::Log::SetConsoleLevel(engine::LogLevel::Warning);

    const std::string storyPath = options.story.empty() ? app::DefaultStoryPath() : options.story;
    auto story = app::LoadStory(storyPath, 1.0 / 60.0);
    if (!story) return 2;
    engine::Log::Info("brannic starting; data in " + options.session.dataDir + "; story " + storyPath);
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
    return status;
}
