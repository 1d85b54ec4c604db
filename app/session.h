#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_hash.h"
#include "app/story.h"
#include "engine/json/fields.h"

namespace engine {
class World;
}

namespace app {

struct SessionOptions {
    double seconds = 820;  // the longest the session plays (background included), unless the story quits first
    std::string dataDir;   // empty: the settings store in memory, a temporary data folder
    uint32_t seed = 1;
    std::string picture;  // where the top-down picture goes at the end; empty: none
    int pictureSize = 1024;
    // Whether to keep the hash of every frame played (see FrameHash), to compare two runs by.
    bool frameHashes = false;
    // Told of each scene as it loads, before the story's steps for it (tests set things up here).
    std::function<void(engine::World&, const std::string&)> onSceneLoaded;
};

struct SessionResult {
    engine::Json summary;
    std::string text;
    bool pictureWritten = false;
    // One entry per frame played, when asked for.
    std::vector<FrameHashEntry> frameHashes;
};

// The default story's file in the data folder.
std::string DefaultStoryPath();

// Plays one session in a World of its own: boots into the first scene, plays the story's
// input as its scenes load, and sums the run up at the end (the picture too, when asked).
SessionResult RunSession(const SessionOptions& options, const Story& story);

}  // namespace app
