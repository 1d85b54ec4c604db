// brannic: runs the game headless for a while and prints what happens.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/scenes/scene_system.h"

namespace {

struct Options {
    double seconds = 5;
    std::string dataDir;
    uint32_t seed = 1;
    std::string story;
    bool help = false;
    bool quiet = false;
};

void PrintHelp() {
    std::cout << "usage: brannic [options]\n"
                 "  --seconds N     play N seconds of game time (default 5)\n"
                 "  --data-dir DIR  where the settings store lives (default $BRANNIC_DATA_DIR, else ./brannic-data)\n"
                 "  --seed N        seed of the game's random numbers (default 1)\n"
                 "  --story FILE    a JSON object of phone-service scripts (\"standin_ads\", \"standin_device\" ...)\n"
                 "                  that the stand-ins play: no fill, slow fill, a failed show, a reward ...\n"
                 "                  (examples in the data folder's stories/)\n"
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
            o.seconds = std::strtod(v, &end);
            if (end == v || *end != '\0' || !(o.seconds >= 0)) {
                std::cerr << "brannic: --seconds takes a number of seconds, not '" << v << "'\n";
                return false;
            }
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (v == nullptr) return false;
            o.dataDir = v;
        } else if (a == "--story") {
            const char* v = value("--story");
            if (v == nullptr) return false;
            o.story = v;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (v == nullptr) return false;
            o.seed = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
        } else {
            std::cerr << "brannic: unknown option '" << a << "' (see --help)\n";
            return false;
        }
    }
    return true;
}

// Writes the story's stand-in scripts into the settings store, where each stand-in reads its
// own when it starts. Only "standin_" keys are taken: a story cannot overwrite the player's data.
bool ApplyStory(engine::World& world, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Error("cannot read the story file " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto json = engine::ParseJson(text.str(), path);
    if (!json || !json->is_object()) {
        engine::Log::Error("the story file " + path + " is not a JSON object");
        return false;
    }
    for (const auto& [key, script] : json->items()) {
        if (key.rfind("standin_", 0) != 0) {
            engine::Log::Warning("story: ignoring '" + key + "', not a stand-in script");
            continue;
        }
        world.Settings().SetString(key, script.dump());
        engine::Log::Info("story: " + key + " set");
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
    if (options.dataDir.empty()) {
        const char* fromEnv = std::getenv("BRANNIC_DATA_DIR");
        options.dataDir = fromEnv != nullptr && *fromEnv != '\0'
                              ? fromEnv
                              : (std::filesystem::current_path() / "brannic-data").string();
    }
    if (options.quiet) engine::Log::SetConsoleLevel(engine::LogLevel::Warning);

    engine::LogCapture counts;
    int frames = 0;
    std::string sceneName;
    {
        engine::WorldOptions worldOptions;
        worldOptions.seed = options.seed;
        worldOptions.dataDirectory = options.dataDir;
        worldOptions.contentDirectory = content::DataDirectory();
        engine::World world(worldOptions);
        if (!options.story.empty() && !ApplyStory(world, options.story)) return 2;
        content::Register(world);
        engine::Subscription loadedLine = world.scenes.sceneLoaded.Join(
            [](engine::Scene& s, engine::LoadSceneMode) { engine::Log::Info("scene " + s.Name() + " loaded"); });
        engine::Log::Info("brannic starting; data in " + options.dataDir);
        engine::SceneManager::LoadScene(content::FirstScene());
        int total = static_cast<int>(options.seconds / world.time.frameStep + 0.5);
        for (; frames < total; ++frames) world.Step();
        engine::Scene* active = world.scenes.GetActiveScene();
        sceneName = active != nullptr ? active->Name() : "none";
        world.Quit();
    }
    std::cout << "brannic: played " << frames << " frames (" << options.seconds << " s) ending in scene " << sceneName
              << "; " << counts.Count(engine::LogLevel::Warning) << " warnings, "
              << counts.Count(engine::LogLevel::Error) << " errors\n";
    return 0;
}
