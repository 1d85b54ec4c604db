#pragma once

#include "engine/core/world.h"

namespace engine {

// What the game asks of the platform that runs it: so far the frame rate it aims for. A window
// build would pace its frames by it; headless runs step at the World's own frame step whatever
// it says, so that they stay deterministic.
class Application : public WorldModule {
public:
    explicit Application(World& world);

    // Frames a second the game asks for; -1 (the default) leaves the pace to the platform.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    int targetFrameRate_ = -1;
};

}  // namespace engine
