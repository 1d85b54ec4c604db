/*
 * Runs a whole session from an empty world to a finished result. The settings are filled first,
 * then the content is registered and the listeners joined, and only then is the first scene
 * loaded. In the loop the story acts before a frame and the recorder looks after it.
 */
#include "app/session.h"

#include <filesystem>

#include "app/summary.h"
#include "content/content.h"
#include "content/picture/picture_kinds.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/screen_capture.h"
#include "engine/scenes/scene_system.h"

namespace app {

std::string DefaultStoryPath() {
    return (std::filesystem::path(content::DataDirectory()) / "stories" / "default.json").string();
}

SessionResult RunSession(const SessionOptions& options, const Story& story) {
    SessionResult result;
    engine::WorldOptions worldOptions;
    worldOptions.seed = options.seed;
    worldOptions.dataDirectory = options.dataDir;
    worldOptions.contentDirectory = content::DataDirectory();
    engine::World world(worldOptions);
    SessionRecorder recorder(world);
    ApplyProfileSeed(world, story);
    ApplyStandIns(world, story);
    content::Register(world);
    // Built before the first scene loads, or the player would miss that load and its steps would
    // never fall due.
    StoryPlayer player(world, story);
    player.onPaused = [&recorder] { recorder.OnApplicationPaused(); };
    engine::Subscription loaded =
        world.scenes.sceneLoaded.Join([&world, &options](engine::Scene& s, engine::LoadSceneMode) {
            engine::Log::Info("scene " + s.Name() + " loaded");
            if (options.onSceneLoaded) options.onSceneLoaded(world, s.Name());
        });
    engine::SceneManager::LoadScene(content::FirstScene());
    // Adding 0.5 rounds to the nearest frame, so 2 seconds at 30 frames a second give 60 even if
    // the division lands just under.
    const int64_t total = static_cast<int64_t>(options.seconds / world.time.frameStep + 0.5);
    FrameHash hash;
    for (int64_t frame = 0; frame < total; ++frame) {
        if (!player.BeforeFrame()) break;
        // A phone gives an application in the background no frames; the story's clock goes on.
        if (world.ApplicationPaused()) continue;
        world.Step();
        recorder.AfterFrame();
        if (options.frameHashes) result.frameHashes.push_back({world.time.frameCount, hash.Fold(world)});
    }
    if (!options.picture.empty()) {
        result.pictureWritten = engine::ScreenCapture::WritePng(
            content::RenderPicture(world, options.pictureSize, options.pictureSize), options.picture);
        if (result.pictureWritten) engine::Log::Info("picture written to " + options.picture);
    }
    // The picture and the summary are taken before Quit, while the world still holds its objects.
    result.summary = recorder.Summary();
    result.text = recorder.Text(result.summary);
    world.Quit();
    return result;
}

}  // namespace app
