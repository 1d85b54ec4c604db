#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/types.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace app {

// One scripted action of the player, timed from the first load of its scene.
struct StoryStep {
    enum class Kind {
        Touch,   // a finger on a named on-screen control for a while
        Drag,    // a finger pressed on a named control, moved by a delta, held, lifted
        Press,   // a named virtual button held for a while
        Tap,     // a quick tap on a named UI button
        Pause,   // the application goes to the background
        Resume,  // and comes back
        Quit,    // the player leaves the game
    };
    Kind kind = Kind::Tap;
    std::string scene;
    int frame = 0;       // frames after the scene's load
    std::string target;  // the control, button or virtual button
    engine::Vector2 by{0, 0};
    int frames = 1;      // how long a touch, drag or press lasts
    int holdFrames = 0;  // how long a drag stays at its end before the finger lifts
    // A tap on a toggle that must leave it on (or off): skipped when the toggle already is, so a
    // setting stored by an earlier run does not turn the story's tap into the opposite change.
    std::optional<bool> leave;
};

// A story: scripts for the phone-service stand-ins, the stored values a new profile starts
// with (profile records and plain stored integers), and the player's input.
struct Story {
    std::string origin;
    std::vector<std::pair<std::string, std::string>> standIns;  // "standin_*" key, script text
    std::vector<std::pair<std::string, std::string>> profile;   // profile key, stored text
    std::vector<std::pair<std::string, int32_t>> settings;      // stored key, integer
    std::vector<StoryStep> steps;
};

// Reads a story file. Anything wrong with it is one error line and no story.
std::optional<Story> LoadStory(const std::string& path, double frameStep);
std::optional<Story> ParseStory(std::string_view text, const std::string& origin, double frameStep);

// Writes the stand-in scripts into the settings store, where each stand-in reads its own.
void ApplyStandIns(engine::World& world, const Story& story);
// Writes the story's profile values and stored integers, but only into an empty data folder: a player's own
// profile is never overwritten. Call before anything else writes to the store.
void ApplyProfileSeed(engine::World& world, const Story& story);

// Plays a story's input through the engine's scripted input (the real pointer and event path)
// and its application events between frames. Call BeforeFrame before each frame.
class StoryPlayer {
public:
    StoryPlayer(engine::World& world, const Story& story);

    // Runs what is due before the next frame; false once the story has quit.
    bool BeforeFrame();
    bool Quit() const { return quit_; }
    // Called with each application pause the story makes, after the game heard it.
    std::function<void()> onPaused;

private:
    void OnSceneLoaded(engine::Scene& scene);
    void Play(const StoryStep& step);

    engine::World& world_;
    std::vector<StoryStep> steps_;
    std::vector<bool> done_;
    std::map<std::string, int64_t> loadedAt_;  // scene -> frames played when it first loaded
    int64_t played_ = 0;
    int nextFinger_ = 1;
    bool quit_ = false;
    engine::Subscription sceneLoaded_;
};

}  // namespace app
